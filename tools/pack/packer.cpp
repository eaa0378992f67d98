/*
 * Runs a whole bake: it orders the bundles by dependency, bakes on several threads those whose
 * inputs changed, and records the outcome for the next run. RunPacker reads the content tree and
 * hands it to a Packer, whose Run loads the old state, picks the wanted bundles and bakes them. A
 * full run then writes the manifest, removes stale files and saves the state; a run for one bundle
 * only saves the state. A bundle's hash includes those of its dependencies, so they have to be
 * finished first.
 */
#include "pack/packer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

#include "engine/scene/bundle_file.h"
#include "pack/outside_files.h"
#include "pack/pack_context.h"
#include "pack/template_library.h"
#include "pack/yaml_source.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

// Remembers, beside the package, what each bundle was baked from and what it holds.
constexpr const char* kStateFile = ".pack-state.json";
constexpr const char* kManifestFile = "StreamingAssets";

// A file that cannot be opened gives no bytes rather than an error.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces a file only when its bytes differ, through a temporary so that no half file is left.
void WriteIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  if (fs::exists(path) && ReadBytes(path.string()) == bytes) return;
  fs::create_directories(path.parent_path());
  // The temporary lies beside its target, so the rename stays within one file system.
  const fs::path temp = path.string() + ".part";
  {
    // The block ends the stream's life, so its buffer is written out before the rename.
    std::ofstream out(temp, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) Fail(temp.string(), 0, "cannot be written");
  }
  fs::rename(temp, path);
}

