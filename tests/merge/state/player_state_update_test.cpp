// The player state in time: the boost and the offers counting down, the click gate, restored
// and bought products, the reminders set at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/messenger.h"
#include "merge/state/merge_msg.h"
#include "merge/state/reminders.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/recording_plugin.h"
#include "player_state_fixture.h"

namespace merge_test {
namespace {

using namespace GameProject;
using GameFrameWork::MsgCallback;
using GameFrameWork::UserFileData;
namespace Messenger = GameFrameWork::Messenger;
using IAP = MergeDef::IAP_ITEM_ID;

// A test starts the state, calls Listen and then drives frames. heard_ gathers names in the order
// of broadcast, so comparing it checks both order and number.
class PlayerStateInTime : public PlayerStateTest {
 protected:
  // Records the names of these messages as they are broadcast.
  void Listen(std::initializer_list<const GameFrameWork::Message<>*> messages) {
    for (const GameFrameWork::Message<>* message : messages) {
      const std::string name(message->name);
      Messenger::AddListener(*message, MsgCallback<>([this, name] { heard_.push_back(name); }));
    }
  }
  void Frames(MergeGlobalData& state, float seconds, float step = 0.1f) {
    // Stopping half a step early absorbs the rounding of repeated float additions: 4.9 seconds in
    // steps of 0.1 give 49 updates, not a stray fiftieth.
    for (float t = 0; t < seconds - step / 2; t += step) state.Update(step);
  }
  std::vector<std::string> heard_;
};

const std::vector<std::string> kBoostEnds = {"MSG_REFRESH_BONUS_TO_OUTPUT",
                                             "MSG_BONUS_CANCEL_TYPE_1"};

void StartBoost(MergeGlobalData& state) {
  // Passing a row id sets that row directly, in place of the step that "null" asks for.
  // ASSERT_TRUE needs a void function and on failure leaves only this helper.
  ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_1, "1001"));
  state.SetVideoBonus();
}

TEST_F(PlayerStateInTime, ABoostRunsTwoMinutesOfPlay) {
  MergeGlobalData& state = Start();
  Listen({&MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT, &MergeMsg::MSG_BONUS_CANCEL_TYPE_1});
  StartBoost(state);
  Frames(state, 25.5f);
  // 120 - 25.5 is 94.5, but 95 is left because only whole seconds are taken off. The extra half
  // second keeps the check away from the moment a second ends.
  EXPECT_EQ(state.VideoBonusResTime, 95);
  EXPECT_EQ(state.GetVideoBonusTimeStr(), "1:35");
  Frames(state, 95.5f);
  EXPECT_EQ(state.VideoBonusResTime, 0);
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_1), "1044");
  EXPECT_EQ(state.GetVideoBonusTimeStr(), "0:00");
  // The 121 seconds of play run one past the end, so this also shows that the end is announced
  // once and not on later frames.
  EXPECT_EQ(heard_, kBoostEnds);
}

TEST_F(PlayerStateInTime, TimeAwayShortensTheBoost) {
  MergeGlobalData& state = Start();
  Listen({&MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT, &MergeMsg::MSG_BONUS_CANCEL_TYPE_1});
  StartBoost(state);
  state.ResumeCheck(55);
  EXPECT_EQ(state.VideoBonusResTime, 65);
  EXPECT_EQ(state.GetVideoBonusTimeStr(), "1:05");
  EXPECT_TRUE(heard_.empty());
  state.ResumeCheck(200);
  // 200 seconds away are more than the 65 left, so the countdown stops at 0 rather than going
  // negative, and the boost ends as it does in play.
  EXPECT_EQ(state.VideoBonusResTime, 0);
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_1), "1044");
  state.ResumeCheck(200);  // nothing is running any more
  EXPECT_EQ(heard_, kBoostEnds);
}

