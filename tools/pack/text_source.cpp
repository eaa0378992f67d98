// Tables, texts and fonts: copied into the bundle as they are.
#include <fstream>
#include <iterator>
#include <sstream>

#include "pack/outside_files.h"
#include "pack/pack_context.h"
#include "pack/yaml_source.h"

namespace pack {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int LineAtByte(const std::string& text, std::size_t byte) {
  int line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

void PackText(PackContext& context, const SourceFile& file) {
  const std::string text = ReadText(file.path);
  const auto dot = file.rel.rfind('.');
  // Only the last extension is cut and directories stay, so "ui/menu.json" becomes "ui/menu".
  const std::string name = file.rel.substr(0, dot);
  if (file.rel.size() - dot == 5 && file.rel.compare(dot, 5, ".json") == 0) {
    try {
      // Parsed only to check the syntax; the asset keeps the original text, with its spacing and
      // key order.
      const json parsed = json::parse(text);
      (void)parsed;
    } catch (const json::parse_error& e) {
      // The parser counts bytes from 1 and LineAtByte from 0. A byte of 0 is kept, because
      // subtracting from it would wrap the unsigned value.
      Fail(file.path, LineAtByte(text, e.byte == 0 ? 0 : e.byte - 1),
           "not JSON: " + std::string(e.what()));
    }
  }
  context.out.Add(engine::AssetType::Text, name, {{"text", text}}, file.path, 0);
}

// A font source names an installed font rather than holding one:
//   family: Dosis
//   style: ExtraBold
//   package: fonts-dosis
void PackFont(PackContext& context, const SourceFile& file) {
  const YAML::Node doc = LoadYamlFile(file.path);
  const YamlReader yaml(file.path);
  yaml.RequireMap(doc, "a font source");
  yaml.OnlyKeys(doc, {"family", "style", "package"});
  const std::string path =
      FindFontFile(yaml.String(doc["family"], "family"), yaml.String(doc["style"], "style"),
                   yaml.String(doc, "package", "?"), file.path, LineOf(doc["family"]));
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  // A failed open also leaves the vector empty, so this test covers both an unreadable file and an
  // empty one.
  if (bytes.empty()) Fail(file.path, 0, "the font file " + path + " cannot be read");
  context.out.Add(engine::AssetType::Font, file.stem, {{"data", json::binary_t(std::move(bytes))}},
                  file.path, 0);
}

}  // namespace pack
