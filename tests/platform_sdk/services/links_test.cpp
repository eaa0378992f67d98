/*
 * Checks the actions that lead the player out of the game: rating, the social page and the support
 * mail. The first two are plain plug-in calls filled from the settings. The mail asks the plug-in
 * only for its body and goes out through the bridge's link opener, which the test replaces to
 * catch the link.
 */
#include <gtest/gtest.h>

#include "platform_sdk/services/sdk_tool_fixture.h"
#include "platform_sdk/services/sdk_tool_settings.h"

namespace sdk_tool_test {
namespace {

TEST_F(SdkToolTest, RatingAndTheSocialPageAreOneCallWithTwoTextsEach) {
  MySdkTool& tool = StartTool();
  const GameProject::SdkToolSettings& settings = GameProject::GetSdkToolSettings();
  plugin_.calls.clear();
  tool.MyRate();
  tool.MyFacebook();
  // Counts the whole call list, not one method, so an extra call of another kind fails too.
  ASSERT_EQ(plugin_.calls.size(), 2u);
  EXPECT_EQ(plugin_.calls[0].method, "showRateApp");
  EXPECT_EQ(plugin_.calls[0].args,
            (std::vector<PluginValue>{settings.package_name, settings.android_app_id}));
  EXPECT_EQ(plugin_.calls[1].method, "faceBook");
  EXPECT_EQ(plugin_.calls[1].args,
            (std::vector<PluginValue>{settings.facebook_name, settings.facebook_page_id}));
}

TEST_F(SdkToolTest, TheSupportMailCarriesTheVersionAndAnEscapedBody) {
  MySdkTool& tool = StartTool();
  std::string opened;
  bridge_.set_link_opener([&](const std::string& link) { opened = link; });
  // The spaces and the line break give the escaping something to do.
  plugin_.results["getEmailBody"].text = "Device: test\nOS 1";
  EXPECT_EQ(tool.EmailSubject(), "Orebright_android_1.0.3");
  tool.MyEmail();
  const std::string start = "mailto:" + GameProject::GetSdkToolSettings().support_email +
                            "?subject=Orebright_android_1.0.3&body=";
  // rfind from position 0 is a "starts with" test. It has to stop the test on failure, because
  // substr below throws when the link is shorter than the prefix.
  ASSERT_EQ(opened.rfind(start, 0), 0u) << opened;
  const std::string body = opened.substr(start.size());
  EXPECT_EQ(body.find_first_of(" \n"), std::string::npos) << body;
  EXPECT_NE(body.find("Device"), std::string::npos);
}

}  // namespace
}  // namespace sdk_tool_test
