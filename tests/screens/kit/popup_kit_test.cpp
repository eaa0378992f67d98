// What every popup shares: putting back the front it found when it closes over another, and a
// rewarded video that a closing popup withdraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/base_ui_form.h"
#include "framework/scroll_content.h"
#include "platform_sdk/services/sdk_tool_fixture.h"
#include "screens/kit/popup_front.h"
#include "screens/kit/row_cache.h"
#include "screens/kit/video_request.h"
#include "screens/screen_services.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeGlobalData;
using GameProject::GameUIDef::BOXLAYER;
using GameProject::GameUIDef::MAIN;
using GameProject::GameUIDef::OFFLINE;
using GameProject::GameUIDef::SHOP;
using GameProject::GameUIDef::STORE;
using GameProject::ScreenKit::FrontRules;
using GameProject::ScreenKit::PopupFront;
using GameProject::ScreenKit::VideoRequest;
using VIDEO_TYPE = MySdkTool::VIDEO_TYPE;

// Runs the popup helpers on a started MySdkTool with recorded scene control. Begin comes first in
// each test; video results reach the tool through VideoReady and Answer.
class PopupKit : public SdkToolTest {
 protected:
  MySdkTool& Begin() {
    MySdkTool& tool = StartTool();
    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSceneControl([this](bool) { ++pauses; }, [this] { ++resumes; });
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    return tool;
  }
  GameFrameWork::BaseUIForm& Form(const char* name) {
    return world_.NewNode(name).AddComponent<GameFrameWork::BaseUIForm>();
  }
  // Sets what the plugin answers when asked for a video, which decides between Showing and NoVideo
  // in Ask.
  void VideoReady(bool ready) {
    plugin_.results["ifSucFetchIncentivizedVideoWithAny"].int_value = ready ? 1 : 0;
  }

  int pauses = 0;
  int resumes = 0;
  std::vector<std::string> sounds;
};

TEST_F(PopupKit, APopupClosingOverAnotherPutsBackTheIndexAndTheScenePauseItFound) {
  Begin();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  const GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
  GameFrameWork::BaseUIForm& shop = Form("shop");
  GameFrameWork::BaseUIForm& store = Form("store");
  PopupFront lower;
  PopupFront upper;

  // Each front has to put back what it finds: lower finds MAIN and a running scene, upper finds
  // SHOP and a paused one, so upper has to begin second.
  lower.Begin(shop, FrontRules{.index = SHOP, .pausesScene = true, .restoresScene = true});
  upper.Begin(store, FrontRules{.index = STORE, .pausesScene = false, .restoresScene = true});
  EXPECT_EQ(state.CurLayerIndex, STORE);

  EXPECT_TRUE(upper.RestoreFront());
  EXPECT_EQ(state.CurLayerIndex, SHOP) << "the shop still open keeps its index";
  EXPECT_TRUE(services.ScenePaused());
  EXPECT_EQ(resumes, 0) << "the scene stays paused under the shop";
  EXPECT_FALSE(upper.RestoreFront()) << "a second close changes nothing";
  EXPECT_FALSE(upper.Open());

  // With the last popup gone the scene resumes once, and not once per popup.
  EXPECT_TRUE(lower.RestoreFront());
  EXPECT_EQ(state.CurLayerIndex, MAIN);
  EXPECT_FALSE(services.ScenePaused());
  EXPECT_EQ(resumes, 1);
}

