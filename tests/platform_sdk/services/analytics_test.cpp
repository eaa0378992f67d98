/*
 * Follows analytics values from text to the plug-in call: one text becomes a JSON value, named
 * values become one JSON object, and that object travels as the second argument of TGAEvent.
 * Events are sent both directly through the services manager and indirectly by the player state
 * when a shop purchase is counted. The Firebase route is checked separately.
 */
#include <gtest/gtest.h>

#include "merge/state/player_state_sdk.h"
#include "platform_sdk/services/sdk_tool_fixture.h"
#include "platform_sdk/services/tga_properties.h"

namespace sdk_tool_test {
namespace {

using GameProject::MergeGlobalData;
using GameProject::TgaProperties;

TEST(TgaPropertyText, ValuesGivenAsTextTravelAsTheJsonTheyRead) {
  struct Case {
    const char* text;
    const char* json;
  };
  // Text that reads as JSON keeps its type, and the rest becomes a quoted string, as with 0x10,
  // inf and the empty text. The leading space is a special case: JSON parsers usually skip it, yet
  // " 12" stays text.
  const Case cases[] = {
      {"1005", "1005"},
      {"-2.5", "-2.5"},
      {"D20240101", R"("D20240101")"},
      {"Check_Gold_Yes", R"("Check_Gold_Yes")"},
      {"1.0.3", R"("1.0.3")"},
      {"true", "true"},
      {"null", "null"},
      {"[1,2]", "[1,2]"},
      {R"({"a":1})", R"({"a":1})"},
      {R"("quoted")", R"("quoted")"},
      {"[not json", R"("[not json")"},
      {"", R"("")"},
      {"0x10", R"("0x10")"},
      {"inf", R"("inf")"},
      {" 12", R"(" 12")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameProject::JsonValueOfText(c.text).dump(), c.json);
  }
  TgaProperties twice;
  // Setting "a" again replaces its value but keeps its first position, so 2 is written ahead of
  // "b".
  twice.Set("a", "1").Set("b", "x").Set("a", "2");
  EXPECT_EQ(twice.Text(), R"({"a":2,"b":"x"})");
  EXPECT_EQ(TgaProperties().Text(), "{}");
}

TEST_F(SdkToolTest, AnEventTakesThePairsBothListsHaveAndTheFirstIsFollowedByGameStart) {
  MySdkTool& tool = StartTool();
  plugin_.calls.clear();
  // Three names meet two values, so two pairs are sent and "unpaired" is dropped. The value "7"
  // goes out as a number.
  tool.MyTGAEvent("gga_button", {"Button", "extra", "unpaired"}, {"Main_Shop", "7"});
  tool.MyTGAEvent("gga_game_login", {}, {});
  tool.MyTGAEvent("gga_game_login");
  const auto events = Calls("TGAEvent");
  ASSERT_EQ(events.size(), 3u) << "Game_Start went with the start-up's first event";
  EXPECT_EQ(TextArg(events[0], 1), R"({"Button":"Main_Shop","extra":7})");
  EXPECT_EQ(TextArg(events[1], 1), "{}") << "lists given, if empty";
  EXPECT_EQ(TextArg(events[2], 1), "") << "no lists";
}

TEST_F(SdkToolTest, ThePlayerStateReportsThroughTheServicesManager) {
  StartTool();
  plugin_.calls.clear();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.GetShopItemPrice(GameProject::GameDef::LV_5, 0);
  state.SaveShopItemBuyCount(GameProject::GameDef::LV_5, 0);
  const auto events = Calls("TGAEvent");
  // Asking for the price sends no event of its own; the single one belongs to the purchase.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(TextArg(events[0], 0), "gga_buy_miner");
  EXPECT_EQ(TextArg(events[0], 1), R"({"level":1005})");

  // A report that fails is logged, and the purchase is still counted.
  plugin_.failing.insert("TGAEvent");
  // TGAEvent now throws inside the plug-in. The error must not reach the counting, or the count
  // below would stop at 2.
  state.SaveShopItemBuyCount(GameProject::GameDef::LV_5, 0);
  EXPECT_EQ(state.GetShopItemBuyCount(GameProject::GameDef::LV_5, 0), 3);
}

TEST_F(SdkToolTest, FirebaseEventsGoStraightToThePlugIn) {
  MySdkTool& tool = StartTool();
  plugin_.calls.clear();
  tool.MyFireBaseEvent("level_up");
  const auto calls = Calls("firebaseEvent");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(TextArg(calls[0], 0), "level_up");
}

}  // namespace
}  // namespace sdk_tool_test