TEST_F(PlayerStateInTime, ABoostDoesNotSurviveARestart) {
  StartBoost(Start());
  MergeGlobalData& state = Restart();
  Listen({&MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT, &MergeMsg::MSG_BONUS_CANCEL_TYPE_1});
  EXPECT_EQ(state.VideoBonusResTime, 0);
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_1), "1044");
  EXPECT_EQ(state.GetVideoBonus(), 0);
  Frames(state, 2);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(PlayerStateInTime, TheStarterOfferRunsADayAcrossRestarts) {
  // The start lies exactly one day, 86400 seconds, before the usual clock. The time left is 86400
  // - (now - start), so an hour in leaves 82800.
  const int start = static_cast<int>(kMonday10am) - 86400;
  const auto offered = [&](UserFileData& s) {
    s.SetIntForKey("id_21", 1);
    s.SetIntForKey("id_23", start);
  };
  struct Case {
    const char* name;
    double now;
    int left;
    int state;
  };
  // In the last row the start lies in the future, and the sum would give 86410 seconds, more than
  // a full day; the offer is ended instead.
  const Case cases[] = {
      {"a day later it is over", kMonday10am, 0, 2},
      {"a second before, one second is left", kMonday10am - 1, 1, 1},
      {"an hour in", start + 3600.0, 82800, 1},
      {"the clock set back more than a day", start - 10.0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.set_wall_clock(c.now);
    // Init works out the time left, so the clock is set first. The saved values are written again
    // for each case, since an earlier one may have left state 2.
    MergeGlobalData& state = Restart(offered);
    EXPECT_EQ(state.StartPackResTime, c.left);
    EXPECT_EQ(Store().GetIntForKey("id_21", 0), c.state);
  }

  world_.set_wall_clock(kMonday10am - 1);
  MergeGlobalData& state = Restart(offered);
  Listen({&MergeMsg::MSG_HIDE_STARTER_PACK, &MergeMsg::MSG_HIDE_ADVANCE_PACK});
  EXPECT_EQ(state.GetPurchasePackTimeStr(1), "00:00:01");
  Frames(state, 1.5f);
  EXPECT_EQ(state.StartPackResTime, 0);
  EXPECT_EQ(Store().GetIntForKey("id_21", 0), 2);
  EXPECT_EQ(heard_, std::vector<std::string>{"MSG_HIDE_STARTER_PACK"});
}

TEST_F(PlayerStateInTime, TheStarterOfferBeginsAtTheLastSeenTime) {
  MergeGlobalData& state = Start([](UserFileData& s) { s.SetIntForKey("id_12", 1704100000); });
  // The level-up screen at player level 10 offers the pack, then starts its countdown.
  Store().SetIntForKey("id_21", 1);
  state.CheckPurchasePack(2);  // the advance pack is not offered: nothing
  EXPECT_EQ(state.StartPackResTime, 0);
  state.CheckPurchasePack(1);
  EXPECT_EQ(state.StartPackResTime, 86400);
  // The stored start is the last seen time, 3200 seconds before the clock, while the time left
  // still begins at the full 86400.
  EXPECT_EQ(Store().GetIntForKey("id_23", 0), 1704100000);
  EXPECT_EQ(state.GetPurchasePackTimeStr(1), "24:00:00");
  // 3725 = 1 x 3600 + 2 x 60 + 5. Pack 3 gets zeros even while the starter pack has time left.
  state.StartPackResTime = 3725;
  EXPECT_EQ(state.GetPurchasePackTimeStr(1), "01:02:05");
  EXPECT_EQ(state.GetPurchasePackTimeStr(3), "00:00:00");
}

TEST_F(PlayerStateInTime, TheClickGateOpensAfterFiveSecondsOrAtOnce) {
  MergeGlobalData& state = Start();
  state.DelayUnlockCanClick(0);
  EXPECT_FALSE(state.CanClick);
  Frames(state, 4.9f);
  EXPECT_FALSE(state.CanClick);
  // 49 and 2 frames make 5.1 seconds, just past the limit; -1 then marks the timer as not running.
  Frames(state, 0.2f);
  EXPECT_TRUE(state.CanClick);
  EXPECT_EQ(state._CheckCanClickTime, -1);

  state.DelayUnlockCanClick(0);
  // 0 closes the gate and arms the timer; -1 opens it at once, without waiting for a frame.
  state.DelayUnlockCanClick(-1);
  EXPECT_TRUE(state.CanClick);
  // A gate closed by hand has no fail-safe.
  state.CanClick = false;
  Frames(state, 10);
  EXPECT_FALSE(state.CanClick);
}

TEST_F(PlayerStateInTime, RestoredProductsAreAppliedOneAFrame) {
  MergeGlobalData& state = Start();
  Listen({&MergeMsg::MSG_MOBILIZE_FOREVER, &MergeMsg::MSG_HIDE_ADVANCE_PACK,
          &MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT});
  StartBoost(state);
  state.PushIapRestoreItem(IAP::IAP_NOADS);
  state.PushIapRestoreItem(IAP::IAP_MOBILIZE_FOREVER);
  state.PushIapRestoreItem(IAP::IAP_MOBILIZE_FOREVER);  // owned by then: only stops the boost
  state.PushIapRestoreItem(IAP::IAP_ADVANCED_700_1500);
  state.PushIapRestoreItem(IAP::IAP_250);  // nothing to restore
  EXPECT_EQ(state.CurIapRestoreItem(), IAP::IAP_NOADS);

  // A step of 0 lets no play time pass, so what stops the boost below is the product taken from
  // the queue and not the countdown.
  state.Update(0);
  EXPECT_EQ(Store().GetIntForKey("id_19", 0), 2);
  EXPECT_GT(state.VideoBonusResTime, 0);
  state.Update(0);
  EXPECT_TRUE(Store().GetBoolForKey("id_20", false));
  EXPECT_EQ(state.VideoBonusResTime, 0);
  EXPECT_EQ(heard_,
            (std::vector<std::string>{"MSG_MOBILIZE_FOREVER", "MSG_REFRESH_BONUS_TO_OUTPUT"}));
  heard_.clear();
  // The countdown is started again so that the repeated product has something to stop.
  state.SetVideoBonus();
  state.Update(0);
  EXPECT_EQ(state.VideoBonusResTime, 0);
  EXPECT_TRUE(heard_.empty());
  state.Update(0);
  EXPECT_EQ(Store().GetIntForKey("id_22", 0), 2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"MSG_MOBILIZE_FOREVER", "MSG_HIDE_ADVANCE_PACK",
                                              "MSG_REFRESH_BONUS_TO_OUTPUT"}));
  // The first of these frames drops the product with nothing to restore and the second meets an
  // empty queue; neither sends a message.
  state.Update(0);
  state.Update(0);
  EXPECT_EQ(state.CurIapRestoreItem(), IAP::NONE);
  EXPECT_EQ(heard_.size(), 3u);
}

