#pragma once
// The content folder: which bundles there are, their settings, dependencies and source files.
//
// A folder with a bundle.yaml is a bundle named by its path below the content folder; its
// sources are the files below it, except those of folders that are bundles themselves.
#include <map>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace pack {

enum class SourceKind { Template, Figure, Anim, Svg, Score, Text, Font };

struct SourceFile {
  std::string path;  // as opened
  std::string rel;   // below the bundle's folder, with '/'
  SourceKind kind;
  std::string stem;  // file name without its kind's suffix: the asset name
};

struct BundleSource {
  std::string name;  // "merge_ui_1", "audio/sound/audio_ui_button_01"
  bool multi = true;
  std::string key() const { return (multi ? "multi/" : "single/") + name; }
  std::string settings_file;  // the bundle.yaml
  YAML::Node settings;
  std::vector<std::string> dependencies;  // bundle names as written
  std::vector<SourceFile> files;
};

struct ContentTree {
  std::string root;
  YAML::Node settings;  // pack.yaml at the root: where outside inputs come from
  std::string settings_file;
  std::vector<BundleSource> bundles;  // sorted by key
};

// Reads the folder; a bad bundle.yaml or an unknown kind of file is a SourceError.
ContentTree ReadContentTree(const std::string& root);

// The kind a file name stands for; false for files that are not sources (notes, hidden files).
bool SourceKindOf(const std::string& file_name, SourceKind& kind, std::string& stem);

}  // namespace pack
