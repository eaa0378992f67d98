/*
 * Turns YAML text into checked C++ and JSON values, reporting bad input with its file and line.
 * The loaders produce a node tree, and a YamlReader holding the same file name then checks nodes
 * one at a time. Its two-argument readers do the conversion, while the overloads with a fallback
 * look up a key and pass a present value on to them. ScalarToJson stands apart: it guesses the
 * type from the spelling and never fails for an unexpected one.
 */
#include "pack/yaml_source.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pack {

YAML::Node LoadYamlText(const std::string& text, const std::string& file) {
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    // Marks count lines from 0 and messages from 1, so 1 is added; 0 stands for an unknown line.
    pack::Fail(file, e.mark.is_null() ? 0 : e.mark.line + 1, e.msg);
  }
}

YAML::Node LoadYamlFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) pack::Fail(path, 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return LoadYamlText(text.str(), path);
}

int LineOf(const YAML::Node& node) {
  // Must come first, since asking a missing node for its mark throws.
  if (!node.IsDefined()) return 0;
  const YAML::Mark mark = node.Mark();
  return mark.is_null() ? 0 : mark.line + 1;
}

void YamlReader::Fail(const YAML::Node& at, const std::string& reason) const {
  // The qualifier is needed: a plain Fail would find this member instead of the free function.
  pack::Fail(file_, LineOf(at), reason);
}

void YamlReader::RequireMap(const YAML::Node& node, const char* what) const {
  if (!node.IsMap()) Fail(node, std::string(what) + " must be a map");
}

void YamlReader::RequireList(const YAML::Node& node, const char* what) const {
  if (!node.IsSequence()) Fail(node, std::string(what) + " must be a list");
}

// Call RequireMap first, because the entries of a list have no key to compare. The first unknown
// key ends the check.
void YamlReader::OnlyKeys(const YAML::Node& node, std::initializer_list<const char*> known) const {
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) Fail(entry.first, "unknown field \"" + key + "\"");
  }
}

std::string YamlReader::String(const YAML::Node& node, const char* what) const {
  // A blank value such as "family:" is a null node, not a scalar, and is refused here. Numbers
  // pass as their spelling.
  if (!node.IsScalar()) Fail(node, std::string(what) + " must be text");
  return node.Scalar();
}

float YamlReader::Float(const YAML::Node& node, const char* what) const {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end test refuses trailing characters, as in "1.5px", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (error == std::errc() && end == s.data() + s.size() && std::isfinite(value)) return value;
  }
  Fail(node, std::string(what) + " must be a number");
}

int YamlReader::Int(const YAML::Node& node, const char* what) const {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "3.0" is refused because parsing stops at the dot; a value outside the range of int sets
    // error.
    if (error == std::errc() && end == s.data() + s.size()) return value;
  }
  Fail(node, std::string(what) + " must be a whole number");
}

bool YamlReader::Bool(const YAML::Node& node, const char* what) const {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    if (s == "true" || s == "yes") return true;
    if (s == "false" || s == "no") return false;
  }
  Fail(node, std::string(what) + " must be true or false");
}

std::vector<float> YamlReader::Floats(const YAML::Node& node, std::size_t count,
                                      const char* what) const {
  // The exact count is what lets Vec2, Vec3 and Vec4 index the result without further checks.
  if (!node.IsSequence() || node.size() != count) {
    Fail(node, std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
  }
  std::vector<float> out;
  for (const auto& item : node) out.push_back(Float(item, what));
  return out;
}

engine::Vec2 YamlReader::Vec2(const YAML::Node& node, const char* what) const {
  const auto f = Floats(node, 2, what);
  return {f[0], f[1]};
}
engine::Vec3 YamlReader::Vec3(const YAML::Node& node, const char* what) const {
  const auto f = Floats(node, 3, what);
  return {f[0], f[1], f[2]};
}
engine::Vec4 YamlReader::Vec4(const YAML::Node& node, const char* what) const {
  const auto f = Floats(node, 4, what);
  return {f[0], f[1], f[2], f[3]};
}

std::vector<std::string> YamlReader::StringList(const YAML::Node& node, const char* what) const {
  std::vector<std::string> out;
  // A missing key and a blank one both give an empty list, but a blank item inside a list still
  // fails in String.
  if (!node.IsDefined() || node.IsNull()) return out;
  RequireList(node, what);
  for (const auto& item : node) out.push_back(String(item, what));
  return out;
}

engine::Color YamlReader::Color(const YAML::Node& node, const char* what) const {
  const std::string s = String(node, what);
  // The search starts at 1 to skip the '#'. "#FF8000" passes with 7 characters; "#FFF" has 4 and
  // fails.
  const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) Fail(node, std::string(what) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return engine::ColorFromHex(s.c_str());
}

std::string YamlReader::String(const YAML::Node& map, const char* key,
                               const std::string& fallback) const {
  // Lookup on a const node does not insert the key. Only an absent key takes the fallback: a blank
  // one is defined, so it reaches the strict reader and fails.
  const YAML::Node node = map[key];
  return node.IsDefined() ? String(node, key) : fallback;
}
float YamlReader::Float(const YAML::Node& map, const char* key, float fallback) const {
  const YAML::Node node = map[key];
  return node.IsDefined() ? Float(node, key) : fallback;
}
int YamlReader::Int(const YAML::Node& map, const char* key, int fallback) const {
  const YAML::Node node = map[key];
  return node.IsDefined() ? Int(node, key) : fallback;
}
bool YamlReader::Bool(const YAML::Node& map, const char* key, bool fallback) const {
  const YAML::Node node = map[key];
  return node.IsDefined() ? Bool(node, key) : fallback;
}
engine::Vec3 YamlReader::Vec3(const YAML::Node& map, const char* key, engine::Vec3 fallback) const {
  const YAML::Node node = map[key];
  return node.IsDefined() ? Vec3(node, key) : fallback;
}

json ScalarToJson(const YAML::Node& scalar) {
  const std::string& s = scalar.Scalar();
  // A quoted scalar carries the non-specific tag "!" and is always text.
  if (scalar.Tag() == "!") return s;
  if (s == "~" || s == "null" || s.empty()) return nullptr;
  if (s == "true") return true;
  if (s == "false") return false;
  long long whole = 0;
  {
    // Whole numbers are tried before reals, otherwise "3" would become 3.0. "1e3" stops at the "e"
    // here and becomes the real 1000 below, as does an integer too large for long long.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (error == std::errc() && end == s.data() + s.size()) return whole;
  }
  double real = 0;
  {
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), real);
    if (error == std::errc() && end == s.data() + s.size() && std::isfinite(real)) return real;
  }
  // Whatever matched nothing stays text, including "yes", which Bool would read as true, and
  // "inf".
  return s;
}

}  // namespace pack
