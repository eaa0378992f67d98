#pragma once
// YAML sources with their file name, so that every complaint can point at a line.
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "pack/source_error.h"

namespace pack {

using json = nlohmann::json;

// Parses a file; a syntax error becomes a SourceError at its line.
YAML::Node LoadYamlFile(const std::string& path);
YAML::Node LoadYamlText(const std::string& text, const std::string& file);

// The 1-based line of a node (0 when it has none, as for a missing node).
int LineOf(const YAML::Node& node);

// Readers that fail with the file and line of the node they were given.
class YamlReader {
 public:
  explicit YamlReader(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }

  [[noreturn]] void Fail(const YAML::Node& at, const std::string& reason) const;

  void RequireMap(const YAML::Node& node, const char* what) const;
  void RequireList(const YAML::Node& node, const char* what) const;
  // Complains about any key of `node` that is not in `known`, which catches misspelt fields.
  void OnlyKeys(const YAML::Node& node, std::initializer_list<const char*> known) const;

  std::string String(const YAML::Node& node, const char* what) const;
  float Float(const YAML::Node& node, const char* what) const;
  int Int(const YAML::Node& node, const char* what) const;
  bool Bool(const YAML::Node& node, const char* what) const;
  engine::Vec2 Vec2(const YAML::Node& node, const char* what) const;
  engine::Vec3 Vec3(const YAML::Node& node, const char* what) const;
  engine::Vec4 Vec4(const YAML::Node& node, const char* what) const;
  std::vector<std::string> StringList(const YAML::Node& node, const char* what) const;
  // "#RRGGBB" or "#RRGGBBAA".
  engine::Color Color(const YAML::Node& node, const char* what) const;

  // Optional fields of a map: the fallback when the key is absent.
  std::string String(const YAML::Node& map, const char* key, const std::string& fallback) const;
  float Float(const YAML::Node& map, const char* key, float fallback) const;
  int Int(const YAML::Node& map, const char* key, int fallback) const;
  bool Bool(const YAML::Node& map, const char* key, bool fallback) const;
  engine::Vec3 Vec3(const YAML::Node& map, const char* key, engine::Vec3 fallback) const;

 private:
  std::vector<float> Floats(const YAML::Node& node, std::size_t count, const char* what) const;
  std::string file_;
};

// A plain YAML value as JSON: quoted scalars stay text; plain ones become null, booleans and
// numbers where they read as such.
json ScalarToJson(const YAML::Node& scalar);

}  // namespace pack
