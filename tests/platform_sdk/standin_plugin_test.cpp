#include "desktop/standin_plugin.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/recording_plugin.h"

namespace desktop {
namespace {

using QuillonGame::Tools::PluginBridge;
using QuillonGame::Tools::TextArray;
using QuillonGame::Tools::test_support::LogCapture;
namespace sdk = QuillonGame::Tools::QuillonIAPSDK;

// Empty fields are kept, so "a:::::b" split at ":::::" gives "a" and "b", and an empty text gives
// one empty part. The separator must not be empty: it would match at start each time and the loop
// would not advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The game's side as the services manager sets it up: its callbacks registered under the name
// of its object, every answer written down. Frames advance engine time as the world does.
class Standin : public ::testing::Test {
 protected:
  // Registers only after the receivers are bound, then runs one frame at time 0, so a test body
  // begins with time_ one step on.
  explicit Standin(bool manual = false)
      : standin_({.data_dir = "/home/player/.local/share/orebright/", .manual = manual}),
        bridge_(&standin_) {
    for (const char* method : {"OnRewardedVideoFinishCallBack", "OnRewardedVideoFailCallBack",
                               "PurchaseCallBack", "GetPriceCallBack", "HomeCallBack"}) {
      // The method pointer is captured by value because the loop variable is gone by the time an
      // answer arrives; the literal it points to lives on.
      bridge_.receivers().Bind("SdkTool", method, [this, method](const std::string& text) {
        answers_.push_back(std::string(method) + " " + text);
      });
    }
    sdk::setIncentivizedVedioCallBack("SdkTool", "OnRewardedVideoFinishCallBack",
                                      "OnRewardedVideoFailCallBack");
    sdk::setPurchaseSuccCallBack_android("SdkTool", "PurchaseCallBack", "GetPriceCallBack");
    Frame();
  }

  void Frame() {
    bridge_.DeliverAnswers(time_);
    // From here on time_ is the time of the next frame; the last one delivered was at time_ -
    // kStep.
    time_ += kStep;
  }
  void Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kStep) Frame();
  }

  static constexpr float kStep = 1.0f / 60.0f;
  StandinPlugin standin_;
  // Declared after standin_, whose address it is given, so it is destroyed first.
  PluginBridge bridge_;
  double time_ = 0;
  std::vector<std::string> answers_;
};

TEST_F(Standin, AVideoFinishesAfterOneSecondOfEngineTime) {
  EXPECT_EQ(sdk::ifSucFetchIncentivizedVideoWithAny(), 1);
  sdk::showIncentivizedVideoWithAny();
  const double shown = time_ - kStep;  // the time of the frame in which it was shown
  while (answers_.empty() && time_ < 3) Frame();
  // The tolerance is far below one step (about 0.0167), so finishing a frame early or late fails.
  // The loop's limit of 3 keeps a missing answer from hanging the test.
  EXPECT_NEAR(time_ - kStep - shown, 1.0, 1e-4);
  EXPECT_EQ(answers_, std::vector<std::string>{"OnRewardedVideoFinishCallBack video1"});
  // Two more seconds would show a second answer to the same video.
  Wait(2);
  EXPECT_EQ(answers_.size(), 1u);
}

TEST_F(Standin, PricesAreTheDefaults) {
  sdk::getAllProductsInfo(TextArray{"com.example.orebright.start", "com.example.orebright.2hgems",
                                    "com.example.orebright.4hgems", "com.example.orebright.7hgems",
                                    "com.example.orebright.1kgems", "com.example.orebright.3kgems",
                                    "com.example.orebright.unknown"},
                          7);
  // Nothing arrives inside the call itself; the answers come with the next frame.
  EXPECT_TRUE(answers_.empty());
  Frame();
  // One answer per product, in the order asked. The unknown one is answered too, with an empty
  // price and a final 0 instead of 1.
  EXPECT_EQ(answers_, (std::vector<std::string>{
                          "GetPriceCallBack com.example.orebright.start:USD:$4.99:1",
                          "GetPriceCallBack com.example.orebright.2hgems:USD:$1.99:1",
                          "GetPriceCallBack com.example.orebright.4hgems:USD:$2.99:1",
                          "GetPriceCallBack com.example.orebright.7hgems:USD:$4.99:1",
                          "GetPriceCallBack com.example.orebright.1kgems:USD:$9.99:1",
                          "GetPriceCallBack com.example.orebright.3kgems:USD:$19.99:1",
                          "GetPriceCallBack com.example.orebright.unknown:USD::0",
                      }));
}

