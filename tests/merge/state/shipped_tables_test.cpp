// The tables the game ships hold what the rules count on: the board grows to its 20 cells, the
// shop unlocks every worker level it sells, bonuses have their five steps, and what the HUD says
// a worker earns is what its round trips pay.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "player_state_fixture.h"

namespace merge_test {
namespace {

using namespace GameProject;
using GameFrameWork::CSVTable;

constexpr int kTopShopLevel = 10;
constexpr double kHudTolerance = 0.10;

CSVTable Shipped(const std::string& path) {
  std::optional<CSVTable> table =
      CSVTable::CreateTable(path, ReadContentFile("resources/CsvConfig/" + path + ".csv"));
  EXPECT_TRUE(table.has_value()) << path;
  return table ? std::move(*table) : CSVTable{};
}

struct Worker {
  double move, production, basePro, workRate;
  double RoundTrip() const { return 2 * move + production; }
};

std::map<int, Worker> ShippedWorkers() {
  std::map<int, Worker> workers;
  const CSVTable table = Shipped("Collect/worker");
  for (const auto& row : table.DataObjDic()) {
    workers[std::stoi(row.Major())] = {
        row.getDoubleForKey("Move"), row.getDoubleForKey("Production"),
        row.getDoubleForKey("BasePro"), row.getDoubleForKey("WorkRate")};
  }
  return workers;
}

TEST(ShippedTables, PlayerLevelsOpenTheBoardAndTheShopStepByStep) {
  testing_support::LogGuard log;
  const auto levels = MergeTables::ReadPlayerLevels(Shipped("Merge/PlayerLevel_0"));
  ASSERT_EQ(levels.size(), 100u);
  ASSERT_EQ(levels.begin()->first, 1);
  ASSERT_EQ(levels.rbegin()->first, 100);
  EXPECT_EQ(levels.at(1).TileCount, MergeDef::MinTileCount);
  EXPECT_EQ(levels.at(100).TileCount, 15);
  EXPECT_GE(levels.at(4).CanBuyItem, 2);  // the tutorial's shop step buys a level-2 worker
  std::set<int> sold;
  for (int p = 1; p <= 100; ++p) {
    SCOPED_TRACE(p);
    const PlayerLevelRow& row = levels.at(p);
    EXPECT_GT(row.Exp, 0);
    EXPECT_GE(row.LevelUpCoins, 0);
    sold.insert(row.CanBuyItem);
    if (p == 1) continue;
    const PlayerLevelRow& before = levels.at(p - 1);
    EXPECT_GE(row.TileCount, before.TileCount);
    EXPECT_LE(row.TileCount, before.TileCount + 1);
    EXPECT_GE(row.CanBuyItem, before.CanBuyItem);
  }
  std::set<int> everyLevel;
  for (int level = 1; level <= kTopShopLevel; ++level) everyLevel.insert(level);
  EXPECT_EQ(sold, everyLevel);
}

TEST(ShippedTables, EveryBonusHasFiveStepsAboveItsFirst) {
  testing_support::LogGuard log;
  const auto rows = MergeTables::ReadBonuses(Shipped("Merge/BonusInfo_0"));
  ASSERT_TRUE(rows.contains("1044"));
  ASSERT_TRUE(rows.contains("1001"));
  EXPECT_GT(rows.at("1001").Cur, 0);
  for (int kind = GameDef::Bonus_2; kind <= GameDef::Bonus_8; ++kind) {
    SCOPED_TRACE(kind);
    std::string id = BonusLevels::DefaultRow(kind);
    for (int level = 0; level <= 5; ++level) {
      ASSERT_TRUE(rows.contains(id)) << id;
      const BonusRow& row = rows.at(id);
      EXPECT_EQ(row.Level, level);
      EXPECT_GE(row.Price, 0);
      if (level == 5) {
        EXPECT_TRUE(row.NextLevel == "0" || row.NextLevel == "10000");
        EXPECT_EQ(row.Next, "10000");
      } else {
        ASSERT_TRUE(rows.contains(row.NextLevel)) << row.NextLevel;
        EXPECT_EQ(row.Next, std::to_string(rows.at(row.NextLevel).Cur));
        EXPECT_GT(rows.at(row.NextLevel).Cur, row.Cur);
      }
      if (level < 5) id = row.NextLevel;
    }
    if (kind == GameDef::Bonus_5) {
      EXPECT_EQ(rows.at(id).Cur, 5);  // 15 cells + 5 bought = 20
    }
  }
  EXPECT_EQ(rows.at(BonusLevels::DefaultRow(GameDef::Bonus_6)).Price, 0);  // the free ground
}

// A merge always earns more than the two workers it took, on the HUD and in the mine; and the
// HUD's figure (output / 15 a second) is what the round trips pay, within 10 %, whether or not
// the second of rest at the delivery is counted.
TEST(ShippedTables, WorkersEarnWhatTheHudSays) {
  testing_support::LogGuard log;
  const auto items = MergeTables::ReadItems(Shipped("Merge/ItemInfo_0"));
  const auto workers = ShippedWorkers();
  for (int level = 1; level <= GameDef::kMaxItemLevel; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(items.contains(level));
    ASSERT_TRUE(workers.contains(level));
    const ItemInfoRow& item = items.at(level);
    const Worker& worker = workers.at(level);
    EXPECT_EQ(item.MoveDef, worker.move);
    EXPECT_EQ(item.ProductionDef, worker.production);
    EXPECT_GT(worker.workRate, 0);
    EXPECT_LE(worker.workRate, 1);
    const double hud = item.OutPut / MergeDef::Output_Ratio;
    for (double rest : {0.0, 1.0}) {
      const double paid = worker.basePro / (worker.RoundTrip() + rest);
      EXPECT_NEAR(paid / hud, 1.0, kHudTolerance) << "with " << rest << " s of rest";
    }
    for (double ratio :
         {item.EarnRatio, item.MoveRatio, item.ProductionRatio, item.TransporRatio}) {
      EXPECT_GE(ratio, 0);
      EXPECT_LE(ratio, 1);
    }
    if (level == 1) continue;
    EXPECT_GT(item.OutPut, 2 * items.at(level - 1).OutPut);
    const Worker& before = workers.at(level - 1);
    EXPECT_GT(worker.basePro / worker.RoundTrip(), 2 * before.basePro / before.RoundTrip());
    EXPECT_GT(item.MergeExp, items.at(level - 1).MergeExp);
  }
}

class ShippedEconomy : public PlayerStateTest {
 protected:
  ShippedEconomy() { UseShippedTables(); }
};

// The 3,000 coins of a new game pay for the first few quick buys of level-1 workers.
TEST_F(ShippedEconomy, TheStartingCoinsPayForTheFirstQuickBuys) {
  MergeGlobalData& state = Start();
  MergeCoin coins(3000.0);
  int bought = 0;
  while (coins >= state.GetShopItemPrice(GameDef::LV_1, 0) && bought < 50) {
    coins = coins - state.GetShopItemPrice(GameDef::LV_1, 0);
    state.SaveShopItemBuyCount(GameDef::LV_1, 0);
    ++bought;
  }
  EXPECT_GE(bought, 4);
  EXPECT_LT(bought, 50);
  // Every level the shop sells has a price.
  for (int level = 1; level <= kTopShopLevel; ++level) {
    EXPECT_GT(state.GetShopItemPrice(static_cast<GameDef::MergeItemType>(level), 0).ToDouble(), 0)
        << level;
  }
  EXPECT_EQ(state.GameConfig().GetDataObject("1")->GetValue("GameVersion"), "1.0.0");
}

}  // namespace
}  // namespace merge_test
