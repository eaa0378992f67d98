#pragma once
// What a source needs while its bundle is baked: the bundle, where its assets go, and lookups
// into the rest of the content. Lookups are read-only, so bundles may be baked side by side.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/bundle_builder.h"
#include "pack/content_tree.h"
#include "pack/source_error.h"

namespace pack {

class TemplateLibrary;

struct PackContext {
  const ContentTree& tree;
  const BundleSource& bundle;
  BundleBuilder& out;
  // The bundle's dependencies, transitive, in load order (names, not keys).
  const std::vector<std::string>& dependencies;
  const TemplateLibrary& templates;
  // Any figure or anim source of the content, by stem.
  const std::map<std::string, std::string>& figure_files;
  const std::map<std::string, std::string>& anim_files;
  // Where an outside input named in pack.yaml is; a SourceError when it is not installed.
  std::function<std::string(const std::string& setting)> outside_file;
};

void PackText(PackContext& context, const SourceFile& file);
void PackFont(PackContext& context, const SourceFile& file);
void PackFigure(PackContext& context, const SourceFile& file);
void PackAnim(PackContext& context, const SourceFile& file);
void PackScore(PackContext& context, const SourceFile& file);
// Every SVG of the bundle and the portraits its bundle.yaml asks for, packed into atlases.
void PackSprites(PackContext& context, const std::vector<const SourceFile*>& svgs);
// Every template of the bundle; bases may come from the bundle's dependencies.
void PackTemplates(PackContext& context, const std::vector<const SourceFile*>& files);

}  // namespace pack
