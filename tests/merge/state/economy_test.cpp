// The economy rules on hand-made tables: experience and levels, open cells, output with
// bonuses, shop prices and spawned levels.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "framework/shared_random.h"
#include "merge/state/player_state_sdk.h"
#include "merge/state/spawn_levels.h"
#include "player_state_fixture.h"

namespace merge_test {
namespace {

using namespace GameProject;
using Economy = PlayerStateTest;
using GameFrameWork::UserFileData;

TEST_F(Economy, MergesGatherExperienceAndRaiseTheLevelOneStepAtATime) {
  // Level 1 needs 100; a merge of two level-L items gives 10 x L.
  MergeGlobalData& state = Start([](UserFileData& s) { s.SetDoubleForKey("id_4_0", 60); });
  LevelUpInfo info = state.PlayerLevelUp(GameDef::LV_4, 0);  // exactly the 40 still needed
  EXPECT_TRUE(info.ifLevelUp);
  EXPECT_EQ(info.curLevel, 2);
  EXPECT_EQ(info.curExp, 60);
  EXPECT_EQ(info.addExp, 40);
  EXPECT_EQ(info.curUpNeedExp, 100);
  EXPECT_EQ(info.nextUpNeedExp, 100);
  EXPECT_EQ(info.levelUpCoins, 1000);
  EXPECT_EQ(state.GetCurExp(), 0);
  EXPECT_EQ(Store().GetIntForKey("id_2_0", 0), 2);

  // 200 meets two levels' needs: one level now, the next with the following small gain.
  info = state.PlayerLevelUp(GameDef::LV_20, 0);
  EXPECT_TRUE(info.ifLevelUp);
  EXPECT_EQ(info.curLevel, 3);
  EXPECT_EQ(state.GetCurExp(), 100);
  info = state.PlayerLevelUp(GameDef::LV_1, 0);
  EXPECT_TRUE(info.ifLevelUp);
  EXPECT_EQ(info.curLevel, 4);
  EXPECT_EQ(state.GetCurExp(), 10);
  EXPECT_EQ(Store().GetDoubleForKey("id_4_0", 0), 10);

  // The top level gains nothing.
  MergeGlobalData& top = Restart([](UserFileData& s) { s.SetIntForKey("id_2_0", 100); });
  info = top.PlayerLevelUp(GameDef::LV_20, 0);
  EXPECT_FALSE(info.ifLevelUp);
  EXPECT_EQ(info.addExp, 0);
  EXPECT_EQ(top.GetCurExp(), 10);
}

TEST_F(Economy, LevelUpsOpenCellsAndTheTwelfthGrowsTheBoard) {
  // Level 8 has 11 cells by its row; level 9 has 12.
  MergeGlobalData& state = Start([](UserFileData& s) {
    s.SetIntForKey("id_2_0", 8);
    s.SetDoubleForKey("id_4_0", 99);
  });
  EXPECT_EQ(state.GetMergeSceneTileCount(0), 11);
  EXPECT_EQ(state.UnlockTile(0).logicIndex, -1);  // nothing earned beyond the row yet
  ASSERT_TRUE(state.PlayerLevelUp(GameDef::LV_1, 0).ifLevelUp);
  const MergeGlobalData::UnlockTileResult opened = state.UnlockTile(0);
  EXPECT_EQ(opened.logicIndex, 11);
  EXPECT_TRUE(opened.ifGetMaxMap);
  EXPECT_EQ(state.GetMergeSceneTileCount(0), 12);
  EXPECT_EQ(state.UnlockTile(0).logicIndex, -1);

  // With all 20 open, nothing more opens: level 100 has 15, the extra-cell bonus 5 more.
  MergeGlobalData& full = Restart([](UserFileData& s) { s.SetIntForKey("id_2_0", 100); });
  ASSERT_TRUE(full.SaveBonus(GameDef::Bonus_5, "3005"));  // the hand table's top row: 5
  EXPECT_EQ(full.GetMergeSceneTileCount(0), 20);
  EXPECT_EQ(full.UnlockTile(0).logicIndex, -1);
}

TEST_F(Economy, WorkerOutputFollowsTheBonusesOfItsRoundTrip) {
  MergeGlobalData& state = Start();
  // No bonus and no boost: the table output / 15.
  EXPECT_DOUBLE_EQ(state.GetItemBonusOutPut(0, GameDef::LV_3), 100.0 / 15);
  // A boost of 100 %: O / 15 x 2 x 2 x (2M + W) / (M + W), with M = 10 and W = 5.
  ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_1, "null"));
  EXPECT_EQ(state.GetVideoBonus(), 100);
  EXPECT_DOUBLE_EQ(state.GetItemBonusOutPut(0, GameDef::LV_3), 100.0 / 15 * 4 * 25 / 15);
  // The dragon's output leaves the boost out.
  EXPECT_DOUBLE_EQ(state.GetVideoBounsDragonOutPut(0, GameDef::LV_3), 100.0 / 15);
  // Output +50 % and move speed +50 %, boost off again.
  ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_1, "1044"));
  ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_6, "3006"));
  ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_2, "3002"));
  EXPECT_DOUBLE_EQ(state.GetItemBonusOutPut(0, GameDef::LV_1),
                   15.0 / 15 * 1.5 * 25 / (20 / 1.5 + 5));
  // The permanent boost reads the boost row, whatever bonus 1 stands on.
  Store().SetBoolForKey("id_20", true);
  EXPECT_EQ(state.GetVideoBonus(), 100);
}

