/*
 * Drives the sdk free functions against a PluginBridge whose plug-in is a recording double, or is
 * absent. The functions take no bridge argument: they work through the one bridge that exists at
 * the time, so a test constructs its bridge before calling them. Calls go down to the plug-in,
 * which records them or raises; answers come back through a queue that DeliverAnswers empties into
 * the bound receivers. The plug-in is declared before the bridge, so it is destroyed after it.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform_sdk/bridge/link_text.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/recording_plugin.h"

namespace QuillonGame::Tools {
namespace {

using namespace test_support;
using engine::LogLevel;
namespace sdk = QuillonIAPSDK;

// Two calls give one class lookup but two attaches: the class is kept between calls, while the
// attachment is made anew for each.
TEST(Bridge, FindsTheClassOnceAndAttachesTheThreadOnEveryCall) {
  RecordingPlugin plugin;
  PluginBridge bridge(&plugin);
  sdk::showBanner();
  sdk::hideBanner();
  // The expected name is read from default settings, so a changed default does not break the test.
  EXPECT_EQ(plugin.found_classes, std::vector<std::string>{BridgeSettings{}.plugin_class});
  EXPECT_EQ(plugin.attaches, 2);

  // New settings name another class, found on the next call.
  BridgeSettings settings;
  settings.plugin_class = "org.example.other.AdPlugIn";
  // Replacing the settings must drop the class already found, or the next call would still go to
  // the old one.
  bridge.set_settings(settings);
  sdk::showBanner();
  EXPECT_EQ(plugin.found_classes.back(), "org.example.other.AdPlugIn");
}

TEST(Bridge, AClassThatIsMissingFailsTheCallAndIsLookedForAgain) {
  RecordingPlugin plugin;
  plugin.class_missing = true;
  PluginBridge bridge(&plugin);
  EXPECT_THROW(sdk::GetInternalPath(), PluginError);
  plugin.class_missing = false;
  plugin.results["GetInternalPath"].text = "/data";
  EXPECT_EQ(sdk::GetInternalPath(), "/data");
  // The failed lookup is recorded too, so two entries show that the failure was not remembered and
  // the second call searched again.
  EXPECT_EQ(plugin.found_classes.size(), 2u);
}

// With no plug-in, or with one that raises, calls fail to their callers; the registrations, the
// callback setters and the links catch and log at information level instead.
TEST(Bridge, FailuresReachTheCallerExceptWhereTheOperationCatches) {
  for (bool with_bridge : {false, true}) {
    SCOPED_TRACE(with_bridge ? "a bridge without a plug-in" : "no bridge at all");
    std::unique_ptr<PluginBridge> bridge;
    // Held by pointer so that the first pass runs with no bridge at all; the second pass's bridge
    // ends with its iteration.
    if (with_bridge) bridge = std::make_unique<PluginBridge>(nullptr);
    EXPECT_EQ(sdk::getPluginClass(), nullptr);
    EXPECT_THROW(sdk::GetInternalPath(), PluginError);
    EXPECT_THROW(sdk::purchase("p.start", 1), PluginError);
    EXPECT_THROW(sdk::isIphone(), PluginError);
    // These two succeed even here because they never need the plug-in: one does nothing and the
    // other returns a fixed false.
    EXPECT_NO_THROW(sdk::addBigAd());
    EXPECT_FALSE(sdk::isCanRateNe());

    LogCapture log;
    sdk::subscribeHostCallBackFunctions(6, "SdkTool", "OnShow");
    sdk::setAdShowAndHideCallBack("SdkTool", "OnShow", "OnHide");
    sdk::showIRate();
    const auto info = log.Texts(LogLevel::Info);
    // Three calls give four lines, since setAdShowAndHideCallBack logs its entry before it tries
    // to register. The assertion is fatal because the lines below index into the list.
    ASSERT_EQ(info.size(), 4u);
    // rfind with position 0 matches only at the start, so this is a prefix test. The reason after
    // the colon is left open, as it may differ between the two passes.
    EXPECT_EQ(info[0].rfind("Error when QuillonIAPSDK.subscribeHostCallBackFunctions:", 0), 0u);
    EXPECT_EQ(info[1], "enter setAdShowAndHideCallBackSdkTool");
    EXPECT_EQ(info[2].rfind("Error when QuillonIAPSDK.setAdShowAndHideCallBack:", 0), 0u);
    EXPECT_EQ(info[3].rfind("Error when QuillonIAPSDK.showIRate:", 0), 0u);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  }
}

// Several setters delegate to a shared one, so the name in the log can differ from the function
// called: setPushADVideoCallBack, for instance, reports setPushADCallBackEx.
TEST(Bridge, AFailedRegistrationLogsOnceUnderItsSettersNameAndSkipsTheRest) {
  const struct {
    const char* logged;
    std::function<void()> call;
  } cases[] = {
      {"setPushADCallBackEx", [] { sdk::setPushADCallBackEx("SdkTool", "a", "b", "c"); }},
      {"setPushADCallBackEx", [] { sdk::setPushADCallBackName("SdkTool", "a", "b", "c"); }},
      {"setPushADCallBackEx", [] { sdk::setPushADVideoCallBack("SdkTool", "a", "b", "c"); }},
      {"setPushADCallBackEx", [] { sdk::setPushADVideoCallBackName("SdkTool", "a", "b", "c"); }},
      {"setAppWallExitApplicationCallBack",
       [] { sdk::setAppWallExitApplicaitonCallBack("SdkTool", "a"); }},
      {"setPurchaseSuccCallBack",
       [] { sdk::setPurchaseSuccCallBack_android("SdkTool", "a", "b"); }},
      {"setIncentivizedVedioCallBack",
       [] { sdk::setIncentivizedVedioCallBack("SdkTool", "a", "b"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    RecordingPlugin plugin;
    plugin.failing.insert("subscribeHostCallBackFunctions");
    PluginBridge bridge(&plugin);
    LogCapture log;
    c.call();
    // The recorder counts the failing call as well. One call means the first failure ended the
    // setter before its remaining registrations.
    EXPECT_EQ(plugin.calls.size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              std::vector<std::string>{"Error when QuillonIAPSDK." + std::string(c.logged) +
                                       ":subscribeHostCallBackFunctions failed"});
  }
}

TEST(Bridge, AnErrorOfThePluginReachesTheCaller) {
  RecordingPlugin plugin;
  plugin.failing.insert("purchase");
  PluginBridge bridge(&plugin);
  EXPECT_THROW(sdk::purchase("p.start", 1), PluginError);
}

TEST(Bridge, OnlyOneBridgeAtATime) {
  PluginBridge bridge(nullptr);
  EXPECT_EQ(PluginBridge::Current(), &bridge);
  // The throwing constructor must leave the current bridge alone. No destructor runs for the
  // object that failed to construct, so the check below covers whatever the constructor itself
  // changed.
  EXPECT_THROW(PluginBridge second(nullptr), std::logic_error);
  EXPECT_EQ(PluginBridge::Current(), &bridge);
}

TEST(Bridge, AnswersWaitForTheStartOfAFrameAndRunOnTheMainThread) {
  RecordingPlugin plugin;
  PluginBridge bridge(&plugin);
  std::vector<std::string> delivered;
  std::vector<std::thread::id> threads;
  auto record = [&](const char* method) {
    // Copies the method pointer, since the returned function outlives this call and a reference to
    // the parameter would dangle. The two vectors are captured by reference and live until the
    // test ends.
    return [&, method](const std::string& text) {
      delivered.push_back(std::string(method) + " " + text);
      threads.push_back(std::this_thread::get_id());
    };
  };
  bridge.receivers().Bind("SdkTool", "PurchaseCallBack", record("PurchaseCallBack"));
  bridge.receivers().Bind("SdkTool", "GetPriceCallBack", [&](const std::string& text) {
    record("GetPriceCallBack")(text);
    // Posted while answers are delivered: waits for the next frame.
    plugin.answers().Post({"SdkTool", "PurchaseCallBack", "later"});
  });

  // Posts from a second thread, as a plug-in may, with an answer for an unknown receiver in the
  // middle to show that it does not hold up the one behind it.
  std::thread plugin_thread([&] {
    plugin.answers().Post({"SdkTool", "GetPriceCallBack", "p.start:USD:$4.99:1"});
    plugin.answers().Post({"Nobody", "GetPriceCallBack", "lost"});
    plugin.answers().Post({"SdkTool", "PurchaseCallBack", "first"});
  });
  // Joining first means all three answers are queued and no other thread is running when the
  // results are read. Nothing has been delivered yet, so posting alone runs no receiver.
  plugin_thread.join();
  EXPECT_TRUE(delivered.empty());

  LogCapture log;
  bridge.DeliverAnswers(0.0);
  // Answers arrive in the order posted. The one posted from inside the price receiver is missing
  // here, so a receiver that posts again cannot keep a single delivery going forever.
  EXPECT_EQ(delivered, (std::vector<std::string>{"GetPriceCallBack p.start:USD:$4.99:1",
                                                 "PurchaseCallBack first"}));
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);  // the receiver nobody bound
  bridge.DeliverAnswers(0.1);
  EXPECT_EQ(delivered.back(), "PurchaseCallBack later");
  // The receivers ran on the thread that called DeliverAnswers, not on the one that posted.
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(Bridge, AnExceptionInAReceiverIsLoggedAndTheOthersStillRun) {
  RecordingPlugin plugin;
  PluginBridge bridge(&plugin);
  int later = 0;
  bridge.receivers().Bind("SdkTool", "Bad",
                          [](const std::string&) { throw std::runtime_error("bad answer"); });
  bridge.receivers().Bind("SdkTool", "Good", [&](const std::string&) { ++later; });
  // The throwing receiver is answered first, so the second one runs only if the exception was
  // contained.
  plugin.answers().Post({"SdkTool", "Bad", ""});
  plugin.answers().Post({"SdkTool", "Good", ""});
  LogCapture log;
  bridge.DeliverAnswers(0.0);
  EXPECT_EQ(later, 1);
  // The line is built from the method, the receiver and the exception's text.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"exception in Bad on SdkTool: bad answer"});
}

TEST(Bridge, LinksOutOfTheGameAreEscapedAndGuarded) {
  // No plug-in is given, which shows that links go through the opener alone.
  PluginBridge bridge(nullptr);
  std::vector<std::string> opened;
  bridge.set_link_opener([&](const std::string& link) { opened.push_back(link); });

  // With three arguments the order is body, address, subject; with two it is address, subject, and
  // the link then has no body part. In the body a space becomes %20, the newline %0A, the two
  // UTF-8 bytes %C3%A9 and the ampersand %26, which unescaped would start a new field of the link.
  sdk::emailTo("Hello there\nline 2 \xC3\xA9&more", "help@orebright.example.com",
               "Orebright_android_1.0.3");
  sdk::emailTo("help@orebright.example.com", "A subject");
  sdk::twitterFollow();
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "mailto:help@orebright.example.com?subject=Orebright_android_1.0.3"
                        "&body=Hello%20there%0Aline%202%20%C3%A9%26more",
                        "mailto:help@orebright.example.com?subject=A%20subject",
                        BridgeSettings{}.social_page_url,
                    }));

  // An opener that throws must not disturb the game: the exception ends in one information line
  // that carries its text.
  bridge.set_link_opener([](const std::string&) { throw std::runtime_error("no mail program"); });
  LogCapture log;
  sdk::emailTo("body", "a@b.example", "s");
  EXPECT_EQ(log.Texts(LogLevel::Info),
            std::vector<std::string>{"Error when QuillonIAPSDK.emailTo:no mail program"});
}

TEST(Bridge, SettingsComeFromTheKeysPresent) {
  // A key that is absent keeps its default and an unknown key is ignored, but a present key of the
  // wrong type throws instead of falling back.
  const BridgeSettings settings = ReadBridgeSettings(
      nlohmann::json{{"plugin_class", "org.example.real.AdPlugIn"}, {"unrelated", 3}});
  EXPECT_EQ(settings.plugin_class, "org.example.real.AdPlugIn");
  EXPECT_EQ(settings.feedback_email, BridgeSettings{}.feedback_email);
  EXPECT_THROW(ReadBridgeSettings(nlohmann::json{{"feedback_email", 5}}),
               nlohmann::json::exception);
}

}  // namespace
}  // namespace QuillonGame::Tools
