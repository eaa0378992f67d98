/*
 * Walks a rewarded video through its states: the game sets VideoPlayType to a request, and the
 * finish callback turns it into the matching result while the fail callback resets it to NONE.
 * Showing a video also silences the audio until it ends. Finished videos are counted in the save
 * on the next frame and reported as a percentage of the starts counted there.
 */
#include <gtest/gtest.h>

#include "framework/ab_audio_manager_depend.h"
#include "platform_sdk/services/sdk_tool_fixture.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeGlobalData;
using VIDEO_TYPE = MySdkTool::VIDEO_TYPE;
using Place = MySdkTool::VIDEO_PLACE_INDEX;

TEST_F(SdkToolTest, AFinishedVideoTurnsAPendingRequestIntoItsResultOnce) {
  struct Case {
    VIDEO_TYPE before;
    VIDEO_TYPE after;
  };
  const Case cases[] = {
      {VIDEO_TYPE::Shop_video_bonus, VIDEO_TYPE::Shop_video_bonus_suc},
      {VIDEO_TYPE::Offline_double, VIDEO_TYPE::Offline_double_suc},
      {VIDEO_TYPE::Chest_2_video, VIDEO_TYPE::Chest_2_video_suc},
      {VIDEO_TYPE::Chest_4_video, VIDEO_TYPE::Chest_4_video_suc},
      // No request pending, or a result not yet taken: left as it is.
      {VIDEO_TYPE::NONE, VIDEO_TYPE::NONE},
      {VIDEO_TYPE::Chest_2_video_suc, VIDEO_TYPE::Chest_2_video_suc},
  };
  MySdkTool& tool = StartTool();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    // The field is overwritten in each round, so one manager serves all cases and nothing carries
    // over.
    tool.VideoPlayType = c.before;
    Answer("OnRewardedVideoFinishCallBack", "video1");
    EXPECT_EQ(tool.VideoPlayType, c.after);
    Answer("OnRewardedVideoFinishCallBack", "video1");
    EXPECT_EQ(tool.VideoPlayType, c.after) << "a second finish changes nothing more";
  }
}

TEST_F(SdkToolTest, AFailedVideoThrowsTheResultAwayAndOpensTheClickGate) {
  MySdkTool& tool = StartTool();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.DelayUnlockCanClick(0);
  tool.VideoPlayType = VIDEO_TYPE::Offline_double;
  Answer("OnRewardedVideoFinishCallBack");
  // The failure comes after the finish on purpose: Offline_double has already become
  // Offline_double_suc, and even that earned result is dropped.
  Answer("OnRewardedVideoFailCallBack");
  EXPECT_EQ(tool.VideoPlayType, VIDEO_TYPE::NONE);
  EXPECT_TRUE(state.CanClick);
}

TEST_F(SdkToolTest, ShowingAVideoSilencesOnlyWhatTheSettingsHaveOn) {
  for (bool sound : {false, true}) {
    SCOPED_TRACE(sound ? "sound on, music on" : "sound off, music on");
    MySdkTool& tool = StartTool([&](GameFrameWork::UserFileData& save) {
      save.SetBoolForKey(MergeDef::IF_HAVE_SOUND, sound);
    });
    auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
    // Without a scripted value the plug-in gives its neutral result. The script stays in place for
    // the second round.
    plugin_.results["ifSucFetchIncentivizedVideoWithAny"].int_value = 1;
    EXPECT_EQ(tool.IfHaveVideoWithPlace(Place::Def), 1);
    tool.ShowVideoWithPlace(Place::Def);
    EXPECT_EQ(Calls("showIncentivizedVideoWithAny").size(), 1u);
    // With sound on, showing the video clears the flag. With sound off in the settings, the flag
    // is left alone and stays true. Music is on in both rounds, so its flag is cleared each time.
    EXPECT_TRUE(audio.isSoundBegin != sound);
    EXPECT_FALSE(audio.isMusicBegin);
    Answer("OnRewardedVideoFinishCallBack");
    EXPECT_TRUE(audio.isSoundBegin);
    EXPECT_TRUE(audio.isMusicBegin);
    world_.Destroy(&tool.node());
    Frame();
    Close();
    open_ = false;
    plugin_.calls.clear();
  }
}

TEST_F(SdkToolTest, WatchedVideosAreCountedOnceAFrameAgainstTheStarts) {
  StartTool([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 3);  // 4 with this start
  });
  plugin_.calls.clear();
  // Two finishes before one frame count as a single video, and the second Frame adds nothing. The
  // save then holds 1 video against 4 starts, which is reported as 25.
  Answer("OnRewardedVideoFinishCallBack");
  Answer("OnRewardedVideoFinishCallBack");
  Frame();
  Frame();
  EXPECT_EQ(Store().GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOW_TAG, 0), 1);
  auto coverage = Calls("setTGAUserProperties");
  ASSERT_EQ(coverage.size(), 1u);
  EXPECT_EQ(TextArg(coverage[0], 0), R"({"ads_cov_Banner":25})");

  // 2 of 3 is 66, not 67.
  Store().SetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 3);
  // This makes the second video, against a start count set back to 3: 200 / 3 is cut to 66.
  Answer("OnRewardedVideoFinishCallBack");
  Frame();
  coverage = Calls("setTGAUserProperties");
  // The call list was not cleared in between, so the new report is the last entry and the earlier
  // 25 is still in front of it.
  EXPECT_EQ(TextArg(coverage.back(), 0), R"({"ads_cov_Banner":66})");
}

}  // namespace
}  // namespace sdk_tool_test
