/*
 * Runs the chest reward screen frame by frame from opening to claim. Open shows the form, hands it
 * the chest type and slot and steps one frame; Until then steps on until a stage or card count is
 * reached. The cards are not scripted here, so the claim test works out its expected coins, gems
 * and workers from Cards() before it presses the button.
 */
#include "screens/gamebox_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chest_screens_fixture.h"
#include "framework/user_file_data.h"
#include "merge/state/game_ui_def.h"
#include "screens/kit/popup_front.h"

namespace screens_test {
namespace {

using GameProject::CarType;
using GameProject::GameboxLayer;
namespace Msg = GameProject::MergeMsg;

class ChestReward : public ChestScreens {
 protected:
  // Opens the reward screen the way the chest dialog does: the scene paused for it.
  GameboxLayer& Open(int type, int slot = 2) {
    engine::Node* form = GameProject::ScreenKit::OpenWithFront("GameboxLayer", std::nullopt, true);
    EXPECT_NE(form, nullptr);
    auto& box = *form->GetComponent<GameboxLayer>();
    // InitChest comes before the first frame, so the screen already knows its chest when it is
    // stepped.
    box.InitChest(type, slot);
    form_ = form;
    Frame();
    return box;
  }
  void TapForm() {
    GameFrameWork::EventTriggerListener::Get(*form_).OnPointerClick(engine::PointerEvent{});
  }
  // Frames until `done` holds, at most `seconds`; the seconds it took.
  template <class Done>
  float Until(Done done, float seconds) {
    // The condition is tested before each frame, so one that already holds gives 0. Running out of
    // time is no failure here; the caller's next check has to catch it.
    float t = 0;
    for (; t < seconds && !done(); t += kFrame) Frame();
    return t;
  }

  engine::Node* form_ = nullptr;
};

TEST_F(ChestReward, CardsComeOneAtATimeAndATapBringsTheNextAtOnce) {
  Begin();
  GameboxLayer& box = Open(4);  // a diamond chest always holds three cards
  EXPECT_EQ(box.Stage(), GameboxLayer::kOpening);
  EXPECT_EQ(box.DealtCards(), 0);
  EXPECT_FALSE(MergeGlobalData::GetInstance().CanClick);

  Until([&] { return box.DealtCards() == 1; }, 2);
  EXPECT_EQ(box.Stage(), GameboxLayer::kDealing) << "the first card comes as the chest opens";
  // A card waits for 0.7 s, counted once the chest's current state is well under way.
  const float second = Until([&] { return box.DealtCards() == 2; }, 3);
  EXPECT_GE(second, 0.7f);
  EXPECT_LT(second, 1.5f);

  TapForm();
  // An untouched card would hold for at least 0.7 s, so coming in under 0.4 s shows that the tap
  // cut the wait.
  const float hurried = Until([&] { return box.DealtCards() == 3; }, 2);
  EXPECT_LT(hurried, 0.4f);
  TapForm();  // between cards: nothing to hurry
  Until([&] { return box.Stage() == GameboxLayer::kClaimShown; }, 3);
  EXPECT_EQ(box.Stage(), GameboxLayer::kClaimShown);
  EXPECT_TRUE(MergeGlobalData::GetInstance().CanClick);
  EXPECT_TRUE(Child(*form_, "getbt")->active_self());
}

TEST_F(ChestReward, TheClaimCreditsEveryCardOnceAndLetsTheSceneRemoveTheChest) {
  Begin([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_10", 7);
    save.SetStringForKey("id_3_0", "11*3-11*4-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  });
  CountWithInt(Msg::MSG_HIDE_GAME_CHEST.name);
  Count(Msg::MSG_MERGE_GAEMBOX_BACK.name);
  int workers = 0;
  GameFrameWork::Messenger::AddListener(
      Msg::MSG_GAMEBOX_ROLE, GameFrameWork::MsgCallback<GameProject::GameDef::MergeItemType>(
                                 [&workers](GameProject::GameDef::MergeItemType) { ++workers; }));
  // The balance is read before the screen opens, so a credit given while dealing would count in
  // the comparison too.
  const GameProject::MergeCoin before = MergeGlobalData::GetInstance().GetPlayerCoins();
  GameboxLayer& box = Open(3, 1);
  EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::BOXLAYER);
  GameProject::MergeCoin coins = before;
  int gems = 7;
  int roles = 0;
  for (const CarType& card : box.Cards()) {
    if (card.type == CarType::kCoins) coins = coins + card.coins;
    if (card.type == CarType::kGems) gems += static_cast<int>(card.num);
    if (card.type == CarType::kRole) ++roles;
  }
  // Without this the worker comparison below could pass with no worker at all.
  ASSERT_GE(roles, 2) << "a gold chest holds at least two workers";

  PressBack();
  EXPECT_TRUE(Cached("GameboxLayer")) << "no claim while the cards are dealt";
  Until([&] { return box.Stage() == GameboxLayer::kClaimShown; }, 12);
  Press(*form_, "getbt");
  // This back press follows the claim; the totals and the counts of 1 below show that it credits
  // nothing a second time.
  PressBack();
  Frame();
  EXPECT_FALSE(Cached("GameboxLayer"));
  EXPECT_EQ(MergeGlobalData::GetInstance().GetPlayerCoins().GetShowPrice(), coins.GetShowPrice());
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(workers, roles);
  EXPECT_EQ(heard["MSG_MERGE_GAEMBOX_BACK"], 1);
  EXPECT_EQ(heard["MSG_HIDE_GAME_CHEST"], 1);
  // The message carries the slot given to Open, which tells the scene which chest to remove.
  EXPECT_EQ(lastInt["MSG_HIDE_GAME_CHEST"], 1);
  EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::MAIN);
  EXPECT_EQ(resumes, 1);
}

TEST_F(ChestReward, AFullBoardLosesTheWorkerCardsOnly) {
  Begin([](GameFrameWork::UserFileData& save) {
    save.SetStringForKey("id_3_0", "11*3-11*4-11*3-11*4,11*3-11*4-11*3-11*4,11*3-11*4-0*0-0*0");
  });
  GameboxLayer& box = Open(2);
  // Losing the worker still leaves two: the least silver chest has coins, a worker and gems.
  ASSERT_GE(box.Cards().size(), 2u);
  for (const CarType& card : box.Cards()) EXPECT_NE(card.type, CarType::kRole);
}

}  // namespace
}  // namespace screens_test