TEST_F(Economy, ShopPricesRiseWithEveryPurchase) {
  std::vector<std::string> events;
  PlayerStateSdk::SetTGAEventSender([&](std::string_view event,
                                        const std::vector<std::string>& keys,
                                        const std::vector<std::string>& values) {
    events.push_back(std::string(event) + " " + keys.at(0) + "=" + values.at(0));
  });
  MergeGlobalData& state = Start();
  // Item[2].OutPut 40 x 1 x Item[1].UpRatio 1.1 x 0.75.
  EXPECT_EQ(state.GetShopItemPrice(GameDef::LV_1, 0).CoinNum, 33.0f);
  EXPECT_EQ(state.GetShopItemBuyCount(GameDef::LV_1, 0), 1);
  EXPECT_EQ(state.CalcShopItemPrice(GameDef::LV_1, 0).CoinNum, 108.9f);
  state.SaveShopItemBuyCount(GameDef::LV_1, 0);
  EXPECT_EQ(state.GetShopItemPrice(GameDef::LV_1, 0).CoinNum, 108.9f);
  state.SaveShopItemBuyCount(GameDef::LV_1, 0);
  const MergeCoin third = state.GetShopItemPrice(GameDef::LV_1, 0);
  EXPECT_EQ(third.CoinNum, 239.58f);
  EXPECT_EQ(third.CoinUnit, MergeCoin::kNoUnit);
  EXPECT_EQ(state.GetShopItemBuyCount(GameDef::LV_1, 0), 3);
  // A plain price is saved without its fraction.
  EXPECT_EQ(Store().GetStringForKey("id_5_0", ""), "1*3*239*@");
  EXPECT_EQ(events,
            (std::vector<std::string>{"gga_buy_miner level=1001", "gga_buy_miner level=1001"}));

  // Level 6 costs 3,906.25 x 6 x 1.1 x 0.75 = 19,335.9: thousands from the start. The book
  // keeps its order and is read back as saved.
  EXPECT_EQ(state.GetShopItemPrice(GameDef::LV_6, 0).GetShowPrice(), "19.336A");
  state.SaveShopItemBuyCount(GameDef::LV_6, 0);
  EXPECT_EQ(Store().GetStringForKey("id_5_0", ""), "1*3*239*@,6*2*63.809*A");
  MergeGlobalData& later = Restart();
  EXPECT_EQ(later.GetShopItemPrice(GameDef::LV_1, 0).CoinNum, 239.0f);
  EXPECT_EQ(later.GetShopItemPrice(GameDef::LV_6, 0).GetShowPrice(), "63.809A");
  EXPECT_EQ(later.GetShopItemBuyCount(GameDef::LV_6, 0), 2);
}