// Two purchases reported before any screen grants them both wait, across a restart; each
// screen takes what it sells, and each product is granted once.
TEST_F(PlayerStateInTime, BoughtProductsWaitUntilASellingScreenTakesThem) {
  MergeGlobalData& state = Start();
  state.PushIapSuccessItem(IAP::IAP_NEWPLAYER_400_1500);
  state.PushIapSuccessItem(IAP::IAP_700);
  state.PushIapSuccessItem(IAP::NONE);  // a store id the game does not know
  EXPECT_EQ(state.CurIapSuccessItem(), IAP::IAP_NEWPLAYER_400_1500);

  MergeGlobalData& later = Restart();
  EXPECT_EQ(later.CurIapSuccessItem(), IAP::IAP_NEWPLAYER_400_1500);
  const IAP gemPacks[] = {IAP::IAP_250, IAP::IAP_400, IAP::IAP_700, IAP::IAP_1500, IAP::IAP_3300};
  // The 700 pack is taken from behind the starter pack, so a screen is not held up by products it
  // does not sell, and the front of the queue stays put.
  EXPECT_EQ(later.TakeIapSuccessItem(gemPacks), IAP::IAP_700);
  EXPECT_EQ(later.TakeIapSuccessItem(gemPacks), IAP::NONE);
  EXPECT_EQ(later.CurIapSuccessItem(), IAP::IAP_NEWPLAYER_400_1500);

  MergeGlobalData& again = Restart();
  EXPECT_TRUE(again.TakeIapSuccessItem(IAP::IAP_NEWPLAYER_400_1500));
  EXPECT_FALSE(again.TakeIapSuccessItem(IAP::IAP_NEWPLAYER_400_1500));
  // Taking is saved as well: after another restart the granted product does not come back.
  EXPECT_EQ(Restart().CurIapSuccessItem(), IAP::NONE);
}

