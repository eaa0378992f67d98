// The bottom bar's shop and store pause scene control before they open, as the HUD's gem store
// and pack buttons do.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "hud_fixture.h"
#include "screens/game_bottom_layer.h"

namespace screens_test {
namespace {

TEST_F(Hud, TheBottomBarsShopAndStorePauseSceneControl) {
  Open();
  engine::Node& bar = world_.NewNode("GameBottomLayer");
  for (const char* name : {"shopbt", "quickbuy", "storebt"}) world_.NewNode(name, &bar);
  world_.NewNode("price", &bar).AddComponent<engine::Text>();
  bar.AddComponent<GameProject::GameBottomLayer>();
  Step();
  const auto press = [&bar](const char* name) {
    GameFrameWork::SceneNodeHelper::FindTheChildNode(bar, name)
        ->GetComponent<GameFrameWork::EventTriggerListener>()
        ->OnPointerClick({});
  };

  press("shopbt");
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(Shown("ShopLayer"));
  press("storebt");
  EXPECT_EQ(pauses, 2);
  EXPECT_TRUE(Shown("StoreLayer"));
  EXPECT_EQ(resumes, 0);
}

}  // namespace
}  // namespace screens_test