// 64-bit FNV-1a with the size of each input mixed in after its bytes: "ab" then "c" mixes in 2 and
// 1, "a" then "bc" mixes in 1 and 2. A copy carries on from the state reached so far, which
// InputHash relies on.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
    // Separates one input from the next, so that moved bytes change the hash.
    value_ = (value_ ^ size) * 0x100000001b3ull;
  }
  void Add(const std::string& s) { Add(s.data(), s.size()); }
  void Add(const std::vector<std::uint8_t>& b) { Add(b.data(), b.size()); }
  // The path counts as well, so a moved file changes the hash.
  void AddFile(const std::string& path) {
    Add(path);
    Add(ReadBytes(path));
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// The lists run parallel to tree.bundles, and the tree is only referred to, so it must outlive the
// plan.
struct Plan {
  const ContentTree& tree;
  std::vector<std::vector<int>> direct;  // dependencies by index
  std::vector<std::vector<int>> all;     // transitive, in load order
  std::vector<std::vector<std::string>> all_names;
};

// Turns dependency names into indexes and lists for each bundle all it needs, in load order. If A
// needs B and B needs C, the list for A is C, B.
Plan MakePlan(const ContentTree& tree) {
  Plan plan{tree, {}, {}, {}};
  std::map<std::string, std::vector<int>> by_name;
  for (std::size_t i = 0; i < tree.bundles.size(); ++i) {
    // Two bundles may share a name as long as no bundle depends on it; only then is it unclear
    // which one is meant.
    by_name[tree.bundles[i].name].push_back(int(i));
  }
  for (const BundleSource& b : tree.bundles) {
    const YamlReader yaml(b.settings_file);
    std::vector<int> deps;
    for (std::size_t d = 0; d < b.dependencies.size(); ++d) {
      const YAML::Node at = b.settings["dependencies"][d];
      const auto found = by_name.find(b.dependencies[d]);
      if (found == by_name.end()) yaml.Fail(at, "no bundle " + b.dependencies[d]);
      if (found->second.size() > 1) yaml.Fail(at, "two bundles are named " + b.dependencies[d]);
      deps.push_back(found->second[0]);
    }
    plan.direct.push_back(std::move(deps));
  }
  // Depth first: a dependency's own dependencies load before it.
  std::vector<int> state(tree.bundles.size(), 0);  // 0 new, 1 open, 2 done
  std::function<void(int, std::vector<int>&, std::set<int>&)> visit =
      [&](int i, std::vector<int>& order, std::set<int>& seen) {
        for (int d : plan.direct[i]) {
          // Open means on the path being walked, so meeting such a bundle again closes a circle.
          if (state[d] == 1) {
            const BundleSource& b = tree.bundles[i];
            Fail(b.settings_file, LineOf(b.settings["dependencies"]),
                 "dependencies go round in a circle through " + tree.bundles[d].name);
          }
          state[d] = 1;
          visit(d, order, seen);
          // Closed again after its visit, because two paths may lead to one bundle: when A needs B
          // and C and both need D, D is visited twice without being a circle.
          state[d] = 0;
          // Added after its own dependencies, and seen lets it in only once.
          if (seen.insert(d).second) order.push_back(d);
        }
      };
  for (std::size_t i = 0; i < tree.bundles.size(); ++i) {
    std::vector<int> order;
    std::set<int> seen;
    state[i] = 1;
    visit(int(i), order, seen);
    state[i] = 0;
    std::vector<std::string> names;
    for (int d : order) names.push_back(tree.bundles[d].name);
    plan.all.push_back(std::move(order));
    plan.all_names.push_back(std::move(names));
  }
  return plan;
}

bool HasKind(const BundleSource& b, SourceKind kind) {
  return std::any_of(b.files.begin(), b.files.end(),
                     [&](const SourceFile& f) { return f.kind == kind; });
}

// "shop/gem" gives "gem"; a name without a slash comes back whole.
std::string LastPart(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Holds references to the options and the tree, so both must outlive it. figures_, anims_,
// exe_hash_ and old_state_ are complete before the worker threads start and are only read after
// that.
class Packer {
 public:
  Packer(const PackOptions& options, const ContentTree& tree)
      : options_(options), tree_(tree), plan_(MakePlan(tree)), templates_(tree), outside_(tree) {
    for (const BundleSource& b : tree.bundles) {
      for (const SourceFile& f : b.files) {
        auto& table = f.kind == SourceKind::Figure ? figures_ : anims_;
        if (f.kind != SourceKind::Figure && f.kind != SourceKind::Anim) continue;
        // Stems must be unique across the whole content, not just within a bundle, because sources
        // are looked up by stem alone. A figure and an anim may share one, as each kind has its
        // own table.
        if (!table.emplace(f.stem, f.path).second) {
          Fail(f.path, 0,
               "a second source named " + f.stem + " (the first is " + table[f.stem] + ")");
        }
      }
    }
    // The running program is part of every input hash, so a rebuilt packer bakes everything anew.
    exe_hash_.AddFile("/proc/self/exe");
  }

  void Run() {
    // Has to come first: the choice of dependencies below and the bake both read the old state.
    LoadState();
    const std::size_t n = tree_.bundles.size();
    hashes_.resize(n);
    provided_.resize(n);
    wanted_.assign(n, options_.only.empty());
    if (!options_.only.empty()) {
      bool found = false;
      for (std::size_t i = 0; i < n; ++i) {
        if (tree_.bundles[i].name == options_.only || tree_.bundles[i].key() == options_.only) {
          wanted_[i] = true;
          found = true;
        }
      }
      if (!found) Fail(options_.content, 0, "no bundle " + options_.only);
      // Dependencies never baked before are baked too, so that references can be checked.
      const std::vector<bool> chosen = wanted_;
      // Tests the copy because wanted_ grows in this loop. One pass is enough, since plan_.all is
      // already transitive.
      for (std::size_t i = 0; i < n; ++i) {
        if (!chosen[i]) continue;
        for (int d : plan_.all[i]) {
          if (!OldEntry(tree_.bundles[d].key()).is_object()) wanted_[d] = true;
        }
      }
    }
    BakeAll();
    // A partial run leaves the manifest and the files of vanished bundles alone.
    if (!options_.only.empty()) {
      SaveState();
      return;
    }
    WriteManifest();
    RemoveStale();
    SaveState();
  }

 private:
  void LoadState() {
    const fs::path path = fs::path(options_.out) / kStateFile;
    if (!fs::exists(path)) return;
    const auto bytes = ReadBytes(path.string());
    // Parses with exceptions off. A damaged file gives a value that is not an object and counts as
    // no state, so the wanted bundles are baked again.
    old_state_ = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!old_state_.is_object() || !old_state_.contains("bundles")) old_state_ = json::object();
  }

  // Call it only once all dependencies of the bundle are done, as it reads their hashes_.
  std::string InputHash(int i) {
    const BundleSource& b = tree_.bundles[i];
    Hash hash = exe_hash_;
    hash.Add(b.key());
    hash.AddFile(tree_.settings_file);
    hash.AddFile(b.settings_file);
    for (const SourceFile& f : b.files) {
      hash.Add(f.rel);
      hash.Add(ReadBytes(f.path));
    }
    // Anims are checked against figures, portraits are drawn from them: any of these counts.
    if (HasKind(b, SourceKind::Anim) || b.settings["portraits"].IsDefined()) {
      for (const auto* table : {&figures_, &anims_}) {
        for (const auto& [name, path] : *table) hash.AddFile(path);
      }
    }
    if (HasKind(b, SourceKind::Score)) hash.Add(outside_.Identity("soundfont"));
    if (HasKind(b, SourceKind::Font)) {
      for (const SourceFile& f : b.files) {
        if (f.kind == SourceKind::Font) hash.Add(outside_.FontIdentity(f.path));
      }
    }
    // This carries a change upward: when C changes, so does the hash of B that needs it, and of A
    // that needs B.
    for (int d : plan_.all[i]) hash.Add(hashes_[d]);
    return hash.Hex();
  }

  // Bakes ready bundles on `jobs` threads; a bundle is ready once its dependencies are done.
  void BakeAll() {
    const std::size_t n = tree_.bundles.size();
    // Read and written only while the mutex is held.
    std::vector<int> done(n, 0);  // 0 waiting, 1 running, 2 done
    std::mutex mutex;
    std::condition_variable changed;
    std::exception_ptr failure;
    auto ready = [&](std::size_t i) {
      if (done[i] != 0) return false;
      // Covers the transitive dependencies, so a bundle that starts finds their hashes_ and
      // provided_ filled and no longer written to.
      for (int d : plan_.all[i]) {
        if (done[d] != 2) return false;
      }
      return true;
    };
    auto worker = [&] {
      std::unique_lock lock(mutex);
      for (;;) {
        std::size_t next = n;
        bool waiting = false;
        for (std::size_t i = 0; i < n; ++i) {
          // Running bundles count too: a worker stays while one runs, because its end may make
          // others ready.
          if (done[i] != 2) waiting = true;
          if (next == n && ready(i)) next = i;
        }
        if (!waiting || failure) break;
        if (next == n) {
          // Woken whenever a bundle finishes or fails. MakePlan refuses circles, so while bundles
          // are left, one of them is running or ready.
          changed.wait(lock);
          continue;
        }
        done[next] = 1;
        // Baking happens without the lock, or the bundles would run one after another.
        lock.unlock();
        try {
          Bake(int(next));
        } catch (...) {
          lock.lock();
          // Keeps the first failure only. Other workers finish the bundle they are on and then
          // stop.
          if (!failure) failure = std::current_exception();
          changed.notify_all();
          break;
        }
        lock.lock();
        done[next] = 2;
        changed.notify_all();
      }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: 4 jobs start 3 threads, and 0 jobs still
    // bake on the caller.
    for (int t = 1; t < std::max(1, options_.jobs); ++t) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    // Only after the joins: destroying a thread that is still joinable would end the program.
    if (failure) std::rethrow_exception(failure);
  }

  // What the last run recorded per bundle key (an empty map when nothing was).
  const json& OldBundles() const {
    static const json none = json::object();
    const auto it = old_state_.find("bundles");
    return it != old_state_.end() && it->is_object() ? *it : none;
  }
  json OldEntry(const std::string& key) const {
    const json& bundles = OldBundles();
    const auto it = bundles.find(key);
    return it == bundles.end() ? json() : *it;
  }

  // Settles provided_[i] and hashes_[i], either by baking or from the old state, before the worker
  // marks the bundle as done.
  void Bake(int i) {
    const BundleSource& b = tree_.bundles[i];
    const json old = OldEntry(b.key());
    const bool known = old.is_object() && old.contains("assets") && old["assets"].is_array();
    auto take_old = [&] {
      for (const json& a : old["assets"]) {
        engine::AssetType type;
        if (a.is_array() && a.size() == 2 && a[0].is_string() && a[1].is_string() &&
            engine::AssetTypeFromName(a[0].get<std::string>(), type)) {
          provided_[i].insert({type, a[1].get<std::string>()});
        }
      }
    };
    if (!wanted_[i]) {
      // Left as the last run baked it: its hash stands for it in its dependents' hashes.
      if (known) {
        take_old();
        if (old.contains("hash") && old["hash"].is_string()) hashes_[i] = old["hash"];
      }
      return;
    }
    // A failed bake leaves Run before SaveState, so this hash is never recorded for a file that
    // was not written.
    hashes_[i] = InputHash(i);
    const fs::path file = fs::path(options_.out) / b.key();
    const bool same = known && old.contains("hash") && old["hash"].is_string() &&
                      old["hash"].get<std::string>() == hashes_[i];
    // The file must exist as well, so one deleted from the package folder is baked again.
    if (same && fs::exists(file)) {
      take_old();
      return;
    }
    BundleBuilder out;
    PackContext context{
        tree_,      b,        out,    plan_.all_names[i],
        templates_, figures_, anims_, [this](const std::string& s) { return outside_.File(s); }};
    // These two kinds are gathered and packed in one go after the loop, as sprites share atlases
    // and templates may build on one another.
    std::vector<const SourceFile*> svgs, templates;
    for (const SourceFile& f : b.files) {
      switch (f.kind) {
        case SourceKind::Text:
          PackText(context, f);
          break;
        case SourceKind::Font:
          PackFont(context, f);
          break;
        case SourceKind::Figure:
          PackFigure(context, f);
          break;
        case SourceKind::Anim:
          PackAnim(context, f);
          break;
        case SourceKind::Score:
          PackScore(context, f);
          break;
        case SourceKind::Svg:
          svgs.push_back(&f);
          break;
        case SourceKind::Template:
          templates.push_back(&f);
          break;
      }
    }
    if (!svgs.empty() || b.settings["portraits"].IsDefined()) PackSprites(context, svgs);
    if (!templates.empty()) PackTemplates(context, templates);
    // Checked before the file is written, so a missing reference leaves the earlier file in place.
    CheckReferences(i, out);
    // A bundle named "shop/gem" has to hold an asset named "gem", of whatever type. One that
    // provides nothing is left to the size check below.
    if (!b.multi && !out.provided().empty()) {
      const std::string name = LastPart(b.name);
      const bool holds = std::any_of(out.provided().begin(), out.provided().end(),
                                     [&](const AssetKey& k) { return k.second == name; });
      if (!holds) Fail(b.settings_file, 0, "a single bundle must hold an asset named " + name);
    }
    if (out.size() == 0) Fail(b.settings_file, 0, "the bundle holds no source");
    // Dependents look their references up here.
    provided_[i] = out.provided();
    WriteIfChanged(file, out.Encode());
    std::lock_guard lock(print_mutex_);
    std::fprintf(stderr, "packed %s (%zu assets)\n", b.key().c_str(), out.size());
  }

  // Type and name must both match. It reads provided_ without a lock, which works because the
  // dependencies are done by then.
  void CheckReferences(int i, const BundleBuilder& out) const {
    for (const AssetReference& ref : out.references()) {
      if (out.provided().count(ref.asset)) continue;
      const bool in_dependency = std::any_of(plan_.all[i].begin(), plan_.all[i].end(),
                                             [&](int d) { return provided_[d].count(ref.asset); });
      if (!in_dependency) {
        Fail(ref.file, ref.line,
             "no " + std::string(engine::AssetTypeName(ref.asset.first)) + " \"" +
                 ref.asset.second + "\" in " + tree_.bundles[i].name + " or its dependencies");
      }
    }
  }

  void WriteManifest() const {
    json bundles = json::object();
    for (std::size_t i = 0; i < tree_.bundles.size(); ++i) {
      json deps = json::array();
      for (int d : plan_.all[i]) deps.push_back(tree_.bundles[d].key());
      bundles[tree_.bundles[i].key()] = {{"dependencies", deps}};
    }
    // The dependency list is JSON text inside a Text asset, and the file around it is CBOR like
    // the bundles.
    const json text = {{"bundles", bundles}};
    const json file = {{"assets",
                        {{{"name", engine::kManifestAssetName},
                          {"type", engine::AssetTypeName(engine::AssetType::Text)},
                          {"text", text.dump(1)}}}}};
    WriteIfChanged(fs::path(options_.out) / kManifestFile, json::to_cbor(file));
  }

  // Bundle files of an earlier run whose bundles are gone.
  void RemoveStale() const {
    std::set<std::string> keys;
    for (const BundleSource& b : tree_.bundles) keys.insert(b.key());
    for (const auto& [key, entry] : OldBundles().items()) {
      // Only bundle files below the package folder, whatever the state file says.
      const bool bundle_key = key.rfind("multi/", 0) == 0 || key.rfind("single/", 0) == 0;
      // Keeps living bundles and refuses keys that could lead out of the package folder. A file
      // already gone is no error for fs::remove.
      if (keys.count(key) || !bundle_key || key.find("..") != std::string::npos) continue;
      fs::remove(fs::path(options_.out) / key);
    }
  }

  void SaveState() const {
    // Starts from the old entries, so a partial run keeps what is known of the other bundles.
    json bundles = OldBundles();
    std::set<std::string> keys;
    for (std::size_t i = 0; i < tree_.bundles.size(); ++i) {
      const std::string key = tree_.bundles[i].key();
      keys.insert(key);
      // Not wanted and never recorded, so there is nothing to save.
      if (hashes_[i].empty()) continue;
      json assets = json::array();
      for (const AssetKey& k : provided_[i])
        assets.push_back({engine::AssetTypeName(k.first), k.second});
      bundles[key] = {{"hash", hashes_[i]}, {"assets", assets}};
    }
    // Only a full run drops vanished bundles. After a partial one their entries must stay, because
    // RemoveStale finds their files through them later.
    if (options_.only.empty()) {
      for (auto it = bundles.begin(); it != bundles.end();) {
        it = keys.count(it.key()) ? std::next(it) : bundles.erase(it);
      }
    }
    const std::string text = json{{"bundles", bundles}}.dump(1);
    WriteIfChanged(fs::path(options_.out) / kStateFile, {text.begin(), text.end()});
  }

  const PackOptions& options_;
  const ContentTree& tree_;
  Plan plan_;
  TemplateLibrary templates_;
  OutsideFiles outside_;
  std::map<std::string, std::string> figures_, anims_;
  Hash exe_hash_;
  json old_state_ = json::object();
  // Filled before the threads start and only read by them, since neighbouring elements of a
  // vector<bool> share memory.
  std::vector<bool> wanted_;
  std::vector<std::string> hashes_;
  // One slot per bundle, written by the thread that handles it.
  std::vector<std::set<AssetKey>> provided_;
  std::mutex print_mutex_;
};

}  // namespace

// Gives 0 when all went well and 1 after an error, which is printed here. The tree is declared
// before the packer that refers to it, so it is destroyed later.
int RunPacker(const PackOptions& options) {
  try {
    const ContentTree tree = ReadContentTree(options.content);
    Packer packer(options, tree);
    packer.Run();
    return 0;
  } catch (const SourceError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
  }
  return 1;
}

}  // namespace pack
