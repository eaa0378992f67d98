/*
 * Checks the main HUD as a player would see it: counters, level bar, flying rewards, tutorial
 * gates, boost caption, pack offers, chest dialog and back key. Most tests open the HUD on chosen
 * saved values, broadcast the message that the game would send, step time and read the labels.
 * Balances are saved before a count-up message is sent, because the animation only catches up with
 * the save. Several tests sample the label frame by frame, so step sizes and durations matter as
 * much as the end values.
 */
#include "screens/game_main_layer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/messenger.h"
#include "framework/msg_callback.h"
#include "framework/ui_manager.h"
#include "hud_fixture.h"
#include "merge/state/merge_msg.h"
#include "screens/ask_chest_open_layer.h"

namespace screens_test {
namespace {

using GameProject::LevelUpInfo;
using GameProject::MergeCoin;
using GameProject::GameDef::MergeItemType;
namespace Messenger = GameFrameWork::Messenger;
namespace MergeMsg = GameProject::MergeMsg;

// Formats an amount with the same routine as the player's balance, so that labels can be compared
// as text without repeating the format rules.
std::string Coins(double amount) { return MergeCoin(amount).GetShowPrice(); }

TEST_F(Hud, ShowsTheSavedPlayerAtStart) {
  Open([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_2_0", 7);
    save.SetDoubleForKey("id_4_0", 25);
    save.SetIntForKey("id_10", 42);
  });
  // The coins are changed after the HUD has opened, so the refresh message is needed to bring them
  // to the label.
  MergeGlobalData::GetInstance().SavePlayerCoins(MergeCoin(12500.0));
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
  EXPECT_EQ(TextOf("coinNum"), "12.5A");
  EXPECT_EQ(TextOf("diamondNum"), "42");
  EXPECT_EQ(TextOf("lvstr"), "LV 7");
  // 25 saved experience fills a quarter of the bar, so the need at level 7 is 100.
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  EXPECT_EQ(TextOf("videobonustimestr"), "Boost");
  // The login event is looked for after a little over five seconds, and it must be the only event
  // sent by then.
  StepFor(5.1f);
  EXPECT_EQ(events, std::vector<std::string>{"gga_game_login"});
}

// Mined coins are credited at once; a count-up running on the label hides them until it ends
// on the saved balance.
TEST_F(Hud, MinedCoinsAreSavedAtOnceAndShowWhenACountUpEnds) {
  Open();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.SavePlayerCoins(MergeCoin(100.0));
  // Mining adds to the saved balance itself: 100 and 25 give 125 in the save and, with no count-up
  // running, on the label too.
  Messenger::Broadcast(MergeMsg::MSG_WORK_EARN_COINS, 25.0);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), Coins(125));
  EXPECT_EQ(TextOf("coinNum"), Coins(125));

  // A chest gave 1,000 coins, already saved.
  state.SavePlayerCoins(MergeCoin(1125.0));
  // The arguments are the balance before the reward, the coins gained and the gems gained. The
  // count-up runs from 125 towards 1125, which the line above has already saved.
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK, MergeCoin(125.0),
                       MergeCoin(1000.0), 0);
  EXPECT_TRUE(Anim().IfShowNumAnim);
  StepFor(0.5f);
  // Taken mid-animation. The 40 coins mined next must reach the save, giving 1165, but leave this
  // text as it is.
  const std::string rolling = TextOf("coinNum");
  Messenger::Broadcast(MergeMsg::MSG_WORK_EARN_COINS, 40.0);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), Coins(1165));
  EXPECT_EQ(TextOf("coinNum"), rolling);

  std::vector<std::string> shown;
  // Records each change of the label until the count-up ends. The limit of 150 frames keeps a
  // stuck animation from looping without end.
  for (int frame = 0; frame < 150 && Anim().IfShowNumAnim; ++frame) {
    Step();
    if (shown.empty() || shown.back() != TextOf("coinNum")) shown.push_back(TextOf("coinNum"));
  }
  EXPECT_FALSE(Anim().IfShowNumAnim);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), Coins(1165));
  // The final balance may appear only as the last text. Showing it earlier would mean that the
  // mined coins had broken into the count-up.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_NE(shown[i], Coins(1165));

  // With the animation over, mined coins go straight to the label again: 1165 and 5 give 1170.
  Messenger::Broadcast(MergeMsg::MSG_WORK_EARN_COINS, 5.0);
  EXPECT_EQ(TextOf("coinNum"), Coins(1170));
}

