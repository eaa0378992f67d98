/*
 * Checks, operation by operation, how the sdk functions translate to plug-in calls and how the
 * plug-in's answers translate back. The first table compares the recorded calls, with method name,
 * result kind and typed arguments, against an expected list. The second presets an answer and
 * compares what the function returns. A fresh plug-in and bridge serve each row, so no recorded
 * call or preset answer carries over to the next.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/recording_plugin.h"

namespace QuillonGame::Tools {
namespace {

using namespace test_support;
namespace sdk = QuillonIAPSDK;
using K = ResultKind;

// One operation and the complete list of plug-in calls it may cause, in order. An empty list
// states that the plug-in must not be reached.
struct Row {
  const char* name;
  std::function<void()> call;
  std::vector<ReceivedCall> expected;
};

// Builds the expected registration of one callback. The receiver is fixed, so rows that use this
// helper must pass "SdkTool" and differ only in index and method.
ReceivedCall Subscribe(std::int32_t index, const char* method) {
  return {"subscribeHostCallBackFunctions", K::None, {Int(index), Text("SdkTool"), Text(method)}};
}

TEST(MethodTable, EachOperationCallsItsMethodWithItsArguments) {
  // These arrays are captured by reference in some rows, so they must outlive the loop that runs
  // the rows.
  const TextArray ids = {"p.start", "p.2hgems", "p.4hgems", "p.7hgems", "p.1kgems", "p.3kgems"};
  // Longer than the counts passed with it: a count of 2 must send only "a" and "b", so a
  // conversion that ignored the count would show.
  const char* const names[] = {"a", "b", "c", "d"};
  // Passed with a count of 0, which must still send an empty array followed by 0, not leave the
  // arguments out.
  const char* const subs[] = {"s1", "s2"};
  // Passed by pointer and without a count; the expected count of 2 comes from the array's own
  // size. A null pointer in its place makes no call.
  const TextArray products = {"x", "y"};
  // Most rows expect a method of the function's own name with the same arguments in the same
  // order. The exceptions need care when editing: vibrate(250, 3) sends only 250, widened to a
  // long, and initBannerAndInterstitial(0) sends the top position whatever was asked. Argument
  // types count too, so an Int where a Long is expected is a different call.
  const Row rows[] = {
      // The operations the game calls.
      {"registration",
       [] { sdk::subscribeHostCallBackFunctions(6, "SdkTool", "OnShow"); },
       {Subscribe(6, "OnShow")}},
      {"ad show and hide",
       [] {
         // One setter makes two registrations: the first method goes to index 6 and the second to
         // index 7.
         sdk::setAdShowAndHideCallBack("SdkTool", "OnBigAdStartCallBack", "OnBigAdCloseCallBack");
       },
       {Subscribe(6, "OnBigAdStartCallBack"), Subscribe(7, "OnBigAdCloseCallBack")}},
      {"rewarded video callbacks",
       [] {
         // The same pattern with indexes 10 for finish and 11 for failure.
         sdk::setIncentivizedVedioCallBack("SdkTool", "OnRewardedVideoFinishCallBack",
                                           "OnRewardedVideoFailCallBack");
       },
       {Subscribe(10, "OnRewardedVideoFinishCallBack"),
        Subscribe(11, "OnRewardedVideoFailCallBack")}},
      {"purchase callbacks: purchase first, then price",
       [] {
         // Index 2 is registered before index 1, although the order looks reversed. The lists are
         // compared in order, so swapping the two registrations fails this row.
         sdk::setPurchaseSuccCallBack_android("SdkTool", "PurchaseCallBack", "GetPriceCallBack");
       },
       {Subscribe(2, "PurchaseCallBack"), Subscribe(1, "GetPriceCallBack")}},
      {"reward video ad units: the array alone, whatever the count",
       [] {
         // The count of 5 disagrees with the three texts on purpose: it is neither sent nor used
         // to read beyond the array.
         sdk::initRewardVideoWithAny({"u1", "u2", "u3"}, 5);
       },
       {{"initRewardVideoWithAny", K::None, {Texts({"u1", "u2", "u3"})}}}},
      {"video ready",
       [] { sdk::ifSucFetchIncentivizedVideoWithAny(); },
       {{"ifSucFetchIncentivizedVideoWithAny", K::Int, {}}}},
      {"show video",
       [] { sdk::showIncentivizedVideoWithAny(); },
       {{"showIncentivizedVideoWithAny", K::None, {}}}},
      {"prices",
       [&] { sdk::getAllProductsInfo(ids, 6); },
       {{"getAllProductsInfo", K::None, {Texts(ids), Int(6)}}}},
      {"purchase",
       [] { sdk::purchase("p.2hgems", sdk::PARAM_PURCHASE_ITEM_TYPE_CONSUMPTIVE); },
       {{"purchase", K::None, {Text("p.2hgems"), Int(1)}}}},
      {"restore", [] { sdk::restorePurchase(); }, {{"restorePurchase", K::None, {}}}},
      {"rating page",
       [] { sdk::showRateApp("com.example.app", "123"); },
       {{"showRateApp", K::None, {Text("com.example.app"), Text("123")}}}},
      {"social page",
       [] { sdk::faceBook("Page-42", "42"); },
       {{"faceBook", K::None, {Text("Page-42"), Text("42")}}}},
      {"mail body", [] { sdk::getEmailBody(); }, {{"getEmailBody", K::Text, {}}}},
      {"storage path", [] { sdk::GetInternalPath(); }, {{"GetInternalPath", K::Text, {}}}},
      {"reminder",
       [] { sdk::startNotification(1001, 0, 5, 30, "Orebright", "Come back"); },
       {{"startNotification",
         K::None,
         {Int(1001), Int(0), Int(5), Int(30), Text("Orebright"), Text("Come back")}}}},
      {"event",
       [] { sdk::TGAEvent("gga_video", "{\"location\":\"boost\"}"); },
       {{"TGAEvent", K::None, {Text("gga_video"), Text("{\"location\":\"boost\"}")}}}},
      {"public properties",
       [] { sdk::setTGAEventPublicProperties("{}"); },
       {{"setTGAEventPublicProperties", K::None, {Text("{}")}}}},
      {"user properties",
       [] { sdk::setTGAUserProperties("{\"Gem\":0}"); },
       {{"setTGAUserProperties", K::None, {Text("{\"Gem\":0}")}}}},
      {"user properties once",
       [] { sdk::setTGAUserPropertiesOnce("{}"); },
       {{"setTGAUserPropertiesOnce", K::None, {Text("{}")}}}},
      {"added user properties",
       [] { sdk::addTGAUserProperties("{\"PurchaseTimes\":1}"); },
       {{"addTGAUserProperties", K::None, {Text("{\"PurchaseTimes\":1}")}}}},
      {"firebase property",
       [] { sdk::firebaseSetUserProperty("gfb_lul_4", "1"); },
       {{"firebaseSetUserProperty", K::None, {Text("gfb_lul_4"), Text("1")}}}},
      {"firebase event",
       [] { sdk::firebaseEvent("level"); },
       {{"firebaseEvent", K::None, {Text("level")}}}},
      // Rows that do not follow the general rule.
      {"banner position is always top",
       [] { sdk::initBannerAndInterstitial(0); },
       {{"initBannerAndInterstitial", K::None, {Int(sdk::BANNER_POS_TOP)}}}},
      {"interstitial ad units: the array alone",
       [] { sdk::initIntersitialWithAny({"u"}, 1); },
       {{"initIntersitialWithAny", K::None, {Texts({"u"})}}}},
      {"achievement: the identifier alone",
       [] { sdk::reportAchievement("first", 50, 1); },
       {{"reportAchievement", K::None, {Text("first")}}}},
      {"vibration: the duration alone, as a long",
       [] { sdk::vibrate(250, 3); },
       {{"vibrate", K::None, {Long(250)}}}},
      {"non-consumables with an array",
       [&] { sdk::declareNoneConsumableProducts(&products); },
       {{"declareNoneConsumableProducts", K::None, {Texts(products), Int(2)}}}},
      {"non-consumables without one", [] { sdk::declareNoneConsumableProducts(nullptr); }, {}},
      {"charge success",
       [] { sdk::gameAnalyticsChargeSuccess("order"); },
       {{"gameAnalyticsChargeSuccess",
         K::None,
         {Text("order"), Text("itemtype"), Text("wherebuy")}}}},
      {"new rating page calls the old one",
       [] { sdk::showRateAppNew("n", "1"); },
       {{"showRateApp", K::None, {Text("n"), Text("1")}}}},
      {"iphone asks isPadNew", [] { sdk::isIphone(); }, {{"isPadNew", K::Int, {}}}},
      {"rating prompt is a test function",
       [] { sdk::showIRate(); },
       {{"setTestFunc2", K::None, {Text("IRATE")}}}},
      {"fixed results call nothing",
       [] {
         // These checks run inside the row's call, so the row covers both the constant answers and
         // the absence of plug-in calls.
         EXPECT_FALSE(sdk::isCanRateNe());
         EXPECT_EQ(sdk::getSubscriptionExpireDateSec(), 0);
         EXPECT_EQ(sdk::getIsSubscriptionTrial(), 0);
         EXPECT_EQ(sdk::isStartInterstitialAdmobCanShow(), 0);
       },
       {}},
      {"empty rows call nothing",
       [] {
         sdk::addBigAd();
         sdk::resetAchievements();
         sdk::reportCachedAchievements();
         sdk::saveCachedAchievements();
         // Arguments are accepted and dropped. The functions stay callable, but nothing is
         // forwarded.
         sdk::gameAnalyticsChargeReq("o", "i", 1.0, "USD", 2.0, "card");
         // Registers nothing, unlike the _android setter above, which makes two registrations from
         // the same arguments.
         sdk::setPurchaseSuccCallBack_IOS("SdkTool", "a", "b");
         sdk::initNotification();
       },
       {}},
      {"links open without the plug-in",
       [] {
         // No link opener is set here, so the row shows only that the plug-in is not involved.
         sdk::twitterFollow();
         sdk::emailTo("a@b.example", "hi");
       },
       {}},
      // Argument shapes.
      {"pointer array: the first `count` texts, then the count",
       [&] { sdk::getAllProductsInfo(names, 2); },
       {{"getAllProductsInfo", K::None, {Texts({"a", "b"}), Int(2)}}}},
      {"two pointer arrays, each by its own count",
       [&] { sdk::getAllProductsInfoNew(names, 3, subs, 0); },
       {{"getAllProductsInfoNew", K::None, {Texts({"a", "b", "c"}), Int(3), Texts({}), Int(0)}}}},
      {"single precision",
       [] { sdk::initNativeAds("unit", 320, 50, 1.5f); },
       {{"initNativeAds", K::None, {Text("unit"), Int(320), Int(50), PluginValue(1.5f)}}}},
      {"double precision",
       [] { sdk::mixPanelSetPeoplePropertyDouble("gold", 2.25); },
       {{"mixPanelSetPeoplePropertyDouble", K::None, {Text("gold"), PluginValue(2.25)}}}},
      {"flag",
       [] { sdk::setIsUseLoadingView(true); },
       {{"setIsUseLoadingView", K::None, {PluginValue(true)}}}},
      {"long result", [] { sdk::getNetUTCTimeSec(); }, {{"getNetUTCTimeSec", K::Long, {}}}},
      {"two texts then the integer",
       [] { sdk::submitGSScore("key", "attr", 7); },
       {{"submitGSScore", K::None, {Text("key"), Text("attr"), Int(7)}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingPlugin plugin;
    PluginBridge bridge(&plugin);
    row.call();
    // Compares whole lists, so a missing, extra, reordered or differently typed call fails, not
    // just a wrong name.
    EXPECT_EQ(plugin.calls, row.expected);
  }
}

TEST(MethodTable, ResultsAreConvertedByTheirKind) {
  // Pairs a preset plug-in answer with the value the sdk function must return. Flags and integers
  // share one table because a bool converts to 0 or 1 when returned as int.
  struct Case {
    const char* name;
    const char* method;
    int answer;
    std::function<int()> call;
    int expected;
  };
  // A flag is true only for exactly 1, so an answer of 2 gives 0. isIphone inverts the answer of
  // isPadNew: 0 gives 1 and 1 gives 0. A plain integer passes through, so 2 stays 2.
  const Case cases[] = {
      {"flag 1 is true", "isBigAdAvailable", 1, [] { return sdk::isBigAdAvailable(); }, 1},
      {"flag 2 is false", "isBigAdAvailable", 2, [] { return sdk::isBigAdAvailable(); }, 0},
      {"flag 0 is false", "ifSucFetchBanner", 0, [] { return sdk::ifSucFetchBanner(); }, 0},
      {"iphone when 0", "isPadNew", 0, [] { return sdk::isIphone(); }, 1},
      {"no iphone when 1", "isPadNew", 1, [] { return sdk::isIphone(); }, 0},
      {"int as it is", "ifSucFetchIncentivizedVideoWithAny", 2,
       [] { return sdk::ifSucFetchIncentivizedVideoWithAny(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlugin plugin;
    // Keyed by the plug-in's method, not by the sdk function: for isIphone the answer must be
    // stored under isPadNew.
    plugin.results[c.method].int_value = c.answer;
    PluginBridge bridge(&plugin);
    EXPECT_EQ(c.call(), c.expected);
  }

  // Text and long results do not fit the table's int columns, so they are checked separately with
  // one plug-in holding both answers.
  RecordingPlugin plugin;
  plugin.results["GetInternalPath"].text = "/data/files";
  // Larger than a 32-bit integer can hold, so narrowing anywhere on the way back would change the
  // value.
  plugin.results["getNetUTCTimeSec"].long_value = 1700000000123;
  PluginBridge bridge(&plugin);
  EXPECT_EQ(sdk::GetInternalPath(), "/data/files");
  EXPECT_EQ(sdk::getNetUTCTimeSec(), 1700000000123);
}

}  // namespace
}  // namespace QuillonGame::Tools
