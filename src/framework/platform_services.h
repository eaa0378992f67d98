#pragma once
// What the framework needs from the platform and from code above it: the disk, the persistent
// key-value store, the package of bundles, the private storage folder (from the native bridge),
// the save file's scrambling key (a setting) and the text resources of the package. The app sets
// them at the start of each run, before the first manager is made; they are forgotten when the
// run ends.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class FileSystem;
class KeyValueStore;
class Package;
}  // namespace engine

namespace GameFrameWork {

struct PlatformServices {
  // Borrowed; both must outlive the run (see ResetForNewRun).
  engine::FileSystem* files = nullptr;
  engine::KeyValueStore* key_values = nullptr;
  // The application's private storage folder, without a trailing separator.
  std::function<std::string()> internal_path;
  // Seven lower-case ASCII letters.
  std::string save_scramble_key;
  // The text of a resource such as "CsvConfig/Merge/GameConfig" (no extension); nothing when
  // the package has no such resource.
  std::function<std::optional<std::string>(std::string_view path)> load_text_resource;
  // The baked bundles and their manifest; borrowed, like the files.
  const engine::Package* package = nullptr;
  // How often the save thread looks for a new frame to write.
  std::chrono::milliseconds save_interval{500};
};

// Replaces the services for the rest of the run.
void SetPlatformServices(PlatformServices services);
// The services of this run; all empty when none were set.
const PlatformServices& GetPlatformServices();

// The text resource at `path`, or nothing (also when no resource loader was set).
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace GameFrameWork
