/*
 * Walks the content folder and turns it into a list of bundles with unique keys, sorted by key.
 * FindBundles visits the folders that are not hidden, ReadBundle reads the settings where a
 * bundle.yaml lies, and CollectFiles gathers the sources below it, with SourceKindOf telling kind
 * and stem from the file name. The two walks are separate: CollectFiles stops at a nested bundle
 * while FindBundles goes on into it, so a file lands in its nearest bundle. ReadContentTree then
 * sorts the result and refuses a repeated key.
 */
#include "pack/content_tree.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "pack/yaml_source.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

constexpr const char* kBundleFile = "bundle.yaml";
constexpr const char* kSettingsFile = "pack.yaml";

// A string equal to the suffix does not count, so a match leaves at least one character for the
// stem.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() > suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Generic(const fs::path& path) { return path.generic_string(); }

void CollectFiles(const fs::path& dir, const fs::path& bundle_dir, std::vector<SourceFile>& out) {
  std::vector<fs::directory_entry> entries{fs::directory_iterator(dir), fs::directory_iterator()};
  // Directory iteration has no fixed order; sorting gives the same file list on each run.
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (entry.is_directory()) {
      if (!fs::exists(entry.path() / kBundleFile)) CollectFiles(entry.path(), bundle_dir, out);
      continue;
    }
    if (name == kBundleFile) continue;
    SourceFile file;
    // SourceKindOf is also false for files that are merely ignored, so names ending in .md are let
    // through and other unknown names are an error.
    if (!SourceKindOf(name, file.kind, file.stem)) {
      if (EndsWith(name, ".md")) continue;
      Fail(Generic(entry.path()), 0, "not a kind of source the packer knows");
    }
    file.path = Generic(entry.path());
    file.rel = Generic(fs::relative(entry.path(), bundle_dir));
    out.push_back(std::move(file));
  }
}

void ReadBundle(const fs::path& root, const fs::path& dir, std::vector<BundleSource>& out) {
  BundleSource bundle;
  bundle.name = Generic(fs::relative(dir, root));
  bundle.settings_file = Generic(dir / kBundleFile);
  const YAML::Node loaded = LoadYamlFile(bundle.settings_file);
  bundle.settings = loaded.IsNull() ? YAML::Node(YAML::NodeType::Map) : loaded;
  const YamlReader yaml(bundle.settings_file);
  yaml.RequireMap(bundle.settings, "a bundle.yaml");
  yaml.OnlyKeys(bundle.settings,
                {"kind", "each_file", "dependencies", "sprites", "portraits", "note"});
  const std::string kind = yaml.String(bundle.settings, "kind", "multi");
  if (kind != "multi" && kind != "single") {
    yaml.Fail(bundle.settings["kind"], "kind must be multi or single");
  }
  bundle.multi = kind == "multi";
  bundle.dependencies = yaml.StringList(bundle.settings["dependencies"], "dependencies");
  CollectFiles(dir, dir, bundle.files);

  if (!yaml.Bool(bundle.settings, "each_file", false)) {
    out.push_back(std::move(bundle));
    return;
  }
  // kind defaults to multi, so each_file needs "kind: single" written out.
  if (bundle.multi) yaml.Fail(bundle.settings["each_file"], "each_file is for single bundles");
  // Every source here is a single bundle of its own, named by the folder and its stem.
  for (SourceFile& file : bundle.files) {
    // The copy carries settings and dependencies over; "audio/ui" holding back.score and
    // click.score becomes "audio/ui/back" and "audio/ui/click".
    BundleSource one = bundle;
    one.name = bundle.name + "/" + file.stem;
    one.files = {file};
    out.push_back(std::move(one));
  }
}

void FindBundles(const fs::path& root, const fs::path& dir, std::vector<BundleSource>& out) {
  if (fs::exists(dir / kBundleFile)) ReadBundle(root, dir, out);
  std::vector<fs::path> subdirs;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_directory() && entry.path().filename().string()[0] != '.') {
      subdirs.push_back(entry.path());
    }
  }
  std::sort(subdirs.begin(), subdirs.end());
  for (const auto& sub : subdirs) FindBundles(root, sub, out);
}

}  // namespace

bool SourceKindOf(const std::string& name, SourceKind& kind, std::string& stem) {
  struct Suffix {
    const char* text;
    SourceKind kind;
  };
  static const Suffix suffixes[] = {
      {".template.yaml", SourceKind::Template},
      {".figure.yaml", SourceKind::Figure},
      {".anim.yaml", SourceKind::Anim},
      {".font.yaml", SourceKind::Font},
      {".svg", SourceKind::Svg},
      {".score", SourceKind::Score},
      {".csv", SourceKind::Text},
      {".json", SourceKind::Text},
      {".txt", SourceKind::Text},
  };
  if (name.empty() || name[0] == '.') return false;
  for (const Suffix& s : suffixes) {
    if (EndsWith(name, s.text)) {
      kind = s.kind;
      // "hero.figure.yaml" leaves "hero", and "a.b.csv" leaves "a.b".
      stem = name.substr(0, name.size() - std::string(s.text).size());
      return true;
    }
  }
  return false;
}

ContentTree ReadContentTree(const std::string& root) {
  ContentTree tree;
  tree.root = root;
  if (!fs::is_directory(root)) Fail(root, 0, "no such content folder");
  tree.settings_file = Generic(fs::path(root) / kSettingsFile);
  const YAML::Node loaded =
      fs::exists(tree.settings_file) ? LoadYamlFile(tree.settings_file) : YAML::Node();
  tree.settings = loaded.IsNull() ? YAML::Node(YAML::NodeType::Map) : loaded;
  FindBundles(root, root, tree.bundles);
  // Sorted by building a new list: YAML nodes must not be assigned, which a sort would do.
  std::vector<std::size_t> order(tree.bundles.size());
  // Indices are sorted in place of the bundles: keys b, a, c give the order 1, 0, 2.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return tree.bundles[a].key() < tree.bundles[b].key();
  });
  std::vector<BundleSource> sorted;
  sorted.reserve(order.size());
  for (std::size_t i : order) sorted.push_back(tree.bundles[i]);
  tree.bundles.clear();
  for (BundleSource& b : sorted) tree.bundles.push_back(b);
  std::set<std::string> keys;
  for (const BundleSource& b : tree.bundles) {
    // The key holds the kind, so a multi and a single bundle may share a name. Two each_file
    // sources with one stem, such as click.svg and click.txt, clash here.
    if (!keys.insert(b.key()).second) Fail(b.settings_file, 0, "a second bundle " + b.key());
  }
  return tree;
}

}  // namespace pack