TEST_F(Standin, APurchaseSucceedsAndChargesNothing) {
  sdk::purchase("com.example.orebright.2hgems", sdk::PARAM_PURCHASE_ITEM_TYPE_CONSUMPTIVE);
  Frame();
  // Stops the test here on failure, since answers_[0] is read below.
  ASSERT_EQ(answers_.size(), 1u);
  const std::string prefix = "PurchaseCallBack ";
  // Searching backwards from position 0 can match only at the start of the text.
  ASSERT_EQ(answers_[0].rfind(prefix, 0), 0u);
  const auto fields = Split(answers_[0].substr(prefix.size()), ":::::");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0], "com.example.orebright.2hgems");
  EXPECT_EQ(fields[1], "1");  // bought
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(fields[i].empty()) << "an empty field is dropped";
  EXPECT_EQ(fields[5], "0");  // not a restore
  // Restoring brings no further answer, so the count stays at one.
  sdk::restorePurchase();
  Frame();
  EXPECT_EQ(answers_.size(), 1u);
}

TEST_F(Standin, AnswersTheDataFolderAndTheHomeKey) {
  // The folder was given with a trailing slash and comes back without it.
  EXPECT_EQ(sdk::GetInternalPath(), "/home/player/.local/share/orebright");
  standin_.PressHome();
  Frame();
  // The text is empty; the space is the one the receiver puts after the method name.
  EXPECT_EQ(answers_, std::vector<std::string>{"HomeCallBack "});
}

TEST_F(Standin, AnalyticsAndRemindersGoToTheLog) {
  LogCapture log;
  sdk::TGAEvent("gga_ads_cov", "{\"location\":\"video_should\"}");
  sdk::startNotification(1001, 0, 5, 30, "Orebright", "Your miners miss you");
  const auto info = log.Texts(engine::LogLevel::Info);
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[0], R"(analytics TGAEvent("gga_ads_cov", "{\"location\":\"video_should\"}"))");
  // The arguments 0, 5 and 30 come out as days, hours and minutes.
  EXPECT_EQ(info[1], "reminder 1001 in 0 d 5 h 30 min: Orebright: Your miners miss you");
}

class ManualStandin : public Standin {
 protected:
  ManualStandin() : Standin(/*manual=*/true) {}
};

TEST_F(ManualStandin, ReportsAVideoReadyAndRecordsCallsButAnswersNothingByItself) {
  standin_.TakeCalls();  // the registrations
  // This is a return value, not a callback, so manual mode still gives it.
  EXPECT_EQ(sdk::ifSucFetchIncentivizedVideoWithAny(), 1);
  sdk::showIncentivizedVideoWithAny();
  sdk::getAllProductsInfo(TextArray{"com.example.orebright.start"}, 1);
  sdk::purchase("com.example.orebright.start", 1);
  // Well past the one second after which a video finishes when not in manual mode.
  Wait(3);
  EXPECT_TRUE(answers_.empty());

  EXPECT_EQ(StandinPlugin::ToJson(standin_.TakeCalls()), nlohmann::json::parse(R"([
    {"method": "ifSucFetchIncentivizedVideoWithAny", "args": []},
    {"method": "showIncentivizedVideoWithAny", "args": []},
    {"method": "getAllProductsInfo", "args": [["com.example.orebright.start"], 1]},
    {"method": "purchase", "args": ["com.example.orebright.start", 1]}
  ])"));
  // Taking the calls also empties the record.
  EXPECT_TRUE(standin_.TakeCalls().empty());
}

TEST_F(ManualStandin, TheDriverAnswersInItsPlace) {
  std::string error;
  ASSERT_TRUE(standin_.Answer("OnRewardedVideoFinishCallBack", "video1", error));
  // HomeCallBack is never registered: it goes to the receiver that registered.
  ASSERT_TRUE(standin_.Answer("HomeCallBack", "", error));
  // A driver's answer waits for the next frame as well.
  EXPECT_TRUE(answers_.empty());
  Frame();
  EXPECT_EQ(answers_,
            (std::vector<std::string>{"OnRewardedVideoFinishCallBack video1", "HomeCallBack "}));
}

// Uses no fixture, so no receiver was ever registered: Answer returns false and fills in the
// error.
TEST(StandinWithoutRegistrations, CannotAnswer) {
  StandinPlugin standin({.data_dir = "/tmp", .manual = true});
  std::string error;
  EXPECT_FALSE(standin.Answer("PurchaseCallBack", "x", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace desktop
