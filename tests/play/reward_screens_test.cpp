// The popups the board and the settings button open, played as a returning player meets them:
// the offline reward, the level-up, the new-worker reveal, the settings and the remove dialog.
// Each pays, closes and gives back the board exactly once, whatever is pressed while it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/off_line_reward_layer.h"
#include "screens/screen_services.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeCoin;
using GameProject::MergeGlobalData;
namespace Msg = GameProject::MergeMsg;
namespace Def = GameProject::GameUIDef;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
using testing_support::kWorkingBoard;
constexpr int kLongAway = 10000;
constexpr int kNotAway = -3600;

class RewardScreens : public ::testing::Test {
 protected:
  // A returning player at `level`, last seen `away` seconds before the clock; by default after
  // it, so that the loading time earns nothing.
  void StartWith(int level, const std::string& board, int away = kNotAway) {
    const drive::HarnessOptions options = testing_support::PlayOptions(folder_.path(), kClock);
    testing_support::StartOverSave(game_, options, [&](GameFrameWork::UserFileData& save) {
      testing_support::WriteReturningPlayer(save, level, board, kClock - away);
    });
  }

  // Open, beside the others or on the stack of popups (covered or not).
  bool Shown(std::string_view form) const {
    const GameFrameWork::UIManager& forms = GameFrameWork::UIManager::GetInstance();
    const std::vector<std::string> stack = forms.StackNames();
    return forms.IsShown(form) || std::find(stack.begin(), stack.end(), form) != stack.end();
  }
  engine::Node* Form(std::string_view name) const {
    engine::Node* canvas = game_->world().FindWithTag("_TagCanvas");
    return canvas ? GameFrameWork::SceneNodeHelper::FindTheChildNode(*canvas, name) : nullptr;
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  static MergeCoin Coins() { return MergeGlobalData::GetInstance().GetPlayerCoins(); }
  static bool ScenePaused() { return GameProject::ScreenServices::GetInstance().ScenePaused(); }
  static std::uint8_t Front() { return MergeGlobalData::GetInstance().CurLayerIndex; }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

TEST_F(RewardScreens, OfflineCoinsArePaidOnceAndTheBoardGetsItsFrontBack) {
  StartWith(9, kWorkingBoard, kLongAway);
  ASSERT_TRUE(Shown("OffLineRewardLayer"));
  EXPECT_EQ(Front(), Def::OFFLINE);
  EXPECT_TRUE(ScenePaused());
  const MergeCoin before = Coins();
  const MergeCoin amount =
      Form("OffLineRewardLayer")->GetComponent<GameProject::OffLineRewardLayer>()->Coins();
  ASSERT_GE(amount, 1.0f);

  if (!MergeGlobalData::GetInstance().CanClick) {
    Tap("OffLineRewardLayer/getbt");
    EXPECT_TRUE(Shown("OffLineRewardLayer")) << "nothing is paid while it counts";
  }
  game_->Wait(1.2);
  Tap("OffLineRewardLayer/getbt");
  game_->Back();
  game_->Back();
  game_->Wait(1.0);
  EXPECT_FALSE(Shown("OffLineRewardLayer"));
  EXPECT_EQ(Coins().GetShowPrice(), (before + amount).GetShowPrice());
  EXPECT_GE(std::stod(game_->SavedValue("id_12").value_or("0")), kClock) << "seen now";
  EXPECT_EQ(Front(), Def::MAIN);
  EXPECT_FALSE(ScenePaused());
}

// After a doubling the video button collects at once; the back key while the dialog fades
// collects nothing more.
TEST_F(RewardScreens, ADoubledRewardIsCollectedOnceEvenWithTheBackKeyDuringTheClose) {
  StartWith(9, kWorkingBoard, kLongAway);
  ASSERT_TRUE(Shown("OffLineRewardLayer"));
  const MergeCoin before = Coins();
  auto* screen = Form("OffLineRewardLayer")->GetComponent<GameProject::OffLineRewardLayer>();
  const MergeCoin amount = screen->Coins();
  game_->Wait(1.2);
  Tap("OffLineRewardLayer/videobt");
  game_->Wait(1.5);
  ASSERT_TRUE(screen->IfDouble()) << "the stand-in's video ends after a second";
  EXPECT_EQ(game_->Find("OffLineRewardLayer/getbt").size(), 0u);
  EXPECT_EQ(game_->Find("OffLineRewardLayer/videoStr").at(0).text, "OK");
  // Long enough for the click gate's fail-safe to open it again.
  game_->Wait(5.0);

  Tap("OffLineRewardLayer/videobt");
  game_->Back();
  game_->Wait(0.1);
  game_->Back();
  game_->Wait(1.0);
  EXPECT_FALSE(Shown("OffLineRewardLayer"));
  EXPECT_EQ(Coins().GetShowPrice(), (before + amount * 2.0f).GetShowPrice());
}

// Small amounts count up in whole coins, larger ones in twenty steps; the last shows the amount.
TEST_F(RewardScreens, TheOfflineAmountCountsUpInStepsThatSuitIt) {
  struct Case {
    double amount;
    int steps;
  };
  const Case cases[] = {{1, 1}, {5.7, 5}, {250, 20}, {3.5e6, 20}};
  StartWith(9, kWorkingBoard);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    GameProject::BoardServices::GetInstance().Screens().OpenOffLineReward(c.amount);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 80; ++frame) {
      game_->Frame();
      const std::vector<drive::FoundNode> num = game_->Find("OffLineRewardLayer/coinNum");
      ASSERT_FALSE(num.empty());
      const std::string text = num.front().text.value_or("");
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "+0");
    EXPECT_EQ(static_cast<int>(shown.size()) - 1, c.steps);
    EXPECT_EQ(shown.back(), "+" + MergeCoin(c.amount).GetShowPrice());
    Tap("OffLineRewardLayer/getbt");
    game_->Wait(0.5);
    ASSERT_FALSE(Shown("OffLineRewardLayer"));
  }
}