TEST_F(Hud, OutputFollowsWorkersAndNeverGoesBelowZero) {
  Open();
  const double one =
      MergeGlobalData::GetInstance().GetItemBonusOutPut(0, GameProject::GameDef::LV_3);
  // A worker without output would make the sums below pass without showing anything.
  ASSERT_GT(one, 0);
  Messenger::Broadcast(MergeMsg::MSG_GAMECOLLECT_OUTPUT, 1.0);
  EXPECT_EQ(TextOf("outputNum"), Coins(1));
  Messenger::Broadcast(MergeMsg::MSG_DRAG_ITEMTOWORK, GameProject::GameDef::LV_3, 4);
  EXPECT_DOUBLE_EQ(hud().CurOutPut(), 1 + one);
  EXPECT_EQ(TextOf("outputNum"), Coins(1 + one));
  Messenger::Broadcast(MergeMsg::MSG_SUB_OUTPUT, GameProject::GameDef::LV_3);
  // The first removal leaves 1. The second would take the output down to 1 - one, and the HUD must
  // hold it at 0.
  Messenger::Broadcast(MergeMsg::MSG_SUB_OUTPUT, GameProject::GameDef::LV_3);
  EXPECT_EQ(hud().CurOutPut(), 0);
  EXPECT_EQ(TextOf("outputNum"), Coins(0));
}

TEST_F(Hud, GemCountUpRisesInWholeStepsAndEndsOnTheSum) {
  // The saved 30 already includes the gain, so the count starts at 30 - 25 = 5. A tenth of 25 in
  // whole gems is 2, which gives 7, 9 and so on up to 23 after nine steps. The tenth shows the
  // saved 30, not 25, so the remainder lost to whole steps is made up at the end.
  Open([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_10", 30); });
  // 25 gems added to 5, already saved: 10 steps of 2, the last showing 30.
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK, MergeCoin(0.0),
                       MergeCoin(0.0), 25);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    // Keeps a text only when it differs from the one before, so the list doesn't depend on how
    // many frames a step lasts.
    if (shown.empty() || shown.back() != TextOf("diamondNum"))
      shown.push_back(TextOf("diamondNum"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"30", "7", "9", "11", "13", "15", "17", "19", "21",
                                             "23", "30"}));
}

TEST_F(Hud, RewardsFlyIntoTheirCounters) {
  // Gems asked for and icons expected: a fraction still gets an icon, as 2.5 gives 3; zero gives
  // none; and 14 is held to 10.
  struct FlightCase {
    const char* name;
    float gems;
    int flying;
  };
  const FlightCase cases[] = {
      {"two and a half gems fly three", 2.5f, 3},
      {"no gems fly none", 0, 0},
      {"many gems fly ten", 14, 10},
  };
  Open();
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    sounds.clear();
    Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_DAIMOND, engine::Vec3(0, 0, 0), c.gems);
    EXPECT_EQ(Flying("daimond_store_preb"), c.flying);
    // The slowest gem lands after 2 x (0.2 + 0.01 x 50) s.
    StepFor(1.45f);
    EXPECT_EQ(Flying("daimond_store_preb"), 0);
    // One sound per landed gem, so none are expected when none fly.
    EXPECT_EQ(sounds, std::vector<std::string>(c.flying, "audio_ui_collecting diamonds_01"));
  }

  sounds.clear();
  Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_GETCOIN_AINM, engine::Vec3(100, -300, 0));
  EXPECT_EQ(Flying("coin_preb"), 20);
  EXPECT_EQ(Anim().Coins().size(), 20u);
  // No coin may land within the first 0.3 s.
  StepFor(0.3f);
  EXPECT_EQ(Flying("coin_preb"), 20);
  // The slowest coin lands after 2.5 x (0.2 + 0.01 x 30) s, and the counter pops back to size.
  StepFor(1.3f);
  EXPECT_EQ(Flying("coin_preb"), 0);
  EXPECT_EQ(sounds, std::vector<std::string>(20, "audio_ui_collecting gold coins_01"));
  // The slowest coin needs 1.25 s of the 1.6 s stepped so far. The rest covers the pop of the icon
  // and the number, which must end at normal size.
  EXPECT_NEAR(Child("coinicon").local_scale().x, 1, 1e-4);
  EXPECT_NEAR(Child("coinNum").local_scale().x, 1, 1e-4);
}

