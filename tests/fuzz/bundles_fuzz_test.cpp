// The package's bundle files, mutated byte by byte and in their CBOR structure, decoded, the
// manifest read, and each template built into a world of the engine's components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/temp_folder.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/bundle_file.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_round.h"

namespace {

// Every bundle of the package under this size, and the manifest; the biggest ones (fonts, the
// island's meshes) hold the same shapes as the small ones, only more of them.
std::vector<std::string> PackageBundles(std::size_t below) {
  std::vector<std::string> bundles;
  const std::string folder = fuzz::PackageFolder();
  std::string error;
  const auto package = engine::Package::Open(folder, error);
  if (!package) {
    ADD_FAILURE() << error;
    return bundles;
  }
  bundles.push_back(fuzz::ReadFileBytes(folder + "/StreamingAssets"));
  for (const std::string& key : package->keys()) {
    if (std::filesystem::file_size(package->PathOf(key)) < below) {
      bundles.push_back(fuzz::ReadFileBytes(package->PathOf(key)));
    }
  }
  return bundles;
}

class FuzzBundles : public ::testing::Test {
 protected:
  FuzzBundles() { engine::RegisterEngineTypes(world_.types()); }

  void Read(const std::string& bytes) {
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    std::string error;
    const std::unique_ptr<engine::BundleData> bundle = engine::DecodeBundle(data, "fuzz", error);
    if (!bundle) {
      ASSERT_FALSE(error.empty()) << "a bundle refused without a reason";
      return;
    }
    for (const auto& [name, sprite] : bundle->sprites) ASSERT_NE(sprite.texture_data, nullptr);
    if (bundle->texts.contains(engine::kManifestAssetName)) {
      { std::ofstream(manifest_path_, std::ios::binary).write(bytes.data(), bytes.size()); }
      engine::ReadManifest(manifest_path_, error);
    }
    for (const auto& [name, root] : bundle->templates) {
      if (engine::Node* node = world_.Instantiate(root, nullptr, name)) world_.Destroy(node);
    }
    world_.Step(0);  // frees what was destroyed
  }

  engine::test_support::TempFolder folder_;
  const std::string manifest_path_ = folder_.File("StreamingAssets");
  engine::World world_;
};

using namespace std::string_literals;

TEST_F(FuzzBundles, EveryBundleMutatedDecodesOrIsRefusedWithAReason) {
  fuzz::Grammar grammar;
  grammar.binary = true;
  // CBOR heads: small lists and maps, texts, byte strings, indefinite lengths, a break, floats.
  grammar.tokens = {"\x80",
                    "\x81",
                    "\xa0",
                    "\xa1",
                    "\x60",
                    "\x40",
                    "\x9f",
                    "\xbf",
                    "\x5f",
                    "\x7f",
                    "\xff",
                    "\xf6",
                    "\xf5",
                    "\xf4",
                    "\xfb\x7f\xf0\0\0\0\0\0\0"s,
                    "\xfa\x7f\xc0\0\0"s,
                    "\x1b\xff\xff\xff\xff\xff\xff\xff\xff",
                    "\x3b\x7f\xff\xff\xff\xff\xff\xff\xff",
                    "\x64name",
                    "\x64type",
                    "\x64root",
                    "\x68"
                    "children",
                    "\x6a"
                    "components"};
  grammar.nesting = {"\x81",
                     "\xa1\x61"
                     "a",
                     "\x9f", "\xd8\x40"};
  grammar.max_size = 16u << 20;
  fuzz::RunRound("bundles", PackageBundles(256u << 10), grammar, 2000,
                 [this](const std::string& bytes) { Read(bytes); });
}

}  // namespace
