#pragma once
// One run of the game on a World of its own with a small package written for the test: bundles
// of templates, texts, sprites and sounds, and the manifest of their dependencies. The package
// and the text resources are in the platform services, as the app sets them.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/component_list.h"
#include "engine/core/temp_folder.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "run_fixture.h"

namespace framework_test {

using nlohmann::json;

inline json TemplateAsset(const std::string& name, json root) {
  return {{"name", name}, {"type", "Template"}, {"root", std::move(root)}};
}
inline json TextAsset(const std::string& name, const std::string& text) {
  return {{"name", name}, {"type", "Text"}, {"text", text}};
}
inline json TextureAsset(const std::string& name) {
  return {{"name", name},
          {"type", "Texture"},
          {"width", 4},
          {"height", 4},
          {"png", json::binary(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'})}};
}
inline json SpriteAsset(const std::string& name, const std::string& texture) {
  return {{"name", name}, {"type", "Sprite"}, {"texture", texture}, {"rect", {0, 0, 4, 4}}};
}
// A silent clip of that many seconds.
inline json AudioAsset(const std::string& name, float seconds) {
  constexpr int kRate = 1000;
  const std::size_t samples = static_cast<std::size_t>(seconds * kRate);
  return {{"name", name},
          {"type", "Audio"},
          {"rate", kRate},
          {"channels", 1},
          {"pcm", json::binary(std::vector<std::uint8_t>(samples * 2, 0))}};
}

class PackageTest : public RunTest {
 protected:
  PackageTest() {
    engine::RegisterEngineTypes(world_.types());
    RegisterGameTypes(world_.types());
  }
  ~PackageTest() override { GameFrameWork::ResetForNewRun(); }

  // A bundle file under its key ("multi/merge_ui_1") with these assets and dependency keys.
  void Bundle(const std::string& key, json assets, std::vector<std::string> dependencies = {}) {
    std::filesystem::create_directories(std::filesystem::path(folder_.File(key)).parent_path());
    const auto bytes = json::to_cbor(json{{"assets", std::move(assets)}});
    std::ofstream(folder_.File(key), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    manifest_[key] = std::move(dependencies);
  }
  // Writes the manifest, opens the package and hands it to the framework.
  void OpenPackage() {
    json bundles = json::object();
    for (const auto& [key, deps] : manifest_) bundles[key] = {{"dependencies", deps}};
    const json manifest =
        json::array({TextAsset("AssetBundleManifest", json{{"bundles", bundles}}.dump())});
    const auto bytes = json::to_cbor(json{{"assets", manifest}});
    std::ofstream(folder_.File("StreamingAssets"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    std::string error;
    package_ = engine::Package::Open(folder_.path(), error);
    ASSERT_TRUE(package_) << error;
    UseResources();
    GameFrameWork::PlatformServices services = GameFrameWork::GetPlatformServices();
    services.package = package_.get();
    GameFrameWork::SetPlatformServices(std::move(services));
  }

  void Step(float seconds = 1.0f / 60) { world_.Step(seconds); }
  void StepFor(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Step();
  }

  engine::test_support::TempFolder folder_;
  std::map<std::string, std::vector<std::string>> manifest_;
  std::unique_ptr<engine::Package> package_;
  engine::World world_;
};

}  // namespace framework_test