// This message flies up to 20 icons where the chest's gem message stops at 10. 1500 saved less
// 1000 gained starts the count at 500, and steps of 100 make 600 the first text after it.
TEST_F(Hud, ManyGemsFlyTwentyAndCountUpInTenSteps) {
  Open([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_10", 1500); });
  Messenger::Broadcast(MergeMsg::MSG_GETMUCH_DIAMOND_ANIM_MAIN, engine::Vec3(0, 200, 0), 1000);
  EXPECT_EQ(Flying("daimond_store_preb"), 20);
  StepFor(0.2f);
  EXPECT_EQ(TextOf("diamondNum"), "600");
  StepFor(2);
  EXPECT_EQ(TextOf("diamondNum"), "1500");
  EXPECT_EQ(Flying("daimond_store_preb"), 0);
}

// The bar moves at one full bar a second: up to full, the new level, then on from empty.
TEST_F(Hud, LevelBarFillsAcrossALevelUp) {
  Open([](GameFrameWork::UserFileData& save) { save.SetDoubleForKey("id_4_0", 50); });
  ASSERT_FLOAT_EQ(Fill(), 0.5f);
  // 50 and 80 make 130 of the 100 needed: the bar runs from 0.5 to full, the level changes, and 30
  // of the next 100 remain. The way is 0.5 + 0.3, so it takes 0.8 s.
  LevelUpInfo info{.ifLevelUp = true,
                   .curLevel = 2,
                   .curExp = 50,
                   .curUpNeedExp = 100,
                   .addExp = 80,
                   .nextUpNeedExp = 100};
  Messenger::Broadcast(MergeMsg::MSG_EXP_UP, info);
  // At 0.25 s the bar is still on its way to full, so the old level has to stay on the label.
  StepFor(0.25f);
  EXPECT_GT(Fill(), 0.5f);
  EXPECT_EQ(TextOf("lvstr"), "LV 1");
  // At 0.55 s it has passed full and begun again from empty, now with the new level.
  StepFor(0.3f);
  EXPECT_EQ(TextOf("lvstr"), "LV 2");
  EXPECT_LT(Fill(), 0.3f);
  // 0.95 s in all is past the 0.8 s needed, so the bar rests on the remainder.
  StepFor(0.4f);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);

  // A gain without a level-up tweens on to the new share.
  Messenger::Broadcast(MergeMsg::MSG_EXP_UP,
                       LevelUpInfo{.curLevel = 2, .curExp = 30, .curUpNeedExp = 100, .addExp = 40});
  // 30 and 40 of the 100 needed give 0.7.
  StepFor(1);
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
}

// At the top level nothing more is needed: the bar is full, whatever the gain reports.
TEST_F(Hud, LevelBarIsFullAtTheTopLevel) {
  // The saved 30 would give a partly filled bar at a lower level. At level 100 it must be ignored.
  Open([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_2_0", 100);
    save.SetDoubleForKey("id_4_0", 30);
  });
  EXPECT_EQ(TextOf("lvstr"), "LV 100");
  EXPECT_FLOAT_EQ(Fill(), 1);
  // A merge at the top level gains nothing: all its figures are 0.
  Messenger::Broadcast(MergeMsg::MSG_EXP_UP,
                       MergeGlobalData::GetInstance().PlayerLevelUp(GameProject::GameDef::LV_5, 0));
  // The gain reports 0 of 0 needed, which gives no usable share. The bar must stay full and not
  // drop to empty.
  StepFor(1.1f);
  EXPECT_FLOAT_EQ(Fill(), 1);

  // Reaching the top level ends on a full bar too.
  Messenger::Broadcast(MergeMsg::MSG_EXP_UP, LevelUpInfo{.ifLevelUp = true,
                                                         .curLevel = 100,
                                                         .curExp = 90,
                                                         .curUpNeedExp = 100,
                                                         .addExp = 40,
                                                         .nextUpNeedExp = 0});
  // 90 and 40 pass the 100 needed, but nextUpNeedExp is 0, so there is nothing to measure the 30
  // left over against. The wait is long enough for a wrong second run from empty to show.
  StepFor(1.2f);
  EXPECT_FLOAT_EQ(Fill(), 1);
}

// One press of one button in a given state, with the form, guide messages and pause that must
// follow. The cases sit at the edges of the tutorial steps where a button changes its behaviour.
struct GateCase {
  const char* name;
  const char* button;
  int step;  // 50: the tutorial is over
  bool boostRuns;
  const char* opens;  // the form shown after the press, or nullptr
  int guide2;         // step sent with MSG_GUIDE_2, 0 for none
  int guide6;         // step sent with MSG_GUIDE_6, 0 for none
  bool pauses;        // scene control paused
};

// All cases share one HUD, so each has to set the whole state it depends on and clear what the one
// before left behind.
TEST_F(Hud, TutorialGatesDecideWhatAPressDoes) {
  const GateCase cases[] = {
      {"settings wait at 16", "setbt", 16, false, nullptr, 0, 0, false},
      {"settings open at 11", "setbt", 11, false, "SetLayer", 0, 0, false},
      {"settings open after", "setbt", 50, false, "SetLayer", 0, 0, false},
      {"boost waits at 25", "videobonus", 25, false, nullptr, 0, 0, false},
      {"boost leads on at 22", "videobonus", 22, false, "BoostLayer", 23, 0, false},
      {"a running boost leads on only", "videobonus", 22, true, nullptr, 23, 0, false},
      {"a running boost is not offered", "videobonus", 50, true, nullptr, 0, 0, false},
      {"boost opens after", "videobonus", 50, false, "BoostLayer", 0, 0, false},
      {"camera leads on at 16", "fixscenebt", 16, false, nullptr, 0, 17, false},
      {"gem store waits before 19", "add", 18, false, nullptr, 0, 0, false},
      {"gem store opens at 19", "add", 19, false, "StoreLayer", 0, 0, true},
      {"gem store waits at 22", "add", 22, false, nullptr, 0, 0, false},
      {"gem store opens after", "add", 50, false, "StoreLayer", 0, 0, true},
  };
  Open();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  int guide2 = 0;
  int guide6 = 0;
  int cameraResets = 0;
  // These callbacks write to locals, so they are removed at the end of the test. Expectations in
  // the loop don't abort, which lets the removal run after a failed case.
  GameFrameWork::MsgCallback<int> on2([&guide2](int step) { guide2 = step; });
  GameFrameWork::MsgCallback<int> on6([&guide6](int step) { guide6 = step; });
  GameFrameWork::MsgCallback<> onReset([&cameraResets] { ++cameraResets; });
  Messenger::AddListener(MergeMsg::MSG_GUIDE_2, on2);
  Messenger::AddListener(MergeMsg::MSG_GUIDE_6, on6);
  Messenger::AddListener(MergeMsg::MSG_RESET_SCENE_CAMERA, onReset);
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store().SetIntForKey("id_14", c.step);
    // The saved step and the running flag are separate, so both are set. Here the tutorial counts
    // as running up to and including step 25.
    state.IfNewPlayerGuide = c.step <= 25;
    state.VideoBonusResTime = c.boostRuns ? 60 : 0;
    guide2 = guide6 = cameraResets = pauses = 0;
    sounds.clear();
    Press(c.button);
    for (const char* form : kStandInForms) {
      EXPECT_EQ(Shown(form), c.opens != nullptr && std::string(c.opens) == form) << form;
      // Closing and clearing the cache makes the next case start with no form open or remembered.
      GameFrameWork::UIManager::GetInstance().CloseUIFormsAndClearCatch(form);
    }
    EXPECT_EQ(guide2, c.guide2);
    EXPECT_EQ(guide6, c.guide6);
    EXPECT_EQ(pauses, c.pauses ? 1 : 0);
    // A press sounds when it opens a form or sends MSG_GUIDE_6. MSG_GUIDE_2 alone doesn't count: a
    // running boost at step 22 sends 23 but stays silent.
    const bool acts = c.opens != nullptr || c.guide6 != 0;
    EXPECT_EQ(sounds.size(), acts ? 1u : 0u);
    // The camera button resets the camera whether or not it leads the tutorial on.
    EXPECT_EQ(cameraResets, std::string(c.button) == "fixscenebt" ? 1 : 0);
  }
  Messenger::RemoveListener(MergeMsg::MSG_GUIDE_2, on2);
  Messenger::RemoveListener(MergeMsg::MSG_GUIDE_6, on6);
  Messenger::RemoveListener(MergeMsg::MSG_RESET_SCENE_CAMERA, onReset);
}

