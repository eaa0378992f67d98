// The player state as a new player and a returning one find it: start-up from the save,
// currencies, bonus levels, and saved values that are damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/recording_plugin.h"
#include "player_state_fixture.h"

namespace merge_test {
namespace {

using namespace GameProject;
using PlayerState = PlayerStateTest;
using GameFrameWork::UserFileData;

TEST_F(PlayerState, ANewPlayerStartsAtLevelOneOnTheSmallBoard) {
  // Start opens the store, runs this lambda and then calls Init, so the values are in place when
  // the state reads them.
  MergeGlobalData& state = Start([](UserFileData& s) {
    // What the first start writes before the player state starts.
    s.SetBoolForKey("id_1", true);
    s.SetIntForKey("id_2_0", 1);
    s.SetFloatForKey("id_9_1", 3);
    // 65 is the code of 'A', so with the 3 above the balance reads 3A, that is 3000.
    s.SetIntForKey("id_9_2", 65);
    s.SetIntForKey("id_14", 1);
  });
  EXPECT_EQ(state.GetMergeScenePlayerLevel(0), 1);
  EXPECT_EQ(state.GetMergeSceneTileCount(0), 4);
  EXPECT_EQ(state.GetCurExp(), 0);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), "3A");
  EXPECT_EQ(state.GetPlayDiamond(), 0);
  EXPECT_EQ(state.GetShopItemBuyCount(GameDef::LV_1, 0), 0);
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_1), "1044");
  // With nothing saved, a bonus starts on its level 0 row, whose id is 1035 + kind: 1035 + 6 =
  // 1041. The boost has its own off row, 1044.
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_6), "1041");
  EXPECT_TRUE(state.IfNewPlayerGuide);
  EXPECT_FALSE(state.CanRandItem);  // items spawn by themselves only from tutorial step 11
  EXPECT_EQ(state.GetNewPlayerGuide(), 1);
  EXPECT_EQ(state.CurStartSecond, static_cast<int>(kMonday10am));
  EXPECT_TRUE(state.IfMapIsMin(0));
  EXPECT_FLOAT_EQ(state.GetMapItemScale(0), 1.25f);

  const MapData board = state.GetMapData(0);
  ASSERT_EQ(board.size(), 3u);
  int open = 0;
  for (const auto& row : board) {
    ASSERT_EQ(row.size(), 4u);
    for (const MapDataKey& cell : row) {
      if (cell.state == MergeItemState::NO_ITEM) {
        // Cells open by logic index and not by their place in the row: of the 12 cells, indices 0
        // to 3 are open and the other 8 are locked, with LV_END standing for no item.
        EXPECT_LT(cell.logicIndex, 4);
        ++open;
      } else {
        EXPECT_EQ(cell.state, MergeItemState::TILE_LOCK);
        EXPECT_EQ(cell.itemType, GameDef::LV_END);
      }
    }
  }
  EXPECT_EQ(open, 4);
  EXPECT_EQ(state.GetNullItemTile(), 4);
}

TEST_F(PlayerState, AReturningPlayerFindsTheBoardGrownAndTheTutorialDone) {
  MergeGlobalData& state = Start([](UserFileData& s) {
    s.SetIntForKey("id_2_0", 130);  // read as the top level
    s.SetIntForKey("id_14", 26);
    s.SetBoolForKey("id_7_0", true);
    s.SetIntForKey("id_8_0", 12);
  });
  EXPECT_EQ(state.GetMergeScenePlayerLevel(0), 100);
  EXPECT_FALSE(state.IfNewPlayerGuide);
  EXPECT_TRUE(state.CanRandItem);
  // A saved step of 26 already counts as finished and reads back as 50.
  EXPECT_EQ(state.GetNewPlayerGuide(), 50);
  EXPECT_FALSE(state.IfMapIsMin(0));
  // The addresses are compared, so the state must return the shared big grid itself, not a copy.
  EXPECT_EQ(&state.GetMapLogicIndex(0), &BigLogicGrid());
  EXPECT_FLOAT_EQ(state.GetMapItemScale(0), 1.0f);
  EXPECT_EQ(state.GetCurMaxItem(0), GameDef::LV_12);
  EXPECT_FALSE(state.IfShowNewItem(0, GameDef::LV_12));
  EXPECT_TRUE(state.IfShowNewItem(0, GameDef::LV_13));
  EXPECT_EQ(state.GetNewItenIndex(0), 13);
}

