// The shop as a returning player uses it, by touch alone on both screen shapes: opened from the
// bottom bar, workers bought for coins arrive as shop boxes on the board when it closes, bonuses
// bought for gems take effect (the extra-cell bonus opens a cell), and it closes and opens again
// on the worker tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/messenger.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;

class ShopByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { StartAtStep(kTutorialDone); }
  void StartAtStep(int step, const std::string& bonuses = "1*1044") {
    const drive::HarnessOptions options =
        testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen);
    testing_support::StartOverSave(game_, options, [&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", step);
      save.SetIntForKey("id_2_0", 12);
      save.SetIntForKey("id_8_0", 9);
      save.SetFloatForKey("id_9_1", 900);
      save.SetIntForKey("id_9_2", 66);
      save.SetIntForKey("id_10", 500);
      save.SetStringForKey("id_6", bonuses);
      save.SetStringForKey("id_3_0", "10*0-10*0-11*3-11*5,10*0-10*0-10*0-10*0,10*0-10*0-10*0-0*0");
    });
  }
  void Tap(const std::string& path) {
    testing_support::TapFirst(*game_, path);
    game_->Wait(0.3);
  }
  bool Shows(const std::string& path) const { return !game_->Find(path).empty(); }
  std::vector<int> Board() const {
    return testing_support::SavedStates(game_->SavedValue("id_3_0").value_or(""));
  }
  int Gems() const { return std::atoi(game_->SavedValue("id_10").value_or("0").c_str()); }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, ShopByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(ShopByTouch, WorkersBoughtArriveOnTheBoardWhenTheShopCloses) {
  Tap("GameBottomLayer/shopbt");
  game_->Wait(0.5);
  EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::SHOP);
  Tap("ShopLayer/item_2/AddItem");
  Tap("ShopLayer/item_3/AddItem");
  const std::vector<int> waiting = Board();
  EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 16), 2)
      << "both wait in the first empty cells as shop boxes";
  EXPECT_FALSE(Shows("mergeroot/merge_box_shop")) << "nothing shows while the shop is open";

  // While it closes it takes no more presses: no second close, no purchase.
  const engine::Vec2 close = game_->Find("ShopLayer/closebt").front().position;
  const engine::Vec2 buy = game_->Find("ShopLayer/item_2/AddItem").front().position;
  game_->Tap(close);
  game_->Tap(buy);
  game_->Tap(close);
  game_->Wait(2.0);
  EXPECT_FALSE(Shows("ShopLayer/closebt"));
  const std::vector<int> closed = Board();
  EXPECT_EQ(std::count_if(closed.begin(), closed.end(), [](int state) { return state > 10; }), 4)
      << "the two bought workers and the two there before, no third purchase";
  EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::MAIN);
  EXPECT_EQ(game_->Find("mergeroot/merge_box_shop").size(), 2u) << "they fall onto the board";

  // Open again: the worker tab, with the raised prices.
  Tap("GameBottomLayer/shopbt");
  game_->Wait(0.5);
  EXPECT_TRUE(Shows("ShopLayer/item_2/AddItem"));
  game_->Back();
  game_->Wait(1.0);
  EXPECT_FALSE(Shows("ShopLayer/closebt")) << "the back key closes it";
}

TEST_P(ShopByTouch, BonusesBoughtForGemsTakeEffectAndTheExtraCellOpens) {
  // Level 12 opens eleven cells; the twelfth is the first bought one, and the board grows.
  const auto open = [this] {
    const std::vector<int> board = Board();
    return board.size() - std::count(board.begin(), board.end(), 0);
  };
  ASSERT_EQ(open(), 11u);
  Tap("GameBottomLayer/shopbt");
  game_->Wait(0.5);
  Tap("ShopLayer/bonusbt");
  game_->Wait(0.5);
  Tap("ShopLayer/item_6/AddItem");
  EXPECT_EQ(Gems(), 500) << "the first ground level is free";
  EXPECT_EQ(game_->SavedValue("id_34"), "True");

  // Scroll the list up to the extra-cell row.
  const engine::Vec2 middle = game_->Find("ShopLayer/bounsscroll").front().position;
  game_->Drag(middle, middle + engine::Vec2(0, 500));
  game_->Wait(1.0);
  Tap("ShopLayer/item_5/AddItem");
  EXPECT_EQ(Gems(), 485);
  EXPECT_EQ(open(), 12u) << "the bought cell opens at once";
  EXPECT_EQ(Board().size(), 20u);

  Tap("ShopLayer/closebt");
  game_->Wait(3.0);
  EXPECT_FALSE(Shows("ShopLayer/closebt"));
  EXPECT_EQ(open(), 12u);
}