TEST_F(Hud, TheTutorialBringsTheButtonsBackOneGroupAtATime) {
  // At step 12 the settings button is already back, while the camera, boost and remove buttons
  // still wait for their messages.
  Open([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", 12); });
  const auto shown = [this](const char* name) { return Child(name).active_self(); };
  EXPECT_TRUE(shown("setbt"));
  EXPECT_FALSE(shown("fixscenebt"));
  EXPECT_FALSE(shown("videobonus"));
  EXPECT_FALSE(shown("removebt"));

  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 2);
  EXPECT_TRUE(shown("fixscenebt"));
  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 4);
  EXPECT_TRUE(shown("videobonus"));
  EXPECT_FALSE(shown("removebt"));
  // The remove button comes with a stand-in that paints above the tutorial's mask.
  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 5);
  EXPECT_TRUE(shown("removebt"));
  engine::Node& temp = Child("_removeTmpBt");
  EXPECT_EQ(temp.parent(), Child("removebt").parent());
  EXPECT_EQ(temp.local_position(), Child("removebt").local_position());
  Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 6);
  Step();
  EXPECT_FALSE(Has("_removeTmpBt"));
}

TEST_F(Hud, TheBoostCaptionCountsDownAndReturnsWhenItEnds) {
  Open();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  // The boost is started in the state first. The message then tells the HUD to switch its caption
  // to the time left.
  state.SetVideoBonus();
  Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_1);
  EXPECT_EQ(TextOf("videobonustimestr"), "2:00");
  EXPECT_EQ(Child("videobonustimestr").GetComponent<engine::Text>()->font_size, 30);
  // Advances the player state and the HUD together at 60 steps a second. Stepping only one would
  // let the time left and its caption drift apart.
  const auto play = [this, &state](float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      state.Update(1.0f / 60);
      Step();
    }
  };
  play(65);
  // The comparison below is only meaningful while the boost still runs, so the test stops here if
  // it has ended.
  ASSERT_GT(state.VideoBonusResTime, 0);
  EXPECT_EQ(TextOf("videobonustimestr"), state.GetVideoBonusTimeStr());
  EXPECT_NE(TextOf("videobonustimestr"), "2:00");
  while (state.VideoBonusResTime > 0) play(1);
  // A little over a second more gives the caption time to notice the end and return to its usual
  // text.
  play(1.1f);
  EXPECT_EQ(TextOf("videobonustimestr"), "Boost");

  // The permanent boost stops the countdown for good.
  Store().SetBoolForKey("id_20", true);
  Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
  EXPECT_EQ(TextOf("videobonustimestr"), "Forever");
}