// Offered on a resume over the settings, the reward leaves the settings in front when it goes.
TEST_F(RewardScreens, TheOfflineRewardOverAnotherPopupPutsBackItsFront) {
  StartWith(9, kWorkingBoard);
  ASSERT_FALSE(Shown("OffLineRewardLayer"));
  Tap("Gamemainlayer/setbt");
  game_->Wait(0.5);
  ASSERT_EQ(Front(), Def::SET);
  game_->Away(kLongAway);
  game_->Wait(0.2);
  ASSERT_TRUE(Shown("OffLineRewardLayer"));
  game_->Wait(1.2);
  Tap("OffLineRewardLayer/getbt");
  game_->Wait(1.0);
  EXPECT_FALSE(Shown("OffLineRewardLayer"));
  EXPECT_TRUE(Shown("SetLayer"));
  EXPECT_EQ(Front(), Def::SET);
  EXPECT_TRUE(ScenePaused()) << "the scene stays quiet under the settings";

  game_->Back();
  game_->Wait(0.5);
  EXPECT_FALSE(Shown("SetLayer"));
  EXPECT_EQ(Front(), Def::MAIN);
  EXPECT_FALSE(ScenePaused());
}

// The board opens the level-up after a merge that raised the level; the coins are saved at once,
// shown on the counter at the close, and the cell unlocks on its one closing message.
TEST_F(RewardScreens, TheLevelUpClosesOnceOnlyAfterItsButtonGrew) {
  StartWith(6, "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-0*0-0*0-0*0");
  int unlocks = 0;
  GameFrameWork::Messenger::AddListener(Msg::MSG_MERGE_UNLOCKTILE_ANIM,
                                        GameFrameWork::MsgCallback<>([&unlocks] { ++unlocks; }));
  const MergeCoin before = Coins();
  GameProject::BoardServices::GetInstance().Screens().OpenLevelUp(MergeCoin(3100.0), 7, true);
  EXPECT_EQ(Coins().GetShowPrice(), (before + MergeCoin(3100.0)).GetShowPrice());
  game_->Wait(0.3);
  ASSERT_TRUE(Shown("LevelUpLayer"));
  EXPECT_EQ(Front(), Def::LEVELUP);
  game_->Back();
  EXPECT_TRUE(Shown("LevelUpLayer")) << "the back key waits for the button";

  game_->Wait(1.5);
  EXPECT_EQ(game_->Find("LevelUpLayer/front").at(0).text, "LV 6");
  EXPECT_EQ(game_->Find("LevelUpLayer/cur").at(0).text, "LV 7");
  EXPECT_EQ(game_->Find("LevelUpLayer/num").at(0).text, "+3.1A");
  Tap("LevelUpLayer/okbt");
  game_->Back();
  game_->Wait(0.5);
  EXPECT_FALSE(Shown("LevelUpLayer"));
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(Front(), Def::MAIN);
  EXPECT_FALSE(ScenePaused());
}

TEST_F(RewardScreens, EachLevelWritesItsTutorialStepWhateverTheSavedOne) {
  struct Case {
    int level;
    int step;  // saved afterwards
  };
  const Case cases[] = {{3, 12}, {4, 18}, {5, 22}, {6, kTutorialDone}, {8, 25}};
  StartWith(6, "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-0*0-0*0-0*0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", kTutorialDone);
    GameProject::BoardServices::GetInstance().Screens().OpenLevelUp(MergeCoin(1.0), c.level, false);
    EXPECT_EQ(game_->SavedValue("id_14"), std::to_string(c.step));
    game_->Wait(1.5);
    Tap("LevelUpLayer/okbt");
    game_->Wait(0.3);
    ASSERT_FALSE(Shown("LevelUpLayer"));
  }
}

