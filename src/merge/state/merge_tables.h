#pragma once
// The board's configuration tables, read once at start-up into typed rows: the player levels,
// the items (worker levels), the bonus steps and the game table. A row the rules ask for that
// the tables lack is logged once and answered with the nearest row there is, so that a faulty
// table leaves the game playable.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/csv_table.h"

namespace GameProject {

struct PlayerLevelRow {
  int TileCount = 4;   // cells unlocked by this player level
  double Exp = 100;    // experience this level needs
  int CanBuyItem = 1;  // the highest worker level the shop sells
  int CanUnlockItem = 1;
  double LevelUpCoins = 0;  // reward of reaching the next level
};

struct ItemInfoRow {
  double MergeExp = 1;  // experience of merging two items of this level
  double OutPut = 15;   // / 15 = coins per second of one worker
  double UpRatio = 1;   // how a shop price rises with each purchase
  double MoveRatio = 0;
  double ProductionRatio = 0;
  double TransporRatio = 0;
  double EarnRatio = 0;      // 0 to 1: the shop's earning bar
  double MoveDef = 1;        // seconds of one walk, forward or back
  double ProductionDef = 1;  // seconds of work at the mine
};

struct BonusRow {
  std::string Id;
  std::string NextLevel = "0";  // next row; "0" or "10000" at the top
  int Price = 0;                // gems of the next step
  int Cur = 0;                  // percentage now (a cell count for the extra-cell bonus)
  int Level = 0;
  std::string Name, Des, Next;  // text ids and the next value, for the shop
};

class MergeTables {
 public:
  // Reads the four tables of one merge scene; a missing table is logged and leaves its rows
  // empty (every lookup then answers the built-in row).
  void Load(int scene);

  // Player levels 1 to 100, items 1 to 20 (and 21, read by the shop price of level 20).
  const PlayerLevelRow& PlayerLevel(int level) const;
  const ItemInfoRow& Item(int level) const;
  // The bonus row with that id, or nullptr (logged once).
  const BonusRow* Bonus(std::string_view id) const;
  bool HasBonus(std::string_view id) const { return bonus_.contains(std::string(id)); }
  bool HasPlayerLevel(int level) const { return player_levels_.contains(level); }

  GameFrameWork::CSVTable bonusInfoConfig;
  GameFrameWork::CSVTable GameConfig;

  // Reading rows out of tables, for the loader and for tests of the shipped tables.
  static std::map<int, PlayerLevelRow> ReadPlayerLevels(const GameFrameWork::CSVTable& table);
  static std::map<int, ItemInfoRow> ReadItems(const GameFrameWork::CSVTable& table);
  static std::map<std::string, BonusRow, std::less<>> ReadBonuses(
      const GameFrameWork::CSVTable& table);

 private:
  template <class Row>
  const Row& Nearest(const std::map<int, Row>& rows, int key, std::string_view table) const;

  std::map<int, PlayerLevelRow> player_levels_;
  std::map<int, ItemInfoRow> items_;
  std::map<std::string, BonusRow, std::less<>> bonus_;
  mutable std::set<std::string> reported_;  // "table:key" of rows already logged as missing
};

}  // namespace GameProject
