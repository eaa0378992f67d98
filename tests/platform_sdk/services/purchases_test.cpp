/*
 * Delivers the store's two kinds of answer, purchases and prices, as separated text and checks
 * what they leave behind. A purchase made becomes an analytics event, an addition to the user
 * properties and an item waiting in the save until it is taken. Prices collect in a shared table,
 * and once the six sold products are in, two full pack values are composed and added. Malformed
 * answers must leave both the save and the table as they were.
 */
#include <gtest/gtest.h>

#include "platform_sdk/services/sdk_tool_fixture.h"
#include "platform_sdk/services/store_answers.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeGlobalData;
using IAP = MergeDef::IAP_ITEM_ID;

// at() throws for a product without a store id, where operator[] would quietly add an entry to the
// shared table.
std::string StoreId(IAP product) { return MergeDef::GetInstance().IapPurchaseId.at(product); }

// The plug-in's purchase answer: id, success, three unread fields, restore.
std::string PurchaseText(const std::string& id, int success, int restore) {
  // Six fields parted by five colons each, as in id:::::1:::::order:::::token:::::sig:::::0. The
  // success flag is the second field and the restore flag the last.
  return id + ":::::" + std::to_string(success) +
         ":::::order:::::token:::::sig:::::" + std::to_string(restore);
}

// Four fields parted by single colons, as in id:USD:$2.99:1. The currency stays USD even for
// prices in euros or roubles, so the composed notation can come only from the price text.
std::string PriceText(const std::string& id, const std::string& price, int success = 1) {
  return id + ":USD:" + price + ":" + std::to_string(success);
}

TEST_F(SdkToolTest, APurchaseMadeWaitsInTheSaveUntilGrantedAndIsReported) {
  StartTool();
  plugin_.calls.clear();
  Answer("PurchaseCallBack", PurchaseText(StoreId(IAP::IAP_250), 1, 0));
  Answer("PurchaseCallBack", PurchaseText(StoreId(IAP::IAP_NEWPLAYER_400_1500), 1, 0));

  const auto events = Calls("TGAEvent");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(TextArg(events[0], 0), "gga_purchase");
  EXPECT_EQ(TextArg(events[0], 1), R"({"id":"2hgems"})");
  EXPECT_EQ(TextArg(events[1], 1), R"({"id":"start"})");
  const auto added = Calls("addTGAUserProperties");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(TextArg(added[0], 0), R"({"Purchase":1.99,"PurchaseTimes":1})");

  // The second answer waits behind the first, and a quit forgets neither.
  RestartTool();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  EXPECT_EQ(state.CurIapSuccessItem(), IAP::IAP_250);
  // CurIapSuccessItem only looks at the front item. Taking it is what brings the next one forward.
  EXPECT_TRUE(state.TakeIapSuccessItem(IAP::IAP_250));
  EXPECT_EQ(state.CurIapSuccessItem(), IAP::IAP_NEWPLAYER_400_1500);
}