TEST_F(PlayerState, CoinsAndGemsAreSavedAsTheyWillBeShown) {
  QuillonGame::Tools::test_support::RecordingPlugin plugin;
  QuillonGame::Tools::PluginBridge bridge(&plugin);
  MergeGlobalData& state = Start();
  state.SavePlayerCoins(MergeCoin(512.9f, MergeCoin::kNoUnit));
  // A plain amount is cut to a whole number before it is stored; otherwise the save would hold 0.9
  // more than the screen shows.
  EXPECT_EQ(Store().GetFloatForKey("id_9_1", 0), 512.0f);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), "512 ");
  state.SavePlayerCoins(MergeCoin(1234567.0));
  EXPECT_EQ(Store().GetIntForKey("id_9_2", 0), u'B');
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), "1.235B");

  // Start-up and the coin saves may have made calls of their own; clearing them lets the count
  // below stand for the gem save alone.
  plugin.calls.clear();
  state.SavePlayDiamond(75);
  EXPECT_EQ(state.GetPlayDiamond(), 75);
  ASSERT_EQ(plugin.calls.size(), 1u);
  EXPECT_EQ(plugin.calls[0].method, "setTGAUserProperties");
  EXPECT_EQ(plugin.calls[0].args.at(0),
            QuillonGame::Tools::PluginValue(std::string(R"({"Gem":75})")));
}

// Analytics cannot stop a save: without a plug-in the gems are kept all the same.
TEST_F(PlayerState, GemsAreSavedWithoutAPlugIn) {
  MergeGlobalData& state = Start();
  state.SavePlayDiamond(12);
  EXPECT_EQ(state.GetPlayDiamond(), 12);
  state.SaveShopItemBuyCount(GameDef::LV_2, 0);
  EXPECT_EQ(state.GetShopItemBuyCount(GameDef::LV_2, 0), 2);
}

TEST_F(PlayerState, BonusesStepUpTheirRowsUntilTheTop) {
  MergeGlobalData& state = Start();
  // At start-up the boost is set back to its off row, which writes the one entry.
  EXPECT_EQ(Store().GetStringForKey("id_6", ""), "1*1044");
  // "null" asks for the next row in the table instead of naming one: from 1044 the NextLevel is
  // 1001, whose Cur is 100.
  EXPECT_TRUE(state.SaveBonus(GameDef::Bonus_1, "null"));
  EXPECT_EQ(Store().GetStringForKey("id_6", ""), "1*1001");
  EXPECT_EQ(state.GetBonusCur(GameDef::Bonus_1), 100);

  // Bonus 2 ends in "10000", bonus 3 in "0"; both stop there and save unchanged.
  for (GameDef::BonusType kind : {GameDef::Bonus_2, GameDef::Bonus_3}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(state.GetBonusLevel(kind), 0);
    EXPECT_EQ(state.GetBonusPrice(kind), 10);
    // Two steps take bonus 2 from row 1037 through 2002 to 3002, where Cur is 50; the third try
    // below is refused.
    EXPECT_TRUE(state.SaveBonus(kind, "null"));
    EXPECT_TRUE(state.SaveBonus(kind, "null"));
    EXPECT_EQ(state.GetBonusLevel(kind), 2);
    EXPECT_EQ(state.GetBonusCur(kind), 50);
    const std::string saved = Store().GetStringForKey("id_6", "");
    EXPECT_FALSE(state.SaveBonus(kind, "null"));
    EXPECT_EQ(Store().GetStringForKey("id_6", ""), saved);
  }
  EXPECT_EQ(Store().GetStringForKey("id_6", ""), "1*1001,2*3002,3*3003");
  EXPECT_EQ(Restart().GetBonusCur(GameDef::Bonus_3), 50);
}

