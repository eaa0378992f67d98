#pragma once
// Template sources of the whole content, read before any bundle is baked, so that a template can
// build on one from its own bundle or from a dependency.
#include <map>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "pack/content_tree.h"

namespace pack {

struct TemplateSource {
  std::string name;  // the file's stem
  std::string file;
  YAML::Node doc;
};

class TemplateLibrary {
 public:
  explicit TemplateLibrary(const ContentTree& tree);
  // The template of that name in `bundle`, else in the first of `dependencies` that has one.
  const TemplateSource* Find(const std::string& name, const std::string& bundle,
                             const std::vector<std::string>& dependencies) const;

 private:
  std::map<std::string, std::map<std::string, TemplateSource>> by_bundle_;
};

}  // namespace pack