TEST(Reminders, FallAtFixedTimesOfDay) {
  struct Case {
    int hour, minute;
    std::vector<std::vector<int>> expected;  // id, days, hours, minutes
  };
  // The fields are offsets to add, not clock times, so minutes may reach 60 or more: 1:00 plus 10
  // hours 61 minutes is 12:01. Reminder 1001 falls at 12:01 and 1002 at 18:01 in all four cases. A
  // delay that would land at night can give way to id 1010: 18:05 plus 6 hours is 0:05, so it
  // becomes 13 hours 55 minutes, which is 8:00.
  const Case cases[] = {
      {23,
       30,
       {{1001, 0, 12, 31},
        {1002, 0, 18, 31},
        {1010, 0, 8, 30},
        {1010, 0, 8, 30},
        {1010, 0, 8, 30},
        {1011, 1, 8, 30}}},
      {10,
       15,
       {{1001, 0, 1, 46},
        {1002, 0, 7, 46},
        {1003, 0, 2, 0},
        {1004, 0, 6, 0},
        {1005, 0, 12, 0},
        {1006, 0, 24, 0}}},
      {1,
       0,
       {{1001, 0, 10, 61},
        {1002, 0, 16, 61},
        {1010, 0, 7, 60},
        {1010, 0, 7, 60},
        {1005, 0, 12, 0},
        {1011, 1, 30, 60}}},
      {18,
       5,
       {{1001, 0, 17, 56},
        {1002, 0, 23, 56},
        {1003, 0, 2, 0},
        {1010, 0, 13, 55},
        {1010, 0, 13, 55},
        {1006, 0, 24, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    std::vector<std::vector<int>> got;
    for (const Reminder& r : ReminderSchedule(c.hour, c.minute)) {
      got.push_back({r.id, r.day, r.hour, r.minute});
      EXPECT_EQ(r.textId, r.id <= 1002 ? "push_notifytion_1" : "push_notifytion_2");
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(PlayerStateInTime, StartUpSetsTheRemindersAndCountsTheDays) {
  QuillonGame::Tools::test_support::RecordingPlugin plugin;
  QuillonGame::Tools::PluginBridge bridge(&plugin);
  world_.set_wall_clock(kMonday10am + 13.5 * 3600);  // 23:30
  MergeGlobalData& state = Start(
      [](UserFileData& s) { s.SetIntForKey("id_27", static_cast<int>(kMonday10am) - 86400 * 3); });
  // Three days and 13.5 hours have passed, and the part day is not counted.
  EXPECT_EQ(state.GameDay, 3);
  std::vector<std::string> calls;
  // Other calls made at start-up are left out, so the indices below match the 23:30 row of the
  // schedule: 1001 first and 1011 last.
  for (const auto& call : plugin.calls) {
    if (call.method == "startNotification") {
      calls.push_back(QuillonGame::Tools::DescribeCall(call.method, call.args));
    }
  }
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_NE(calls[0].find("1001"), std::string::npos);
  EXPECT_NE(calls[0].find("Orebright"), std::string::npos);
  EXPECT_NE(calls[0].find("Lunch break?"), std::string::npos);
  EXPECT_NE(calls[5].find("1011"), std::string::npos);
  EXPECT_NE(calls[5].find("Gold waits"), std::string::npos);
}

}  // namespace
}  // namespace merge_test