TEST_F(Economy, SpawnedLevelsFollowTheirWeights) {
  const std::map<int, std::map<int, int>> expected = {
      {1, {{1, 100}}},
      {2, {{1, 67}, {2, 33}}},
      {3, {{1, 50}, {2, 34}, {3, 16}}},
      {4, {{1, 40}, {2, 30}, {3, 20}, {4, 10}}},
      {5, {{1, 34}, {2, 26}, {3, 20}, {4, 14}, {5, 6}}},
      {6, {{1, 29}, {2, 24}, {3, 19}, {4, 14}, {5, 10}, {6, 4}}},
      {15, {{10, 29}, {11, 24}, {12, 19}, {13, 14}, {14, 10}, {15, 4}}},
  };
  for (const auto& [spawnMax, counts] : expected) {
    SCOPED_TRACE(spawnMax);
    std::map<int, int> seen;
    for (int draw = 0; draw < 100; ++draw) ++seen[RandItemForDraw(spawnMax, draw)];
    EXPECT_EQ(seen, counts);
  }

  // The spawn maximum is the highest level reached less 5, at least 1.
  MergeGlobalData& state = Start([](UserFileData& s) { s.SetIntForKey("id_8_0", 8); });
  std::set<int> levels;
  for (int i = 0; i < 400; ++i) levels.insert(state.RandItem(0));
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3}));
}

TEST_F(Economy, ChestWorkersLieJustBelowWhatTheShopSells) {
  struct Case {
    int playerLevel;  // the hand table's shop sells up to (level + 1) / 2
    std::set<int> levels;
  };
  for (const Case& c : {Case{5, {1, 2, 3}}, Case{7, {2, 3, 4}}, Case{19, {8, 9, 10}}}) {
    SCOPED_TRACE(c.playerLevel);
    MergeGlobalData& state =
        Restart([&](UserFileData& s) { s.SetIntForKey("id_2_0", c.playerLevel); });
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(state.RandItemByChest(0));
    EXPECT_EQ(seen, c.levels);
  }
}

TEST_F(Economy, SpawnsComeSlowerAsThePlayerRises) {
  const std::pair<int, float> cases[] = {{1, 11},  {19, 29}, {20, 30},  {30, 45},
                                         {40, 60}, {59, 98}, {60, 120}, {100, 120}};
  for (const auto& [level, seconds] : cases) {
    SCOPED_TRACE(level);
    MergeGlobalData& state = Restart([&](UserFileData& s) {
      s.SetIntForKey("id_2_0", level);
      s.SetStringForKey("id_6", "7*1042");  // the spawn-rate bonus at level 0
    });
    EXPECT_FLOAT_EQ(state.GetRandItemTime(0), seconds);
    // A spawn-rate bonus of 50 % makes the wait two thirds as long.
    ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_7, "3007"));
    EXPECT_FLOAT_EQ(state.GetRandItemTime(0), seconds / 1.5f);
  }
}

TEST_F(Economy, TheShopUnlocksEachLevelAtOnePlayerLevel) {
  MergeGlobalData& state = Start();
  EXPECT_EQ(state.CanBuyItem(), 1);
  EXPECT_EQ(state.GetRoleLvToUnlockPlayLv(1), 1);
  EXPECT_EQ(state.GetRoleLvToUnlockPlayLv(4), 7);
  EXPECT_EQ(state.GetRoleLvToUnlockPlayLv(17), 100);  // no level sells it
}

TEST_F(Economy, TheBoardsOutputCountsItemsThatStandOrWork) {
  MergeGlobalData& state = Start([](UserFileData& s) {
    // Idle 1, at work 3, dragged 2, showing 2: counted. A box, a locked cell and an empty one:
    // not.
    s.SetStringForKey("id_3_0", "11*1-12*3-13*2-14*2,19*5-0*0-10*0-16*4,0*0-0*0-0*0-0*0");
  });
  EXPECT_DOUBLE_EQ(state.GetMapAllItemOutput(0), (15.0 + 100 + 40 + 40) / 15);
  EXPECT_EQ(state.GetNullItemTile(), 1);
}

}  // namespace
}  // namespace merge_test
