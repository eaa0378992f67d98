// The test player's own judgement where the game gives it a choice: a board full of workers of
// which no two pair loses its lowest to the bin, by touch, and the cell it frees is kept for a box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/saved_board.h"
#include "sensible_player.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;

constexpr double kClock = 1700000000;
// Past level 20 the board has fifteen cells and a box falls every 30 s or more.
constexpr int kLevel = 30;

// Fifteen idle workers of the levels `low` up to `low` + 14, no two alike, and five locked cells.
std::string FullBoardOfLoneWorkers(int low) {
  std::vector<GameProject::SavedCell> cells;
  for (int i = 0; i < 15; ++i) cells.push_back({GameProject::MergeItemState::IDLE, low + i});
  for (int i = 0; i < 5; ++i) cells.push_back({GameProject::MergeItemState::TILE_LOCK, 0});
  return testing_support::BigBoardOf(cells);
}

int LowestWorker() {
  int lowest = 0;
  for (const auto& row : MergeGlobalData::GetInstance().GetMapData(0)) {
    for (const GameProject::MapDataKey& cell : row) {
      const int level = static_cast<int>(cell.itemType);
      if (cell.state == GameProject::MergeItemState::IDLE && (lowest == 0 || level < lowest)) {
        lowest = level;
      }
    }
  }
  return lowest;
}

TEST(SensiblePlayer, ThrowsTheLowestLoneWorkerAwaySoThatABoxCanFall) {
  testing_support::LogGuard log;
  engine::test_support::TempFolder folder;
  std::unique_ptr<drive::Harness> game;
  // Levels 6 to 20: the shop's workers and the quick buy's would pair with none of them.
  ASSERT_NO_FATAL_FAILURE(testing_support::StartOverSave(
      game, testing_support::PlayOptions(folder.path(), kClock),
      [](GameFrameWork::UserFileData& save) {
        testing_support::WriteReturningPlayer(save, kLevel, FullBoardOfLoneWorkers(6), kClock);
        save.SetBoolForKey("id_7_0", true);  // the board has grown to 4 by 5
      }));
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  ASSERT_EQ(data.GetNullItemTile(), 0);
  ASSERT_EQ(LowestWorker(), 6);
  const int quickBuys = data.GetShopItemBuyCount(GameProject::GameDef::LV_1, 0);

  play_support::SensiblePlayer player(*game);
  ASSERT_TRUE(player.PlayUntil([] { return LowestWorker() != 6; }, 30));
  EXPECT_EQ(player.workers_thrown_away(), 1);
  EXPECT_EQ(player.bin_refusals(), 0);
  EXPECT_EQ(data.GetNullItemTile(), 1);
  // The freed cell waits for the box, which comes within the interval of the level; the player
  // has the coins for a level-1 worker but keeps the cell.
  EXPECT_TRUE(player.PlayUntil([&] { return data.GetNullItemTile() == 0; }, 60));
  EXPECT_EQ(data.GetShopItemBuyCount(GameProject::GameDef::LV_1, 0), quickBuys);
  EXPECT_EQ(player.workers_thrown_away(), 1);
}

}  // namespace