TEST_P(ShopByTouch, ABonusAtItsTopLevelChargesNothing) {
  game_.reset();
  // Walking speed at its top level, ground level at its first paid step.
  StartAtStep(kTutorialDone, "1*1044,2*1006,6*1022");
  Tap("GameBottomLayer/shopbt");
  game_->Wait(0.5);
  Tap("ShopLayer/bonusbt");
  game_->Wait(0.5);
  Tap("ShopLayer/item_2/AddItem");
  EXPECT_EQ(Gems(), 500);
  Tap("ShopLayer/item_6/AddItem");
  EXPECT_EQ(Gems(), 480) << "the next step costs its price";
  EXPECT_EQ(game_->Find("ShopLayer/item_6/lvstr").at(0).text, "LV 2/5");
}

// Whether `upper` is painted after `lower`: later among the same parent's children.
bool PaintedOver(const engine::Node* upper, const engine::Node* lower) {
  if (upper == nullptr || lower == nullptr || upper->parent() != lower->parent()) return false;
  const auto siblings = upper->parent()->children();
  return std::find(siblings.begin(), siblings.end(), upper) >
         std::find(siblings.begin(), siblings.end(), lower);
}

TEST_P(ShopByTouch, TheTutorialSpotlightOpensOnlyOverTheShownShop) {
  game_.reset();
  StartAtStep(18);
  auto& ui = GameFrameWork::UIManager::GetInstance();
  const auto open = [&ui] { return ui.ShowUIForms("ShopLayer", "merge_ui_1"); };
  const char* spotlight = "CircleMaskForShop";
  engine::Node* shop = open();
  game_->Wait(0.5);
  ASSERT_TRUE(ui.IsShown(spotlight));
  EXPECT_TRUE(PaintedOver(ui.ShowUIForms(spotlight, "merge_ui_1"), shop));
  EXPECT_EQ(game_->Find("ShopLayer/item_2/AddItem/helphand").size(), 1u);

  Tap("ShopLayer/closebt");
  Tap("ShopLayer/item_1/AddItem");
  EXPECT_TRUE(Shows("ShopLayer/closebt")) << "only the level-2 worker can be bought";
  const std::vector<int> before = Board();
  EXPECT_EQ(std::count(before.begin(), before.end(), 16), 0);
  Tap("ShopLayer/item_2/AddItem");
  EXPECT_FALSE(ui.IsShown(spotlight));
  EXPECT_EQ(game_->SavedValue("id_14"), "20");
  const std::vector<int> bought = Board();
  EXPECT_EQ(std::count(bought.begin(), bought.end(), 16), 1);
  Tap("ShopLayer/closebt");
  game_->Wait(1.0);

  // Back at step 18 with the shop hidden: a refresh of the hidden shop shows nothing over the
  // board, and the spotlight comes with the shop's next opening, over it.
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", 18);
  GameFrameWork::Messenger::Broadcast(GameProject::MergeMsg::MSG_OFFLINE_REWARD_BACK);
  GameFrameWork::Messenger::Broadcast(GameProject::MergeMsg::MSG_WORK_EARN_COINS, 5.0);
  game_->Wait(0.5);
  EXPECT_FALSE(ui.IsShown(spotlight));
  shop = open();
  game_->Wait(0.5);
  ASSERT_TRUE(ui.IsShown(spotlight));
  EXPECT_TRUE(PaintedOver(ui.ShowUIForms(spotlight, "merge_ui_1"), shop));
}

}  // namespace