TEST_F(Hud, PackOffersShowBadgesAndPauseTheSceneWhenPressed) {
  Open([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_2_0", 20);
    save.SetIntForKey("id_22", 1);
    save.SetIntForKey("id_24", static_cast<int>(merge_test::kMonday10am));
  });
  // Without a starter offer the advance offer takes the first place.
  engine::Node& second = Child("pack2bt");
  EXPECT_TRUE(second.active_self());
  EXPECT_FALSE(Child("pack1bt").active_self());
  // With the starter button hidden, the second button moves into its place and leaves no gap.
  EXPECT_EQ(second.local_position(), Child("pack1bt").local_position());
  // 3723 s is 1 x 3600 + 2 x 60 + 3, which reads 01:02:03.
  MergeGlobalData::GetInstance().AdvancePackResTime = 3723;
  Step();
  EXPECT_EQ(GameFrameWork::SceneNodeHelper::FindTheChildNode(second, "timeStr")
                ->GetComponent<engine::Text>()
                ->text,
            "01:02:03");

  Press("pack2bt");
  EXPECT_TRUE(Shown("AdvancePackLayer"));
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_button_01"});
  // The message alone takes the badge away, with no change to the saved values.
  Messenger::Broadcast(MergeMsg::MSG_HIDE_ADVANCE_PACK);
  EXPECT_FALSE(second.active_self());

  Messenger::Broadcast(MergeMsg::MSG_SHOW_STARTER_PACK);
  EXPECT_TRUE(Child("pack1bt").active_self());
  Press("pack1bt");
  EXPECT_TRUE(Shown("StarterPackLayer"));
  // The count runs on from the first offer, so 2 means one pause for each press.
  EXPECT_EQ(pauses, 2);
}

