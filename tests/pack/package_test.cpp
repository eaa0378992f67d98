// The package the build bakes from content/: every bundle reads, every reference resolves, every
// template instantiates with the engine's components.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_types.h"
#include "engine/effects/effects_types.h"
#include "engine/graphics/graphics_types.h"
#include "engine/motion/motion_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_components.h"
#include "support/log_guard.h"

namespace engine {
namespace {

// Opens the package folder named by the environment variable and is skipped when it is unset, so a
// run without a baked package does not fail.
TEST(Package, EveryTemplateInstantiates) {
  const char* folder = std::getenv("OREBRIGHT_PACKAGE");
  if (!folder) GTEST_SKIP() << "OREBRIGHT_PACKAGE names no package";
  testing_support::LogGuard log;
  std::string error;
  const auto package = Package::Open(folder, error);
  ASSERT_TRUE(package) << error;

  World world;
  RegisterUiComponents(world.types());
  RegisterGraphicsTypes(world.types());
  RegisterMotionComponents(world.types());
  RegisterAudioTypes(world.types());
  RegisterEffectsTypes(world.types());
  world.set_strict(true);
  std::vector<std::unique_ptr<BundleData>> bundles;
  for (const std::string& key : package->keys()) {
    bundles.push_back(package->ReadBundle(key, error));
    // Stops here on a failed read, because the next line dereferences the bundle.
    ASSERT_TRUE(bundles.back()) << error;
    AddBundleAssets(world.assets(), key, *bundles.back());
  }
  int templates = 0;
  // Starts after every bundle's assets are added, so a template may refer to a bundle with a later
  // key. Bundles were pushed in key order, so index i also names the key in the trace.
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    for (const auto& [name, root] : bundles[i]->templates) {
      SCOPED_TRACE(package->keys()[i] + " " + name);
      Node* node = world.Instantiate(root, nullptr, name);
      EXPECT_NE(node, nullptr);
      world.Destroy(node);
      ++templates;
    }
  }
  // A package without templates would otherwise pass with nothing checked.
  EXPECT_GT(templates, 0);
  world.Step(0.1f);
}

}  // namespace
}  // namespace engine
