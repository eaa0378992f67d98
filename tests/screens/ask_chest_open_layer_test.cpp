/*
 * Drives the dialog that asks whether to open a chest, by pressing its buttons and answering its
 * video, and checks what follows. Ask shows the dialog and hands it a chest type and slot;
 * pressing okbt then either brings up GameboxLayer in its place or leaves the dialog open. What a
 * chest costs depends on its type and on a saved flag for its free first opening. The outcome is
 * read from the cached popups, the gems, the save, and the events and messages the fixture
 * records.
 */
#include "screens/ask_chest_open_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chest_screens_fixture.h"
#include "framework/user_file_data.h"

namespace screens_test {
namespace {

using GameProject::AskChestOpenLayer;

class ChestDialog : public ChestScreens {
 protected:
  // Opens the dialog the way the HUD does on a tapped chest, and lets it start.
  engine::Node& Ask(int type, int slot = 2) {
    engine::Node* dialog = Show("AskChestOpenLayer");
    EXPECT_NE(dialog, nullptr);
    // Set before the first frame, so the type and slot are in place when the dialog starts.
    dialog->GetComponent<AskChestOpenLayer>()->InitType(type, slot);
    Frame();
    return *dialog;
  }
  // Back to no popup, with the gate open.
  void CloseAll() {
    // A case that opened its chest leaves GameboxLayer up and a refused one leaves the dialog, so
    // both are closed.
    for (const char* form : {"GameboxLayer", "AskChestOpenLayer"}) {
      GameFrameWork::UIManager::GetInstance().CloseUIFormsAndClearCatch(form);
    }
    MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
    // The frame runs before the lists are emptied, so anything recorded during it does not reach
    // the next case. Only events and sounds are cleared here; the save keeps its values.
    Frame();
    events.clear();
    sounds.clear();
  }
  std::string TextOf(engine::Node& form, std::string_view child) {
    return Child(form, child)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(ChestDialog, EachChestOpensItsOwnWay) {
  struct Case {
    const char* name;
    int type;
    bool opened;  // the type's free first opening was taken
    int gems;
    // Whether a video can be played. The gold case with 9 gems has one ready and still stays shut,
    // so a video does not stand in for the gems.
    bool video;
    bool opens;
    int gemsAfter;
    std::vector<std::string> events;
  };
  // Order matters, because Begin runs once and the cases share a save. The free silver chest
  // reports the end of the tutorial, and the free diamond chest after it expects no event.
  const Case cases[] = {
      {"wooden is always free", 1, false, 0, false, true, 0, {"gga_Chest choose=Check_Wooden_Yes"}},
      {"the first silver is free without a video",
       2,
       false,
       0,
       false,
       true,
       0,
       {"gga_tutorial Step=End_1012"}},
      {"a later silver needs a video",
       2,
       true,
       0,
       false,
       false,
       0,
       {"gga_Chest choose=Check_Silver_NoVideo"}},
      {"exactly 10 gems open a gold chest",
       3,
       true,
       10,
       false,
       true,
       0,
       {"gga_Chest choose=Check_Gold_Yes"}},
      {"9 gems do not", 3, true, 9, true, false, 9, {"gga_Chest choose=Check_Gold_NoGem"}},
      {"the first diamond is free", 4, false, 0, false, true, 0, {}},
  };
  Begin();
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three flags are written for each case, so an opening saved by an earlier one does not
    // carry over. A gold case with opened set gives id_17 true and the other two false; the wooden
    // chest has no flag here.
    save.SetBoolForKey("id_18", c.type == 2 && c.opened);
    save.SetBoolForKey("id_17", c.type == 3 && c.opened);
    save.SetBoolForKey("id_16", c.type == 4 && c.opened);
    save.SetIntForKey("id_10", c.gems);
    VideoReady(c.video);
    engine::Node& dialog = Ask(c.type);
    Press(dialog, "okbt");
    Frame();
    EXPECT_EQ(Cached("GameboxLayer"), c.opens);
    // Exactly one of the two popups is up: the dialog gives way to the reward screen or stays.
    EXPECT_EQ(Cached("AskChestOpenLayer"), !c.opens);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(events, c.events);
    // The gold case starts with its flag already set, so it is the silver and diamond cases that
    // show the flag being written on opening.
    if (c.opens && c.type > 1) {
      EXPECT_TRUE(save.GetBoolForKey(c.type == 2   ? "id_18"
                                     : c.type == 3 ? "id_17"
                                                   : "id_16",
                                     false));
    }
    CloseAll();
  }
  EXPECT_EQ(save.GetIntForKey("id_30", 0), 12) << "the end of the chest tutorial is told once";
}

TEST_F(ChestDialog, NamesTheChestAndShowsOnlyWhatOpensIt) {
  // With id_17 set the gold chest has to be paid for, so droot shows instead of okstr. Silver's
  // flag is left unset, which gives the opposite pair below.
  Begin([](GameFrameWork::UserFileData& save) { save.SetBoolForKey("id_17", true); });
  engine::Node& gold = Ask(3);
  EXPECT_EQ(TextOf(gold, "titleStr"), "Golden Chest");
  EXPECT_EQ(TextOf(gold, "tipStr1"), "Open the Golden Chest now?");
  EXPECT_EQ(TextOf(gold, "cancelstr"), "No, thanks");
  EXPECT_FALSE(Child(gold, "icon")->active_self());
  EXPECT_FALSE(Child(gold, "okstr")->active_self());
  EXPECT_TRUE(Child(gold, "droot")->active_self());
  EXPECT_NE(Child(gold, "merge_chest_bg_light_3"), nullptr) << "the glow behind the chest";
  CloseAll();

  engine::Node& silver = Ask(2);
  EXPECT_TRUE(Child(silver, "okstr")->active_self());
  EXPECT_FALSE(Child(silver, "icon")->active_self()) << "the first silver chest is free";
  EXPECT_FALSE(Child(silver, "droot")->active_self());
}

TEST_F(ChestDialog, NoVideoTipsEachTimeButReportsOnce) {
  Begin([](GameFrameWork::UserFileData& save) { save.SetBoolForKey("id_18", true); });
  Count(GameProject::MergeMsg::MSG_NO_VIDEO_TIP.name);
  VideoReady(false);
  engine::Node& dialog = Ask(2);
  // The second press also shows that the dialog still takes presses after it has refused one.
  Press(dialog, "okbt");
  Press(dialog, "okbt");
  EXPECT_EQ(heard["MSG_NO_VIDEO_TIP"], 2);
  EXPECT_EQ(events, std::vector<std::string>{"gga_Chest choose=Check_Silver_NoVideo"});
  EXPECT_TRUE(Cached("AskChestOpenLayer"));
}

TEST_F(ChestDialog, AWatchedVideoOpensTheChestOnce) {
  // The free diamond opening is spent, so okbt asks for a video.
  Begin([](GameFrameWork::UserFileData& save) { save.SetBoolForKey("id_16", true); });
  VideoReady(true);
  engine::Node& dialog = Ask(4, 3);
  Press(dialog, "okbt");
  // The press only starts the video; the chest opens once the video has been watched and a frame
  // has run.
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::Chest_4_video);
  EXPECT_TRUE(MergeGlobalData::GetInstance().CanClick) << "no click lock while the video runs";
  VideoWatched();
  Frame();
  EXPECT_TRUE(Cached("GameboxLayer"));
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::NONE);
  EXPECT_EQ(events, std::vector<std::string>{"gga_Chest choose=Check_Diamond_Yes"});
  EXPECT_EQ(properties["BOX_Diamond"], 1);
  EXPECT_EQ(pauses, 2) << "paused for the dialog, and again for the reward screen";
  // The one resume comes from the dialog closing. The reward screen is still open, so its pause is
  // not matched yet.
  EXPECT_EQ(resumes, 1);
}

// A dialog that closes while its video runs takes the video with it: the answer that comes
// later opens nothing, not even the next chest, which must still be paid.
TEST_F(ChestDialog, ARefusalWithdrawsTheVideoItAskedFor) {
  Begin([](GameFrameWork::UserFileData& save) {
    // Both free openings are spent, so neither the silver chest nor the gold one may open without
    // payment.
    save.SetBoolForKey("id_18", true);
    save.SetBoolForKey("id_17", true);
  });
  CountWithInt(GameProject::MergeMsg::MSG_CANCEL_GAME_CHEST.name);
  VideoReady(true);
  engine::Node& silver = Ask(2, 1);
  Press(silver, "okbt");
  Frame();
  ASSERT_TRUE(MergeGlobalData::GetInstance().CanClick) << "the refusal can be pressed at once";
  Press(silver, "cancelbt");
  // Comes while the dialog is already closing from cancelbt, and must not send a second refusal.
  PressBack();
  StepFor(0.3f);
  EXPECT_FALSE(Cached("AskChestOpenLayer"));
  EXPECT_EQ(heard["MSG_CANCEL_GAME_CHEST"], 1) << "a closing dialog takes no more presses";
  // The message carries the slot. Ask was given type 2 and slot 1, so the two cannot be mistaken
  // for each other.
  EXPECT_EQ(lastInt["MSG_CANCEL_GAME_CHEST"], 1);
  EXPECT_EQ(pauses, resumes);
  EXPECT_TRUE(MergeGlobalData::GetInstance().CanClick);

  VideoWatched();
  // Nothing is pressed in this dialog, so only an answer left over from the silver chest's video
  // could open it.
  Ask(3, 2);
  StepFor(0.2f);
  EXPECT_FALSE(Cached("GameboxLayer")) << "the gold chest opened unpaid";
  EXPECT_EQ(tool_->VideoPlayType, VIDEO_TYPE::NONE);
}

}  // namespace
}  // namespace screens_test
