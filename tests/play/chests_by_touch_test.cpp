// A returning player's chest and boost by touch, on both screen shapes: a gold chest tapped in
// the scene is paid in gems, its cards are dealt and claimed, the won workers wait on the board
// as boxes and the gems and coins are saved; then the boost is bought with gems and the HUD
// counts it down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/messenger.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/gamebox_layer.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;

constexpr double kClock = 1700000000;

// Cells of a saved board that hold a closed box.
int Boxes(const std::string& saved) {
  int boxes = 0;
  for (const int state : testing_support::SavedStates(saved)) boxes += state == 16;
  return boxes;
}

class ChestsByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  // Past the tutorial, at level 12, with gems, 900 coins and six empty cells.
  void StartReturning(int gems) {
    const drive::HarnessOptions options =
        testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen);
    testing_support::StartOverSave(game_, options, [&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", testing_support::kTutorialDone);
      save.SetIntForKey("id_2_0", 12);
      save.SetIntForKey("id_10", gems);
      save.SetFloatForKey("id_9_1", 900);
      save.SetIntForKey("id_9_2", 64);
      save.SetBoolForKey("id_17", true);
      save.SetStringForKey("id_3_0",
                           "11*9-11*8-11*3-11*5,11*9-11*10-10*0-10*0,10*0-10*0-10*0-10*0");
    });
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  int Saved(const std::string& key) const {
    return std::atoi(game_->SavedValue(key).value_or("0").c_str());
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, ChestsByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(ChestsByTouch, AGoldChestForGemsThenABoostForGems) {
  StartReturning(15);
  GameFrameWork::Messenger::Broadcast(GameProject::MergeMsg::MSG_SHOW_GAME_CHEST, 3, 1);
  game_->Wait(0.5);
  Tap("AskChestOpenLayer/okbt");
  game_->Wait(0.5);
  EXPECT_EQ(Saved("id_10"), 5) << "the gold chest costs 10 gems";

  engine::Node* box =
      GameFrameWork::UIManager::GetInstance().ShowUIForms("GameboxLayer", "merge_ui_1");
  ASSERT_NE(box, nullptr);
  int gems = 5;
  int workers = 0;
  for (const GameProject::CarType& card : box->GetComponent<GameProject::GameboxLayer>()->Cards()) {
    if (card.type == GameProject::CarType::kGems) gems += static_cast<int>(card.num);
    if (card.type == GameProject::CarType::kRole) ++workers;
  }
  game_->Wait(9);
  Tap("GameboxLayer/getbt");
  game_->Wait(2);
  EXPECT_TRUE(game_->Find("GameboxLayer").empty());
  EXPECT_EQ(Saved("id_10"), gems);
  EXPECT_EQ(Boxes(game_->SavedValue("id_3_0").value_or("")), workers);
  EXPECT_GT(MergeGlobalData::GetInstance().GetPlayerCoins(), GameProject::MergeCoin(900.0))
      << "coins were won";

  Tap("videobonus");
  game_->Wait(0.5);
  Tap("BoostLayer/getbt");
  game_->Wait(1.5);
  EXPECT_TRUE(game_->Find("BoostLayer").empty());
  EXPECT_EQ(Saved("id_10"), gems - 5);
  const auto caption = game_->Find("videobonustimestr");
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(caption.at(0).text.value_or("").substr(0, 2), "1:") << "the boost counts down";
}

}  // namespace
