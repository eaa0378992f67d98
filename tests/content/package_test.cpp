// Every template and scene of the baked package builds with the engine's and the game's
// component types: no unknown component or field, no missing sprite, clip or node reference;
// and every one that is not a screen runs its first frame without an error.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/component_list.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/base_ui_form.h"
#include "support/log_guard.h"
#include "support/package_folder.h"

namespace {

using testing_support::PackageFolder;

TEST(Package, EveryTemplateInstantiates) {
  testing_support::LogGuard log;
  std::string error;
  auto package = engine::Package::Open(PackageFolder(), error);
  ASSERT_TRUE(package) << error;

  // Load every bundle at once, so that cross-bundle references resolve as the game loads them.
  std::vector<std::pair<std::string, std::unique_ptr<engine::BundleData>>> bundles;
  for (const std::string& key : package->keys()) {
    auto bundle = package->ReadBundle(key, error);
    ASSERT_TRUE(bundle) << error;
    bundles.emplace_back(key, std::move(bundle));
  }
  ASSERT_FALSE(bundles.empty());

  int built = 0;
  for (const auto& [key, bundle] : bundles) {
    for (const auto& [name, data] : bundle->templates) {
      SCOPED_TRACE(key + ": " + name);
      engine::World world;
      engine::RegisterEngineTypes(world.types());
      RegisterGameTypes(world.types());
      for (const auto& [k, b] : bundles) engine::AddBundleAssets(world.assets(), k, *b);
      world.set_strict(true);
      // Built inactive first: every field and reference is checked, and nothing runs yet.
      engine::Node& shelf = world.NewNode("shelf");
      shelf.SetActive(false);
      engine::Node* node = world.Instantiate(data, &shelf, key + "/" + name);
      EXPECT_NE(node, nullptr);
      for (const std::string& e : log.TakeErrors()) ADD_FAILURE() << e;
      ++built;
      // A screen's code needs the running game (its save, texts and forms), which the play
      // tests give it; the rest is built again live and runs a frame.
      if (node == nullptr || node->GetComponentInChildren<GameFrameWork::BaseUIForm>()) continue;
      world.Instantiate(data, nullptr, key + "/" + name);
      world.Step(1.0f / 60);
      for (const std::string& e : log.TakeErrors()) ADD_FAILURE() << e;
    }
  }
  EXPECT_GT(built, 0);
}

}  // namespace
