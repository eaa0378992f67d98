/*
 * Pins down what the services manager sends in the frame it starts: callback registrations, the
 * first events, the video and price requests, then the user and event properties. The first start
 * is compared call by call, and a later start is checked for what it must leave out. The remaining
 * tests deliver the home key and big ad callbacks by method name and look at the player state or
 * the log.
 */
#include <gtest/gtest.h>

#include "platform_sdk/services/sdk_tool_fixture.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeGlobalData;

TEST_F(SdkToolTest, FirstStartRegistersAsksForPricesAndSendsTheStartProperties) {
  StartTool([](GameFrameWork::UserFileData& save) {
    save.SetStringForKey(MergeDef::FIRST_LOGIN_TIME_DATE, "20231230");
  });
  // The order is part of the check. StartTool clears the player state's own calls before the
  // manager is created, so the list begins with the first registration.
  const std::vector<std::string> expected = {
      "subscribeHostCallBackFunctions",
      "subscribeHostCallBackFunctions",  // big ads 6, 7
      "subscribeHostCallBackFunctions",
      "subscribeHostCallBackFunctions",  // videos 10, 11
      "subscribeHostCallBackFunctions",
      "subscribeHostCallBackFunctions",  // purchase 2, price 1
      "TGAEvent",
      "TGAEvent",  // gga_ads_cov, Game_Start
      "initRewardVideoWithAny",
      "getAllProductsInfo",
      "setTGAUserPropertiesOnce",
      "setTGAUserProperties",  // the first start's zeros
      "setTGAEventPublicProperties",
      "setTGAUserProperties",
  };
  EXPECT_EQ(MethodNames(), expected);

  const auto registrations = Calls("subscribeHostCallBackFunctions");
  // Listed in the order of registration, not by index. Each registration carries the index, the
  // receiver and the method name, and the last two are what Answer uses to deliver, so a changed
  // name would leave a callback unreached.
  const std::vector<std::pair<int, std::string>> indices = {{6, "OnBigAdStartCallBack"},
                                                            {7, "OnBigAdCloseCallBack"},
                                                            {10, "OnRewardedVideoFinishCallBack"},
                                                            {11, "OnRewardedVideoFailCallBack"},
                                                            {2, "PurchaseCallBack"},
                                                            {1, "GetPriceCallBack"}};
  for (size_t i = 0; i < indices.size(); ++i) {
    EXPECT_EQ(std::get<std::int32_t>(registrations[i].args[0]), indices[i].first);
    EXPECT_EQ(TextArg(registrations[i], 1), kReceiver);
    EXPECT_EQ(TextArg(registrations[i], 2), indices[i].second);
  }

  const auto events = Calls("TGAEvent");
  EXPECT_EQ(TextArg(events[0], 0), "gga_ads_cov");
  EXPECT_EQ(TextArg(events[0], 1), R"({"location":"video_should"})");
  EXPECT_EQ(TextArg(events[1], 0), "Game_Start");
  EXPECT_EQ(TextArg(events[1], 1), "");

  const auto products = Calls("getAllProductsInfo");
  QuillonGame::Tools::TextArray ids;
  // Built in the table's own iteration order, so the order of the ids sent is checked as well.
  for (const auto& entry : MergeDef::GetInstance().IapPurchaseId) ids.push_back(entry.second);
  EXPECT_EQ(products[0].args, (std::vector<PluginValue>{ids, std::int32_t{6}}));

  const auto user = Calls("setTGAUserProperties");
  // The saved date goes out with a "D" in front, which keeps it text; bare digits would be turned
  // into a JSON number.
  EXPECT_EQ(TextArg(Calls("setTGAUserPropertiesOnce")[0], 0), R"({"FirstLogin":"D20231230"})");
  EXPECT_EQ(TextArg(user[0], 0),
            R"({"Gem":0,"Purchase":0,"PurchaseTimes":0,"Video_Boost":0,"Boost_Diamond":0})");
  EXPECT_EQ(TextArg(Calls("setTGAEventPublicProperties")[0], 0),
            R"({"FirstLogin":"D20231230","GameVersion":"1.0.3","Platform":"android"})");
  // Bonus names are translated, spaces become "_"; a name without a text is left out.
  EXPECT_EQ(TextArg(user[1], 0), R"({"MaxMiner":1001,"Gold_Rush":0,"Walk_Speed":0,"PlayerLV":1001,)"
                                 R"("LastLogin":"D20240101"})");

  GameFrameWork::UserFileData& save = Store();
  // This start counts as one expected video, the figure that watched videos are later measured
  // against. The flag below records that the zeros were sent, so a later start does not reset the
  // totals.
  EXPECT_EQ(save.GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 0), 1);
  EXPECT_TRUE(save.GetBoolForKey(MergeDef::TGA_PROP_FIRST, false));
}

TEST_F(SdkToolTest, ALaterStartSetsTheFirstLoginOnceAndNoZeros) {
  StartTool();
  // RestartTool clears the recorded calls, so the counts below belong to the second start alone.
  RestartTool();
  EXPECT_EQ(Calls("setTGAUserPropertiesOnce").size(), 1u);
  const auto user = Calls("setTGAUserProperties");
  // One call instead of the first start's two: the current values are sent, the zeros are not.
  ASSERT_EQ(user.size(), 1u);
  EXPECT_EQ(JsonArg(user[0], 0)["MaxMiner"], 1001);
  EXPECT_EQ(Store().GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 0), 2);
}

TEST_F(SdkToolTest, TheHomeKeyIsReportedOnlyWhileTheGameIsShown) {
  StartTool();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  Answer("HomeCallBack");
  // IfInGame is still false after the start, so the key press is ignored. The same answer counts
  // once the flag is set.
  EXPECT_FALSE(state.IfClickPhoneHomeBt);
  state.IfInGame = true;
  Answer("HomeCallBack");
  EXPECT_TRUE(state.IfClickPhoneHomeBt);
}

TEST_F(SdkToolTest, BigAdCallbacksOnlyLog) {
  // Created after the fixture's own members, so from here on the log lines go to this capture.
  QuillonGame::Tools::test_support::LogCapture log;
  StartTool();
  plugin_.calls.clear();
  Answer("OnBigAdStartCallBack");
  Answer("OnBigAdCloseCallBack");
  // Checked over all methods: neither callback may send an event or any other call.
  EXPECT_TRUE(plugin_.calls.empty());
  const auto info = log.Texts(engine::LogLevel::Info);
  // Compares the whole line, dashes included, so a change to the log text has to be made here too.
  EXPECT_NE(std::find(info.begin(), info.end(), "--------OnBigAdStartCallBack---------"),
            info.end());
  EXPECT_NE(std::find(info.begin(), info.end(), "--------OnBigAdCloseCallBack---------"),
            info.end());
}

}  // namespace
}  // namespace sdk_tool_test
