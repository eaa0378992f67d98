// The board's definitions on screens of several shapes, and the store's products.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/run_fixture.h"
#include "framework/run_scope.h"
#include "merge/state/merge_def.h"

namespace GameProject {
namespace {

using Definitions = framework_test::RunTest;

// A screen is tall from a height of 1.9 times its width. The visible width is the screen's width
// scaled to a height of 1920: 1080 x 2400 gives 1080 / 1.25 = 864. Tall screens shrink cells and
// items to 0.8, so 205 becomes 164.
TEST_F(Definitions, TallScreensGetSmallerCellsAndALowerViewLine) {
  struct Case {
    float width, height;
    bool tall;
    float visibleWidth;
  };
  const Case cases[] = {
      {1080, 1920, false, 1080},
      {1080, 2052, true, 1080 / (2052.0f / 1920)},  // exactly 1.9 counts as tall
      {1440, 2560, false, 1080},
      {1536, 2048, false, 1440},
      {1080, 2400, true, 864},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Each case needs its own world of the given size, built before Init measures the screen.
    engine::World world(engine::WorldSettings{{c.width, c.height}});
    MergeDef& def = MergeDef::GetInstance();
    def.Init();
    EXPECT_EQ(def.IsFuLLScreen, c.tall);
    EXPECT_FLOAT_EQ(def.VisibleWidth, c.visibleWidth);
    EXPECT_FLOAT_EQ(def.ShowGameViewPortY, c.tall ? 0.46f : 0.58f);
    EXPECT_FLOAT_EQ(def.TileItemSize.x, c.tall ? 164 : 205);
    EXPECT_FLOAT_EQ(def.TileItemSize.y, c.tall ? 169.6f : 212);
    EXPECT_FLOAT_EQ(def.ItemScale.x, c.tall ? 0.8f : 1);
    // A repeated Init changes nothing, so without this reset the next case would keep the sizes of
    // the previous screen.
    GameFrameWork::ResetForNewRun();
  }
}

// The colour follows the parity of column plus row: (0, 0) and (1, 1) share the first colour and
// (1, 0) has the second. The last argument swaps the two.
TEST_F(Definitions, TheCellChequerFlipsWhenTheBoardGrows) {
  MergeDef& def = MergeDef::GetInstance();
  def.Init();
  def.Init();  // a second set-up changes nothing
  // Shows that the second Init did not append the colours again, and guards the indexing below.
  ASSERT_EQ(def._tileBgColor.size(), 2u);
  EXPECT_EQ(def.GetTileBg(0, 0, false), def._tileBgColor[0]);
  EXPECT_EQ(def.GetTileBg(1, 0, false), def._tileBgColor[1]);
  EXPECT_EQ(def.GetTileBg(0, 0, true), def._tileBgColor[1]);
  EXPECT_EQ(def.GetTileBg(1, 1, false), def._tileBgColor[0]);
}

// The identifiers are checked after the package identifier is set, since it forms their first
// part. Comparing whole maps also catches an extra or absent product.
TEST_F(Definitions, TheStoreSellsSixProductsUnderThePackageIdentifier) {
  using IAP = MergeDef::IAP_ITEM_ID;
  MergeDef& def = MergeDef::GetInstance();
  def.SetPackageIdentifier("org.example.game");
  const std::map<IAP, std::string> ids = {
      {IAP::IAP_NEWPLAYER_400_1500, "org.example.game.start"},
      {IAP::IAP_250, "org.example.game.2hgems"},
      {IAP::IAP_400, "org.example.game.4hgems"},
      {IAP::IAP_700, "org.example.game.7hgems"},
      {IAP::IAP_1500, "org.example.game.1kgems"},
      {IAP::IAP_3300, "org.example.game.3kgems"},
  };
  EXPECT_EQ(def.IapPurchaseId, ids);
  const std::map<IAP, float> prices = {
      {IAP::IAP_NEWPLAYER_400_1500, 4.99f},
      {IAP::IAP_250, 1.99f},
      {IAP::IAP_400, 2.99f},
      {IAP::IAP_700, 4.99f},
      {IAP::IAP_1500, 9.99f},
      {IAP::IAP_3300, 19.99f},
  };
  EXPECT_EQ(def.IapPurchaseDefPrice, prices);
  // Setting the identifier fills in the default prices only. This other price map stays empty.
  EXPECT_TRUE(def.IapPurchasePrice.empty());
  EXPECT_EQ(MergeDef::ProductWord(IAP::IAP_ADVANCED_700_1500), "");
}

}  // namespace
}  // namespace GameProject
