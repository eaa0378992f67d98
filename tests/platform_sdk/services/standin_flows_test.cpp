// The flows end to end against the desktop's stand-in plug-in, which answers as the real one.
#include <gtest/gtest.h>

#ifndef OREBRIGHT_CONTENT_DIR
#define OREBRIGHT_CONTENT_DIR ""
#endif
#include "desktop/standin_plugin.h"
#include "merge/state/player_state_fixture.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/services/my_sdk_tool.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeDef;
using GameProject::MergeGlobalData;
using GameProject::MySdkTool;
using IAP = MergeDef::IAP_ITEM_ID;

// Nothing is scripted here, unlike in SdkToolTest: the plug-in produces its own answers and the
// bridge hands them over by world time. A test therefore sees a result only after running enough
// frames.
class StandinFlows : public merge_test::PlayerStateTest {
 protected:
  MySdkTool& StartTool() {
    Start();
    tool_ = &world_.NewNode("SdkTool").AddComponent<MySdkTool>();
    // The component starts in this frame, so its start-up requests are made before the test body
    // goes on.
    Frames(1);
    return *tool_;
  }
  // Frames as the host runs them: the plug-in's answers first.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The time is read before the step, so an answer that has come due is seen by the game
      // within this same frame.
      bridge_.DeliverAnswers(world_.time());
      world_.Step(1.0f / 60);
    }
  }

  // Declaration order matters: the bridge holds a pointer to the plug-in, so the plug-in is built
  // first and destroyed last. The data folder belongs to the base class and exists before both.
  desktop::StandinPlugin plugin_{desktop::StandinOptions{.data_dir = folder_.path()}};
  QuillonGame::Tools::PluginBridge bridge_{&plugin_};
  MySdkTool* tool_ = nullptr;
};

TEST_F(StandinFlows, PricesArriveAndThePacksGetTheirFullValue) {
  MySdkTool& tool = StartTool();
  // Lets the answers to the start-up's price request arrive. Checking straight after StartTool
  // would be too early to rely on.
  Frames(2);
  EXPECT_EQ(tool.IfGetAllPrice(), 1);
  const auto& prices = MergeDef::GetInstance().IapPurchasePrice;
  EXPECT_EQ(prices.at(IAP::IAP_400), "$2.99");
  EXPECT_EQ(prices.at(IAP::IAP_NEWPLAYER_400_1500_DEF), "$12.98");
  EXPECT_EQ(prices.at(IAP::IAP_ADVANCED_700_1500_DEF), "$14.98");
}

TEST_F(StandinFlows, AVideoShownIsWatchedToTheEndASecondLater) {
  MySdkTool& tool = StartTool();
  ASSERT_EQ(tool.IfHaveVideoWithPlace(MySdkTool::VIDEO_PLACE_INDEX::Def), 1);
  tool.VideoPlayType = MySdkTool::VIDEO_TYPE::Chest_4_video;
  tool.ShowVideoWithPlace(MySdkTool::VIDEO_PLACE_INDEX::Def);
  // 30 frames are half a second, so the video is still running and the request must be unchanged.
  // The 45 frames below bring the total to 75, or 1.25 seconds, past the video's end.
  Frames(30);
  EXPECT_EQ(tool.VideoPlayType, MySdkTool::VIDEO_TYPE::Chest_4_video);
  Frames(45);
  EXPECT_EQ(tool.VideoPlayType, MySdkTool::VIDEO_TYPE::Chest_4_video_suc);
  EXPECT_EQ(Store().GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOW_TAG, 0), 1);
}

TEST_F(StandinFlows, APurchaseSucceedsAndWaitsToBeGranted) {
  MySdkTool& tool = StartTool();
  tool.MyPurchase(IAP::IAP_700);
  tool.MyPurchase(IAP::IAP_3300);
  // Both purchases are requested before any answer is delivered, so this also checks that they
  // queue in the order they were made.
  Frames(2);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  EXPECT_EQ(state.CurIapSuccessItem(), IAP::IAP_700);
  EXPECT_TRUE(state.TakeIapSuccessItem(IAP::IAP_700));
  EXPECT_EQ(state.CurIapSuccessItem(), IAP::IAP_3300);
}

}  // namespace
}  // namespace sdk_tool_test
