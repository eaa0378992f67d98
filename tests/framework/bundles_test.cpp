// Bundles are held once per load, with their dependencies, and unload when the last hold goes.
#include <gtest/gtest.h>

#include "framework/ab_manager_depend.h"
#include "framework/resources_mgr.h"
#include "package_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::ABManagerDepend;

// "ui" and "board" both depend on "fonts" and "tex", and "tex" depends on "fonts" too, so the
// tests can watch shared holds. In the calls below the flag after a bundle's name picks the
// "multi/" or "single/" prefix of its key.
class Bundles : public PackageTest {
 protected:
  Bundles() {
    Bundle("multi/fonts", json::array({TextAsset("font_note", "f")}));
    Bundle("multi/tex", json::array({TextureAsset("atlas"), SpriteAsset("icon", "atlas")}),
           {"multi/fonts"});
    Bundle("multi/ui", json::array({TemplateAsset("Panel", {{"name", "Panel"}})}),
           {"multi/fonts", "multi/tex"});
    Bundle("multi/board", json::array({TemplateAsset("Cell", {{"name", "Cell"}})}),
           {"multi/fonts", "multi/tex"});
    Bundle("single/collect_model/worker1",
           json::array({TemplateAsset("worker1", {{"name", "worker1"}})}));
    OpenPackage();
  }
  ABManagerDepend& bundles() { return ABManagerDepend::GetInstance(); }
  // Takes the full key with its prefix, unlike the load and release calls, which take the short
  // name.
  int Holds(const std::string& key) { return bundles().RefCount(key); }
};

TEST_F(Bundles, LoadTwiceReleaseTwiceUnloadsWithDependencies) {
  EXPECT_EQ(bundles().LoadAssetBundle("ui", true, false), "multi/ui");
  bundles().LoadAssetBundle("ui", true, false);
  EXPECT_EQ(Holds("multi/ui"), 2);
  EXPECT_EQ(Holds("multi/tex"), 2);
  // Two loads give 2, not 4, although "fonts" is also a dependency of "tex": a load counts once
  // for each bundle in its own dependency list and does not follow the lists of those bundles.
  EXPECT_EQ(Holds("multi/fonts"), 2);

  // The result tells whether this release unloaded the bundle, so it is false while another hold
  // remains.
  EXPECT_FALSE(bundles().Realease("ui", true, true));
  EXPECT_EQ(Holds("multi/ui"), 1);
  EXPECT_EQ(Holds("multi/tex"), 1);
  EXPECT_NE(bundles().GetResource<engine::NodeData>("ui", "Panel", true), nullptr);

  EXPECT_TRUE(bundles().Realease("ui", true, true));
  for (const char* key : {"multi/ui", "multi/tex", "multi/fonts"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Holds(key), 0);
  }
  EXPECT_EQ(bundles().GetResource<engine::NodeData>("ui", "Panel", true), nullptr);
  EXPECT_FALSE(bundles().Realease("ui", true, true)) << "a bundle that is not loaded";
}

TEST_F(Bundles, SharedDependencyStaysUntilItsLastHolderGoes) {
  bundles().LoadAssetBundle("ui", true, false);
  bundles().LoadAssetBundle("board", true, false);
  EXPECT_EQ(Holds("multi/tex"), 2);
  bundles().Realease("ui", true, true);
  // The hold taken through "board" remains, which keeps the sprite available although "tex" was
  // never loaded by name.
  EXPECT_EQ(Holds("multi/tex"), 1);
  EXPECT_EQ(Holds("multi/fonts"), 1);
  EXPECT_NE(bundles().GetResource<engine::SpriteData>("tex", "icon", true), nullptr);
  bundles().Realease("board", true, true);
  EXPECT_EQ(Holds("multi/tex"), 0);
  EXPECT_EQ(Holds("multi/fonts"), 0);
}

TEST_F(Bundles, LockedBundleOutlivesItsReleases) {
  // The last argument locks the bundle, so even the release that matches its only load leaves it
  // in place.
  bundles().LoadAssetBundle("board", true, true);
  EXPECT_FALSE(bundles().Realease("board", true, true));
  EXPECT_NE(bundles().Find("multi/board"), nullptr);
}

TEST_F(Bundles, AssetsAreFoundByNameTypeAndKind) {
  bundles().LoadAssetBundle("tex", true, false);
  bundles().LoadAssetBundle("collect_model/worker1", false, false);
  EXPECT_NE(bundles().GetResource<engine::TextureData>("tex", "atlas", true), nullptr);
  EXPECT_EQ(bundles().GetResource<engine::NodeData>("tex", "icon", true), nullptr)
      << "a name of another type";
  EXPECT_EQ(bundles().GetResource<engine::SpriteData>("tex", "icon", false), nullptr)
      << "the same name as a single bundle";
  EXPECT_NE(GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
                "collect_model/worker1", "worker1", false, false, false),
            nullptr);
  // The bundle's texture is called "atlas", yet the sprite is found: the atlas name passed here
  // does not have to match.
  EXPECT_NE(GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource("tex", "any_atlas", "icon",
                                                                      false, true, false),
            nullptr);
  // Templates that name them find the assets while the bundle is loaded.
  EXPECT_NE(world_.assets().Find<engine::SpriteData>("icon"), nullptr);
  // One release is enough to unload it, so the lookups above took no holds of their own.
  bundles().Realease("tex", true, true);
  EXPECT_EQ(world_.assets().Find<engine::SpriteData>("icon"), nullptr);
}

TEST_F(Bundles, SecondAssetOfANameIsKeptUnderItsTypeName) {
  // The texture comes first and keeps the plain name; the sprite, second under "button", is stored
  // as "button_Sprite" and is not found as "button" even when asked for by type. The package is
  // opened again because the fixture opened it before this bundle was added.
  Bundle("multi/twins", json::array({TextureAsset("button"), SpriteAsset("button", "button")}));
  OpenPackage();
  bundles().LoadAssetBundle("twins", true, false);
  EXPECT_NE(bundles().GetResource<engine::TextureData>("twins", "button", true), nullptr);
  EXPECT_EQ(bundles().GetResource<engine::SpriteData>("twins", "button", true), nullptr);
  EXPECT_NE(bundles().GetResource<engine::SpriteData>("twins", "button_Sprite", true), nullptr);
}

TEST_F(Bundles, MissingBundleIsSkippedAndStillNamed) {
  // The key is built from the name and flag, so it comes back even when there is no such bundle;
  // the calls after it then report null or false.
  EXPECT_EQ(bundles().LoadAssetBundle("merge_effect_1", true, false), "multi/merge_effect_1");
  EXPECT_EQ(bundles().Find("multi/merge_effect_1"), nullptr);
  EXPECT_EQ(bundles().GetResource<engine::NodeData>("merge_effect_1", "x", true), nullptr);
  EXPECT_FALSE(bundles().Realease("merge_effect_1", true, false));
}

}  // namespace
}  // namespace framework_test