TEST_F(PlayerState, DamagedSavedValuesAreReadAsFarAsTheyMakeSense) {
  // The values are broken in different ways: outside their range, not finite, or lists with
  // entries that cannot be read. Numbers out of range go to the nearest end, so level -4 becomes 1
  // and item 40 becomes 20.
  MergeGlobalData& state = Start([](UserFileData& s) {
    s.SetIntForKey("id_2_0", -4);
    s.SetDoubleForKey("id_4_0", std::numeric_limits<double>::quiet_NaN());
    s.SetFloatForKey("id_9_1", std::numeric_limits<float>::infinity());
    s.SetIntForKey("id_9_2", 12);
    s.SetIntForKey("id_8_0", 40);
    s.SetIntForKey("id_14", -3);
    s.SetStringForKey("id_5_0", "1*2*30*@,x*1*5,2*1*7*A");
    s.SetStringForKey("id_6", "3*2003,4*7777,banana");
    s.SetStringForKey("id_3_0", "0*0-10*0-11*2,garbage");
  });
  EXPECT_EQ(state.GetMergeScenePlayerLevel(0), 1);
  EXPECT_EQ(state.GetCurExp(), 0);
  EXPECT_EQ(state.GetPlayerCoins().GetShowPrice(), "0 ");
  EXPECT_EQ(state.GetCurMaxItem(0), GameDef::LV_20);
  EXPECT_EQ(state.GetNewPlayerGuide(), 1);
  EXPECT_EQ(state.GetShopItemPrice(GameDef::LV_1, 0).CoinNum, 30.0f);
  // The bad middle entry is skipped alone: the one after it still gives LV_2 its price of 7A.
  EXPECT_EQ(state.GetShopItemPrice(GameDef::LV_2, 0).GetShowPrice(), "7A");
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_3), "2003");
  // Row 7777 is not in the table, so bonus 4 falls back to its level 0 row, 1035 + 4 = 1039.
  EXPECT_EQ(state.GetBonusLeveld(GameDef::Bonus_4), "1039");
  const MapData board = state.GetMapData(0);
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0][2].state, MergeItemState::IDLE);
  EXPECT_EQ(board[0][2].itemType, GameDef::LV_2);
  EXPECT_EQ(state.GetNullItemTile(), 3);  // logic indices 0 (saved), 2 and 3 (open by level)

  // Asking for what is not there answers without failing.
  EXPECT_FALSE(state.SaveBonus(GameDef::Bonus_2, "123456"));
  EXPECT_EQ(state.GetBonusCur(GameDef::Bonus_END), 0);
  // Item 40 is past the last row but still gets 1.1, the UpRatio that all the hand-made rows
  // share. Property 12 is past the columns and gives 1, which changes nothing when multiplied.
  EXPECT_EQ(state.GetRoleProperty(0, static_cast<GameDef::MergeItemType>(40), 3), 1.1);
  EXPECT_EQ(state.GetRoleProperty(0, GameDef::LV_1, 12), 1);
  EXPECT_TRUE(log_.TakeErrors().empty());
}

TEST_F(PlayerState, MissingTablesLeaveTheGamePlayable) {
  // The tables go before Start, because opening the store copies tables_ into resources_; erasing
  // them later would not reach this run.
  tables_.erase("CsvConfig/Merge/ItemInfo_0");
  tables_.erase("CsvConfig/Merge/BonusInfo_0");
  MergeGlobalData& state = Start();
  log_.TakeErrors();  // the missing tables themselves are errors of the content
  // Price and output must stay above zero without a table, or items would cost or earn nothing.
  EXPECT_GT(state.GetShopItemPrice(GameDef::LV_1, 0).CoinNum, 0);
  EXPECT_GT(state.GetItemBonusOutPut(0, GameDef::LV_1), 0);
  EXPECT_FALSE(state.SaveBonus(GameDef::Bonus_2, "null"));
  EXPECT_EQ(state.GetVideoBonus(), 0);
}

TEST_F(PlayerState, TextsComeFromTheLanguageTable) {
  MergeGlobalData& state = Start();
  EXPECT_EQ(state.GetItemShowName(3, false), "Digger");
  // The table has no text for this key, so the key itself comes back.
  EXPECT_EQ(MergeGlobalData::GetShopRoleItemName(7), "shop_role_7");
  EXPECT_EQ(state.GameConfig().GetDataObject("1")->GetValue("GameVersion"), "1.0.3");
  EXPECT_EQ(state.bonusInfoConfig().GetDataObject("1001")->GetValue("Name"), "boost");
}

TEST_F(PlayerState, TheLastSeenTimeIsWrittenWhenAllowedOrForced) {
  MergeGlobalData& state = Start();
  state.CanSaveEndTime = false;
  state.SaveEndGameTime(false);
  // The default of -1 shows that nothing has been written, neither here nor at start-up.
  EXPECT_EQ(Store().GetIntForKey("id_12", -1), -1);
  state.SaveEndGameTime(true);
  EXPECT_EQ(Store().GetIntForKey("id_12", -1), static_cast<int>(kMonday10am));
  // Moving the clock a minute makes the second write differ from the first, so the old value
  // cannot pass for a new one.
  world_.set_wall_clock(kMonday10am + 60);
  state.CanSaveEndTime = true;
  state.SaveEndGameTime(false);
  EXPECT_EQ(Store().GetIntForKey("id_12", -1), static_cast<int>(kMonday10am) + 60);
}

}  // namespace
}  // namespace merge_test