// A chest question, the offline reward over it and a reward screen over that, closed in every
// order: whatever closes, the index is the one of the popup on top of those still up, the scene
// stays paused while any is up, and the last to close leaves what the first found.
TEST_F(PopupKit, PopupsClosingInAnyOrderLeaveTheFrontOfThePopupOnTop) {
  Begin();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  const GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
  GameFrameWork::BaseUIForm& question = Form("question");
  GameFrameWork::BaseUIForm& offline = Form("offline");
  GameFrameWork::BaseUIForm& reward = Form("reward");
  const std::uint8_t indices[3] = {BOXLAYER, OFFLINE, STORE};
  // next_permutation stops after the last sorted order, so starting from 0, 1, 2 covers all six.
  std::vector<int> order = {0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << "closed " << order[0] << order[1] << order[2]);
    PopupFront fronts[3];
    fronts[0].Begin(question, FrontRules{.index = indices[0], .pausesScene = true});
    fronts[1].Begin(offline, FrontRules{.index = indices[1], .pausesScene = true});
    // The reward asks for no pause itself, yet the scene has to stay paused even when it is the
    // last one up.
    fronts[2].Begin(reward, FrontRules{.index = indices[2], .pausesScene = false});
    bool up[3] = {true, true, true};
    for (const int closing : order) {
      EXPECT_TRUE(fronts[closing].RestoreFront());
      up[closing] = false;
      // The popup on top is the last begun of those still up. In the order 0, 1, 2, closing 0
      // leaves STORE in front, closing 1 changes nothing, and closing 2 brings MAIN back.
      int top = -1;
      for (int i = 0; i < 3; ++i) {
        if (up[i]) top = i;
      }
      EXPECT_EQ(state.CurLayerIndex, top < 0 ? std::uint8_t(MAIN) : indices[top]);
      EXPECT_EQ(services.ScenePaused(), top >= 0);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(PopupKit, AClosingPopupOpensTheClickGateItLockedOnceAndTakesNoMorePresses) {
  Begin();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  GameFrameWork::BaseUIForm& dialog = Form("dialog");
  PopupFront front;
  EXPECT_FALSE(front.StartClosing()) << "nothing closes before it began";
  front.Begin(dialog,
              FrontRules{.index = std::nullopt, .pausesScene = true, .restoresScene = true});
  // The popup locks the gate and then tells its front, which is why RestoreFront later opens it.
  state.CanClick = false;
  front.LockedGate();
  EXPECT_TRUE(front.Open());
  EXPECT_TRUE(front.StartClosing());
  EXPECT_FALSE(front.StartClosing()) << "a second press while closing does nothing";
  EXPECT_FALSE(front.Open());
  EXPECT_TRUE(front.RestoreFront());
  EXPECT_TRUE(state.CanClick);
  EXPECT_EQ(state.CurLayerIndex, MAIN) << "a popup without an index leaves it alone";
  EXPECT_EQ(resumes, 1);
}

// The video type is shared state in MySdkTool, so an answer left over from a closed popup could
// pay for another request of the same type. Withdraw has to clear the type and open the click
// gate, whether the result has arrived or not.
TEST_F(PopupKit, AWithdrawnVideoLeavesNothingForTheNextPopup) {
  struct Case {
    const char* name;
    bool answerBeforeClose;
  };
  const Case cases[] = {{"closed while the video runs", false},
                        {"closed before its result was taken", true}};
  MySdkTool& tool = Begin();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  VideoReady(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoRequest first(VIDEO_TYPE::Chest_2_video);
    ASSERT_EQ(first.Ask(), VideoRequest::Asked::Showing);
    EXPECT_EQ(tool.VideoPlayType, VIDEO_TYPE::Chest_2_video);
    EXPECT_FALSE(state.CanClick);
    // The result is in but TakeSuccess was not called, so Withdraw has to discard it.
    if (c.answerBeforeClose) Answer("OnRewardedVideoFinishCallBack", "video1");
    first.Withdraw();
    EXPECT_EQ(tool.VideoPlayType, VIDEO_TYPE::NONE);
    EXPECT_TRUE(state.CanClick);
    // A late answer, after the type is back to NONE, must not be kept for the next request.
    Answer("OnRewardedVideoFinishCallBack", "video1");

    // It has the same type as first, since a request of another type might not notice a leftover.
    // It never asks for a video, so a success here could come only from the old one.
    VideoRequest next(VIDEO_TYPE::Chest_2_video);
    EXPECT_FALSE(next.TakeSuccess()) << "the next chest does not open unpaid";
    EXPECT_FALSE(first.TakeSuccess());
    tool.VideoPlayType = VIDEO_TYPE::NONE;
  }
}

TEST_F(PopupKit, AWatchedVideoRewardsOnceAndAMissingOneOnlyRefuses) {
  MySdkTool& tool = Begin();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  VideoRequest boost(VIDEO_TYPE::Shop_video_bonus);

  // A refusal plays a sound and leaves the click gate open, so the player can press again.
  VideoReady(false);
  EXPECT_EQ(boost.Ask(), VideoRequest::Asked::NoVideo);
  EXPECT_EQ(sounds.back(), "audio_ui_lack of props_01");
  EXPECT_TRUE(state.CanClick);

  VideoReady(true);
  ASSERT_EQ(boost.Ask(), VideoRequest::Asked::Showing);
  EXPECT_EQ(boost.Ask(), VideoRequest::Asked::Ignored) << "the gate is closed while it runs";
  // Showing the video is not enough: the success appears after the finish callback, and taking it
  // once uses it up.
  EXPECT_FALSE(boost.TakeSuccess());
  Answer("OnRewardedVideoFinishCallBack", "video1");
  EXPECT_TRUE(boost.TakeSuccess());
  EXPECT_EQ(tool.VideoPlayType, VIDEO_TYPE::NONE);
  EXPECT_FALSE(boost.TakeSuccess());
}

TEST_F(PopupKit, AReusedCellHidesOnlyARowItStillHolds) {
  Begin();
  GameProject::ScreenKit::RowCache rows;
  // Counts the rows built, to tell a reused row from a new one.
  int made = 0;
  const auto make = [&](int index) {
    ++made;
    return &world_.NewNode("item_" + std::to_string(index));
  };
  auto& first = world_.NewNode("cell0").AddComponent<GameFrameWork::ScrollItem>();
  auto& second = world_.NewNode("cell1").AddComponent<GameFrameWork::ScrollItem>();
  const engine::Vec3 at(540, -167, 0);

  // Index 0 is the key the row is kept under; 6 is stored with it as logicIndex, checked at the
  // end.
  engine::Node* row0 = rows.Place(first, 0, 6, make, at).row;
  ASSERT_NE(row0, nullptr);
  // The view scrolled: the row of index 0 moved on to the second cell before the first cell
  // was filled again.
  const auto moved = rows.Place(second, 0, 6, make, at);
  EXPECT_EQ(moved.row, row0);
  EXPECT_FALSE(moved.made);
  // The first cell last received row 0, but that row has since moved to the second cell, so
  // filling the first cell with index 2 must not hide it.
  const auto other = rows.Place(first, 2, 3, make, at);
  EXPECT_TRUE(other.made);
  EXPECT_TRUE(row0->active_self()) << "the row shown in the second cell stays shown";
  EXPECT_EQ(row0->parent(), &second.node());
  EXPECT_EQ(row0->local_position(), at);

  // The row still in its cell is hidden when the cell takes another index.
  rows.Place(second, 2, 3, make, at);
  EXPECT_FALSE(row0->active_self());
  // These are the rows for index 0 and 2; the last Place moved the row of index 2 over without
  // calling make.
  EXPECT_EQ(made, 2) << "a row is made once and kept";
  EXPECT_EQ(rows.Rows().at(0).logicIndex, 6);
}

}  // namespace
}  // namespace sdk_tool_test