TEST_F(SdkToolTest, OnlyAWellFormedAnswerOfAPurchaseMadeOrRestoredChangesAnything) {
  struct Case {
    const char* name;
    std::string text;
    IAP success;
    IAP restore;
    size_t events;
    bool error;
  };
  StartTool();
  const std::string gems = StoreId(IAP::IAP_400);
  const std::string boost = "com.example.orebright.forever";
  // The cases share one player state and run in order. In the empty-field case the ten colons
  // after the 1 enclose an empty field; once it is dropped, five of six fields remain and the
  // answer is ignored without an error. The appended "x" turns the restore flag into "0x", which
  // does not read as a number and is logged.
  const Case cases[] = {
      {"a purchase made", PurchaseText(gems, 1, 0), IAP::IAP_400, IAP::NONE, 1, false},
      {"restored, whatever the success flag", PurchaseText(gems, 1, 1), IAP::NONE, IAP::IAP_400, 0,
       false},
      {"not bought", PurchaseText(gems, 0, 0), IAP::NONE, IAP::NONE, 0, false},
      {"an unknown product is reported, not granted", PurchaseText(boost, 1, 0), IAP::NONE,
       IAP::NONE, 1, false},
      {"an empty middle field leaves five", gems + ":::::1::::::::::order:::::token:::::0",
       IAP::NONE, IAP::NONE, 0, false},
      {"a flag that is no number", PurchaseText(gems, 1, 0) + "x", IAP::NONE, IAP::NONE, 0, true},
      {"nothing at all", "", IAP::NONE, IAP::NONE, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MergeGlobalData& state = MergeGlobalData::GetInstance();
    plugin_.calls.clear();
    Answer("PurchaseCallBack", c.text);
    EXPECT_EQ(state.CurIapSuccessItem(), c.success);
    EXPECT_EQ(state.CurIapRestoreItem(), c.restore);
    EXPECT_EQ(Calls("TGAEvent").size(), c.events);
    // Money is added only for a purchase that is granted: the unknown product sends its event but
    // changes no user property.
    EXPECT_EQ(Calls("addTGAUserProperties").size(), c.success == IAP::NONE ? 0u : 1u);
    // Taking the errors also empties the log, so each case counts only its own.
    EXPECT_EQ(log_.TakeErrors().size(), c.error ? 1u : 0u);
    // Clean-up for the next case: an item left waiting here, or a restore left unchecked, would
    // still be current when that case compares.
    if (c.success != IAP::NONE) state.TakeIapSuccessItem(c.success);
    state.CheckRestore();
  }
}

TEST_F(SdkToolTest, APurchaseStartsOnlyForAProductTheStoreSells) {
  MySdkTool& tool = StartTool();
  plugin_.calls.clear();
  tool.MyPurchase(IAP::IAP_250);
  tool.MyPurchase(IAP::IAP_ADVANCED_700_1500);
  tool.MyPurchase(IAP::IAP_MOBILIZE_FOREVER);
  const auto purchases = Calls("purchase");
  // Only the first request gets through. The other two products are not among the six that
  // AnswerAll prices, and asking for them must not reach the plug-in.
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0].args, (std::vector<PluginValue>{StoreId(IAP::IAP_250), std::int32_t{1}}));
}

class Prices : public SdkToolTest {
 protected:
  // The answers come out of table order, and the three prices that no pack needs are unreadable on
  // purpose: only the 400, 700 and 1500 prices have to read as numbers. The 700 price comes last
  // and is the one that completes the six.
  void AnswerAll(const std::string& p400, const std::string& p700, const std::string& p1500) {
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_1500), p1500));
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_400), p400));
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_3300), "x"));
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_NEWPLAYER_400_1500), "y"));
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_250), "z"));
    Answer("GetPriceCallBack", PriceText(StoreId(IAP::IAP_700), p700));
  }
  std::map<IAP, std::string>& Table() { return MergeDef::GetInstance().IapPurchasePrice; }
};