TEST_F(Hud, ATappedChestOpensTheChestDialogWithItsTypeAndSlot) {
  Open();
  GameFrameWork::UIManager& forms = GameFrameWork::UIManager::GetInstance();
  // Looks at the stack of open forms by name, so checking for the dialog doesn't open it.
  const auto onStack = [&forms] {
    const std::vector<std::string> stack = forms.StackNames();
    return std::find(stack.begin(), stack.end(), "AskChestOpenLayer") != stack.end();
  };
  Messenger::Broadcast(MergeMsg::MSG_SHOW_GAME_CHEST, 3, 2);
  ASSERT_TRUE(onStack());
  // Asked for again only to get the node of the dialog that is already open. The type and slot
  // must be those from the message.
  engine::Node* dialog = forms.ShowUIForms("AskChestOpenLayer", "merge_ui_1");
  auto* ask = dialog->GetComponent<GameProject::AskChestOpenLayer>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->ChestType(), 3);
  EXPECT_EQ(ask->LogicIndex(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"gga_button Button=Scene_Gold",
                                              "gga_chest choose=Check_Gold"}));
  // Clears the first dialog away, so that finding it on the stack below proves that the second
  // message opened it.
  forms.CloseUIFormsAndClearCatch("AskChestOpenLayer");

  events.clear();
  // Type 7 opens the same dialog but has no analytics events of its own here.
  Messenger::Broadcast(MergeMsg::MSG_SHOW_GAME_CHEST, 7, 0);
  EXPECT_TRUE(onStack());
  EXPECT_TRUE(events.empty());
}

TEST_F(Hud, BackKeyOpensTheExitDialogAndTheNextClosesIt) {
  Open();
  PressBack();
  EXPECT_TRUE(Shown("ExitLayer"));
  // With the dialog open, the key must belong to the dialog alone. If the HUD also reacted, the
  // form would be opened again and still be shown after the out animation.
  PressBack();
  StepFor(0.3f);
  EXPECT_FALSE(Shown("ExitLayer"));
  // A third press shows that the HUD listens for the key again once the dialog is gone.
  PressBack();
  EXPECT_TRUE(Shown("ExitLayer"));
}

TEST_F(Hud, StartingOverLeavesNoSaveFile) {
  GameProject::GameMainLayer& layer = Open();
  auto& save = GameFrameWork::UserFileData::GetInstance();
  save.SetIntForKey("id_10", 42);
  // The save is written out first and its file checked, so that its absence afterwards is the work
  // of the call below and not of a file that never existed.
  ASSERT_TRUE(save.Flush());
  ASSERT_TRUE(std::filesystem::exists(save.filePath()));
  layer.LevelInfoBtFunc();
  EXPECT_FALSE(std::filesystem::exists(save.filePath()));
}

}  // namespace
}  // namespace screens_test