// A new highest level: the reveal holds its button back until the bars have filled, and the
// level-up of the same merge waits under it.
TEST_F(RewardScreens, TheRevealOfANewWorkerClosesOnlyOnceItIsOver) {
  StartWith(6, "10*0-11*15-11*15-10*0,10*0-10*0-10*0-10*0,10*0-0*0-0*0-0*0");
  game_->Drag(game_->Find("mergeroot/Stage").at(1).position,
              game_->Find("mergeroot/Stage").at(2).position);
  game_->Wait(0.5);
  ASSERT_TRUE(Shown("RoleDetialLayer"));
  EXPECT_EQ(game_->Find("RoleDetialLayer/nameStr").at(0).text, "Drill Bot");
  EXPECT_EQ(game_->Find("RoleDetialLayer/lvstr").at(0).text, "LV 16");
  EXPECT_TRUE(game_->Find("RoleDetialLayer/okbt").empty());
  game_->Back();
  EXPECT_TRUE(Shown("RoleDetialLayer"));

  game_->Wait(1.5);
  Tap("RoleDetialLayer/okbt");
  game_->Wait(0.2);
  EXPECT_FALSE(Shown("RoleDetialLayer"));
  ASSERT_TRUE(Shown("LevelUpLayer")) << "the merge also raised the level";
  EXPECT_EQ(Front(), Def::LEVELUP);
  EXPECT_TRUE(ScenePaused());
}

TEST_F(RewardScreens, SettingsSwitchesSaveAndOnlyTheBackdropClosesTheDialog) {
  StartWith(9, kWorkingBoard);
  Tap("Gamemainlayer/setbt");
  game_->Wait(0.5);
  EXPECT_EQ(game_->Find("SetLayer/soundbt").at(0).sprite, "set_sound");
  EXPECT_TRUE(game_->Find("SetLayer/restorebt").empty());
  Tap("SetLayer/soundbt");
  Tap("SetLayer/musicbt");
  EXPECT_EQ(game_->SavedValue("id_11"), "False");
  EXPECT_EQ(game_->SavedValue("id_33"), "False");
  EXPECT_EQ(game_->Find("SetLayer/soundbt").at(0).sprite, "set_soundno");
  EXPECT_EQ(game_->Find("SetLayer/musicbt").at(0).sprite, "set_musicno");

  Tap("SetLayer/switchcard");
  game_->Wait(0.5);
  EXPECT_TRUE(Shown("SetLayer")) << "a tap on the dialog's body";
  game_->Tap({540, 60});
  game_->Wait(0.5);
  EXPECT_FALSE(Shown("SetLayer")) << "a tap on the backdrop";
  EXPECT_EQ(Front(), Def::MAIN);
  EXPECT_FALSE(ScenePaused());
}

// The tutorial's remove dialog only cancels; the plain one removes the dropped item once however
// often yes is pressed.
TEST_F(RewardScreens, TheRemoveDialogAnswersOnce) {
  StartWith(9, "10*0-11*7-11*3-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  const engine::Vec2 bin = game_->Find("Gamemainlayer/removebt").at(0).position;
  int removed = 0;
  int kept = 0;
  GameFrameWork::Messenger::AddListener(
      Msg::MSG_REMOVE_MERGE_ITEM,
      GameFrameWork::MsgCallback<GameProject::MergeBaseItem*>([&](auto*) { ++removed; }));
  GameFrameWork::Messenger::AddListener(
      Msg::MSG_REMOVE_MERGE_ITEM_CANCEL,
      GameFrameWork::MsgCallback<GameProject::MergeBaseItem*>([&](auto*) { ++kept; }));

  engine::Node* item = Form("RoleItem_7");
  ASSERT_NE(item, nullptr);
  GameProject::BoardServices::GetInstance().Screens().OpenRemoveTip(
      item->GetComponent<GameProject::MergeBaseItem>(), true);
  game_->Wait(0.5);
  ASSERT_TRUE(Shown("RemoveItemTipLayer"));
  EXPECT_EQ(game_->Find("RemoveItemTipLayer/okbt").at(0).sprite, "tip_cancel_bt");
  EXPECT_EQ(game_->Find("RemoveItemTipLayer/cancelbt/helphand").size(), 1u);
  Tap("RemoveItemTipLayer/okbt");
  game_->Wait(0.5);
  EXPECT_TRUE(Shown("RemoveItemTipLayer"));
  game_->Back();
  game_->Back();
  game_->Wait(0.5);
  EXPECT_FALSE(Shown("RemoveItemTipLayer"));
  EXPECT_EQ(kept, 1);

  game_->Drag(game_->Find("mergeroot/Stage").at(2).position, bin);
  game_->Wait(0.5);
  ASSERT_TRUE(Shown("RemoveItemTipLayer"));
  EXPECT_EQ(game_->Find("RemoveItemTipLayer/lvstr").at(0).text, "3");
  Tap("RemoveItemTipLayer/okbt");
  Tap("RemoveItemTipLayer/okbt");
  game_->Back();
  game_->Wait(0.5);
  EXPECT_FALSE(Shown("RemoveItemTipLayer"));
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(Front(), Def::MAIN);
  EXPECT_FALSE(ScenePaused());
}

}  // namespace
