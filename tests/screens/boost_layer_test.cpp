/*
 * Drives the boost dialog through its ways to a boost, gems, a watched video and the free tutorial
 * step, and checks that each gives one boost and one close. Open shows the dialog, Listen starts
 * counting the boost messages, and Boosted reads the result from the shared game data. Several
 * tests keep pressing after the deciding press, since a closing dialog has to ignore them. Message
 * counts and the boost itself last for a whole test, so the order of steps inside one matters.
 */
#include "screens/boost_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chest_screens_fixture.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "screens/kit/popup_front.h"
#include "tutorial/circle_mask.h"

namespace screens_test {
namespace {

namespace Msg = GameProject::MergeMsg;

class BoostDialog : public ChestScreens {
 protected:
  // Opens the dialog as the HUD's boost button does, and lets it start.
  engine::Node& Open() {
    engine::Node* form = Show("BoostLayer");
    EXPECT_NE(form, nullptr);
    Frame();
    return *form;
  }
  // Called before the first press, so that the first boost message is counted too.
  void Listen() {
    Count(Msg::MSG_BONUS_UNLOCK_TYPE_1.name);
    Count(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT.name);
    CountWithInt(Msg::MSG_GUIDE_2.name);
  }
  // The time and the level must both be set. The time is matched exactly, so a boost that has
  // begun to run down no longer passes.
  bool Boosted() const {
    return MergeGlobalData::GetInstance().VideoBonusResTime == 120 &&
           MergeGlobalData::GetInstance().GetBonusLeveld(GameProject::GameDef::Bonus_1) == "1001";
  }
  std::string TextOf(engine::Node& form, std::string_view child) {
    return Child(form, child)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(BoostDialog, GemsBuyOneBoostAndTheDialogClosesOnce) {
  struct Case {
    int gems;
    bool boosts;
    int gemsAfter;
  };
  // A purchase is expected to carry id_12 over into id_13. 1234 cannot be confused with the 0 that
  // is read when id_13 is unset.
  Begin([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_12", 1234); });
  Listen();
  // One gem short, then the exact price of 5. The refused case has to come first: the boost, the
  // message counts and the events are not reset between cases, so after a purchase they would no
  // longer read as unboosted.
  for (const Case& c : {Case{4, false, 4}, Case{5, true, 0}}) {
    SCOPED_TRACE(c.gems);
    GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_10", c.gems);
    engine::Node& dialog = Open();
    EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::BOOST);
    EXPECT_EQ(TextOf(dialog, "titleStr"), "Boost");
    Press(dialog, "getbt");
    // With 5 gems the first press buys and starts the close, so this press and those below must do
    // nothing. With 4 gems both presses are refused and closebt is what closes the dialog, leaving
    // nothing for the back press.
    Press(dialog, "getbt");
    Press(dialog, "videobt");
    Press(dialog, "closebt");
    PressBack();
    StepFor(0.5f);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(Boosted(), c.boosts);
    EXPECT_EQ(heard["MSG_BONUS_UNLOCK_TYPE_1"], c.boosts ? 1 : 0);
    EXPECT_EQ(heard["MSG_BONUS_UNLOCK_TYPE_1_EFFECT"], c.boosts ? 1 : 0);
    EXPECT_FALSE(Cached("BoostLayer"));
    EXPECT_EQ(resumes, 1) << "one close";
    EXPECT_EQ(MergeGlobalData::GetInstance().CurLayerIndex, GameProject::GameUIDef::MAIN);
    EXPECT_TRUE(MergeGlobalData::GetInstance().CanClick);
    if (c.boosts) {
      EXPECT_EQ(GameFrameWork::UserFileData::GetInstance().GetIntForKey("id_13", 0), 1234);
      EXPECT_EQ(events, std::vector<std::string>{"gga_boost method=diamond"});
      EXPECT_EQ(properties["Boost_Diamond"], 1);
    } else {
      EXPECT_EQ(sounds.front(), "audio_ui_lack of props_01");
    }
    // Reset by hand, so that the next case again counts a single close.
    resumes = 0;
  }
}

// The video boosts once; a dialog closed while its video runs takes the video with it, so its
// late answer boosts nothing, in this dialog or the next.
TEST_F(BoostDialog, AWatchedVideoBoostsAndAClosedDialogWithdrawsIt) {
  Begin();
  Listen();
  VideoReady(true);
  engine::Node& first = Open();
  Press(first, "videobt");
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::Shop_video_bonus);
  VideoWatched();
  Frame();
  EXPECT_TRUE(Boosted());
  EXPECT_EQ(events,
            (std::vector<std::string>{"gga_video location=boost", "gga_boost method=video"}));
  EXPECT_EQ(properties["Video_Boost"], 1);
  // Gives the dialog time to finish closing, so the next Open starts from no popup.
  StepFor(0.5f);
  ASSERT_FALSE(Cached("BoostLayer"));

  engine::Node& second = Open();
  Press(second, "videobt");
  Press(second, "closebt");
  // The answer arrives after closebt but before any time has passed, while the second dialog is
  // still on its way out.
  VideoWatched();
  StepFor(0.5f);
  engine::Node& third = Open();
  // Nothing is pressed in the third dialog, so if it closed by itself, the answer meant for the
  // second would have reached it.
  StepFor(0.2f);
  EXPECT_TRUE(Cached("BoostLayer")) << "the late answer was taken for a boost";
  // Still the one boost from the first dialog.
  EXPECT_EQ(heard["MSG_BONUS_UNLOCK_TYPE_1"], 1);
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::NONE);
  EXPECT_TRUE(MergeGlobalData::GetInstance().CanClick);
  Press(third, "closebt");
}

TEST_F(BoostDialog, AtTheTutorialStepTheGemButtonIsFreeAndTheOnlyWayOut) {
  Begin([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_14", 22);
    // No gems, so the boost bought below can only have been free.
    save.SetIntForKey("id_10", 0);
  });
  Listen();
  // With a video ready, finding none playing later shows that the button was blocked, not that
  // there was nothing to play.
  VideoReady(true);
  engine::Node& dialog = Open();
  // The hint is not there at once; the hand and the spotlight are looked up only after this wait.
  StepFor(0.6f);
  engine::Node* getbt = Child(dialog, "getbt");
  EXPECT_EQ(TextOf(dialog, "getStr"), "  Free");
  EXPECT_NE(Child(*getbt, "helphand"), nullptr);
  engine::Node* mask = Show("CircleMaskForShop");
  ASSERT_NE(mask, nullptr);
  const auto* circle = mask->GetComponent<GameProject::CircleMask>();
  EXPECT_NEAR(circle->Center().x, 193, 0.5f);
  EXPECT_NEAR(circle->Center().y, -420, 0.5f);
  EXPECT_NEAR(circle->Radius(), 212, 0.5f);

  // All three other ways out are tried, and the dialog must outlast them.
  Press(dialog, "videobt");
  Press(dialog, "closebt");
  PressBack();
  StepFor(0.5f);
  EXPECT_TRUE(Cached("BoostLayer"));
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::NONE);

  Press(dialog, "getbt");
  StepFor(0.5f);
  EXPECT_FALSE(Cached("BoostLayer"));
  EXPECT_FALSE(Cached("CircleMaskForShop"));
  EXPECT_TRUE(Boosted());
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(lastInt["MSG_GUIDE_2"], 24);
}

// A press before the hint is built ends the step: the hint is then never built, and no
// spotlight is left behind over the board.
TEST_F(BoostDialog, APressBeforeTheHintLeavesNoSpotlight) {
  Begin([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", 22); });
  engine::Node& dialog = Open();
  // Open has run a single frame, so this press comes before the hint is due.
  Press(dialog, "getbt");
  // As long as the wait that lets the hint appear in the test above, so a hint still pending would
  // show up by now.
  StepFor(0.6f);
  EXPECT_FALSE(Cached("BoostLayer"));
  EXPECT_FALSE(Cached("CircleMaskForShop"));
  EXPECT_TRUE(Boosted());
}

}  // namespace
}  // namespace screens_test