TEST_F(Prices, ThePacksFullValueIsComposedInTheStoresOwnNotation) {
  struct Case {
    const char* p400;
    const char* p700;
    const char* p1500;
    const char* starter;  // p400 + p1500
    const char* advance;  // p700 + p1500
  };
  // A mark before three digits groups thousands, and one before two digits is the decimal mark. So
  // 1.299,00 + 4.399,00 is 1299 + 4399 = 5698, written without grouping or empty decimals, while
  // 3.00 + 10.50 becomes 13.5. The currency sign, its side, its spacing and the decimal mark
  // follow the store's text: 2,99 € + 9,99 € gives 12,98 €.
  const Case cases[] = {
      {"$2.99", "$4.99", "$9.99", "$12.98", "$14.98"},
      {"2,99 €", "4,99 €", "9,99 €", "12,98 €", "14,98 €"},
      {"1.299,00 ₽", "2.199,00 ₽", "4.399,00 ₽", "5698 ₽", "6598 ₽"},
      {"₹1,299.00", "₹2,199.00", "₹4,399.00", "₹5698", "₹6598"},
      {"¥1,200", "¥2,000", "¥3,800", "¥5000", "¥5800"},
      {"1\u00a0299,00\u00a0₽", "2\u00a0199,00\u00a0₽", "4\u00a0399,00\u00a0₽",
       "5698\u00a0₽", "6598\u00a0₽"},
      {"1 299,00 kr", "2 199,00 kr", "4 399,00 kr", "5698 kr", "6598 kr"},
      {"US$ 3.00", "US$ 5.00", "US$ 10.50", "US$ 13.5", "US$ 15.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p400);
    // Each case needs a fresh start, because a product's first price stays and a second round of
    // answers on the same table would change nothing.
    MySdkTool& tool = StartTool();
    AnswerAll(c.p400, c.p700, c.p1500);
    EXPECT_EQ(tool.IfGetAllPrice(), 1);
    EXPECT_EQ(Table()[IAP::IAP_NEWPLAYER_400_1500_DEF], c.starter);
    EXPECT_EQ(Table()[IAP::IAP_ADVANCED_700_1500_DEF], c.advance);
    // Six answered prices plus the two composed ones.
    EXPECT_EQ(Table().size(), 8u);
    // Same order as RestartTool: the node is destroyed and a frame runs before the player state
    // closes.
    world_.Destroy(&tool.node());
    Frame();
    Close();
    open_ = false;
  }
}

TEST_F(Prices, PricesThatDoNotReadGiveNoFullValue) {
  // None of these fits a notation from the test above. "1,23,4" has groups of the wrong length,
  // "12345.678" has three digits after the mark but five before it, and "1 299.000,00" mixes two
  // grouping marks.
  for (const char* p400 : {"Free", "1.2.3,4,5", "1,23,4", "12345.678", "1 299.000,00"}) {
    SCOPED_TRACE(p400);
    MySdkTool& tool = StartTool();
    AnswerAll(p400, "$4.99", "$9.99");
    // All six products have answered, yet the result stays 0: arrival alone is not enough, the
    // pack prices must also read as numbers.
    EXPECT_EQ(tool.IfGetAllPrice(), 0);
    // Uses contains, since operator[] would insert the very entry whose absence is checked.
    EXPECT_FALSE(Table().contains(IAP::IAP_NEWPLAYER_400_1500_DEF));
    EXPECT_EQ(Table().at(IAP::IAP_400), p400) << "the store's own text is still shown";
    world_.Destroy(&tool.node());
    Frame();
    Close();
    open_ = false;
  }
}

TEST_F(Prices, FailedWrongAndRepeatedAnswersStoreNothing) {
  MySdkTool& tool = StartTool();
  const std::string gems = StoreId(IAP::IAP_400);
  Answer("GetPriceCallBack", PriceText(gems, "$0.00", 0));  // failed
  Answer("GetPriceCallBack", gems + ":USD:$2.99");          // three fields
  Answer("GetPriceCallBack", gems + ":USD:$2:99:1");        // five fields
  EXPECT_TRUE(Table().empty());
  Answer("GetPriceCallBack", PriceText(gems, "$2.99", 7) + "x");  // no number
  Answer("GetPriceCallBack", "");
  // Five answers were refused but only two errors are logged; the others are dropped quietly.
  EXPECT_EQ(log_.TakeErrors().size(), 2u);
  EXPECT_TRUE(Table().empty());

  // The first price of a product stays; the sixth distinct product completes the table.
  AnswerAll("$2.99", "$4.99", "$9.99");
  Answer("GetPriceCallBack", PriceText(gems, "$3.49"));
  // The refused answers did not take the product's place, so $2.99 counts as its first price and
  // the later $3.49 is ignored.
  EXPECT_EQ(Table().at(IAP::IAP_400), "$2.99");
  EXPECT_EQ(tool.IfGetAllPrice(), 1);
}

}  // namespace
}  // namespace sdk_tool_test
