/*
 * Turns the CSV tables of one merge scene into typed rows and answers lookups on them. Load
 * fetches the tables, passes them through the Read functions and replaces the maps that
 * PlayerLevel, Item and Bonus search, so it has to run before a lookup can give table values.
 * Level lookups go through Nearest and get a row in every case, while Bonus may answer nullptr.
 * Both paths note missing keys in reported_, which Load does not clear, so a key logged once stays
 * quiet after a reload.
 */
#include "merge/state/merge_tables.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "merge/state/merge_def.h"

namespace GameProject {
namespace {

using GameFrameWork::CSVDataObject;
using GameFrameWork::CSVTable;

// The rows whose key reads as a whole number, by that number.
template <class Row, class Read>
std::map<int, Row> ByNumber(const CSVTable& table, Read read) {
  std::map<int, Row> rows;
  for (const CSVDataObject& object : table.DataObjDic()) {
    int key = 0;
    // An empty key is passed over in silence, ahead of the parse that would log it.
    if (object.Major().empty()) continue;
    if (!engine::ParseInt(object.Major(), key)) {
      engine::LogWarning("The row \"" + object.Major() + "\" of table " + table.Name() +
                         " has no number for a key and is left out");
      continue;
    }
    // emplace does not overwrite, so of two rows with key 7 the one earlier in the table wins.
    rows.emplace(key, read(object));
  }
  return rows;
}

std::optional<CSVTable> LoadTable(std::string_view name) {
  return GameFrameWork::CSVDataManager::GetInstance().LoadFromRes(MergeDef::MergeConfig, name);
}

}  // namespace

std::map<int, PlayerLevelRow> MergeTables::ReadPlayerLevels(const CSVTable& table) {
  return ByNumber<PlayerLevelRow>(table, [](const CSVDataObject& o) {
    PlayerLevelRow row;
    row.TileCount = o.getIntForKey(MergeDef::PlayerLevelConfig_TileCount);
    row.Exp = o.getDoubleForKey(MergeDef::PlayerLevelConfig_Exp);
    row.CanBuyItem = o.getIntForKey(MergeDef::PlayerLevelConfig_CanBuyItem);
    row.CanUnlockItem = o.getIntForKey(MergeDef::PlayerLevelConfig_CanUnlockItem);
    row.LevelUpCoins = o.getDoubleForKey(MergeDef::PlayerLevelConfig_LevelUpCoins);
    return row;
  });
}

std::map<int, ItemInfoRow> MergeTables::ReadItems(const CSVTable& table) {
  return ByNumber<ItemInfoRow>(table, [](const CSVDataObject& o) {
    ItemInfoRow row;
    row.MergeExp = o.getDoubleForKey(MergeDef::ItemInfoConfig_MergeExp);
    row.OutPut = o.getDoubleForKey(MergeDef::ItemInfoConfig_OutPut);
    row.UpRatio = o.getDoubleForKey(MergeDef::ItemInfoConfig_UpRatio);
    row.MoveRatio = o.getDoubleForKey(MergeDef::ItemInfoConfig_MoveRatio);
    row.ProductionRatio = o.getDoubleForKey(MergeDef::ItemInfoConfig_ProductionRatio);
    row.TransporRatio = o.getDoubleForKey(MergeDef::ItemInfoConfig_TransporRatio);
    row.EarnRatio = o.getDoubleForKey(MergeDef::ItemInfoConfig_EarnRatio);
    row.MoveDef = o.getDoubleForKey(MergeDef::ItemInfoConfig_MoveDef);
    row.ProductionDef = o.getDoubleForKey(MergeDef::ItemInfoConfig_ProductionDef);
    return row;
  });
}

std::map<std::string, BonusRow, std::less<>> MergeTables::ReadBonuses(const CSVTable& table) {
  std::map<std::string, BonusRow, std::less<>> rows;
  for (const CSVDataObject& o : table.DataObjDic()) {
    if (o.Major().empty()) continue;
    BonusRow row;
    row.Id = o.Major();
    row.NextLevel = o.GetValue(MergeDef::BonusInfoConfig_NextLevel);
    row.Price = o.getIntForKey(MergeDef::BonusInfoConfig_Price);
    row.Cur = o.getIntForKey(MergeDef::BonusInfoConfig_Cur);
    row.Level = o.getIntForKey(MergeDef::BonusInfoConfig_Level);
    row.Name = o.GetValue(MergeDef::BonusInfoConfig_Name);
    row.Des = o.GetValue(MergeDef::BonusInfoConfig_Des);
    row.Next = o.GetValue(MergeDef::BonusInfoConfig_Next);
    // The pair copies its key from row.Id before it moves the row, because first is initialised
    // ahead of second. A repeated id keeps its earlier row.
    rows.emplace(row.Id, std::move(row));
  }
  return rows;
}

// Player level and item tables carry the scene number at the end of their names, the other two
// have one name for every scene. A table that does not load leaves its member as it was. Rows
// handed out earlier by reference or pointer must not be used after a reload, which replaces the
// maps.
void MergeTables::Load(int scene) {
  const std::string index = std::to_string(scene);
  if (auto table = LoadTable(std::string(MergeDef::PlayerLevelConfigName) + index)) {
    player_levels_ = ReadPlayerLevels(*table);
  }
  if (auto table = LoadTable(std::string(MergeDef::ItemInfoConfigName) + index)) {
    items_ = ReadItems(*table);
  }
  if (auto table = LoadTable(MergeDef::BonusInfoConfigName)) {
    bonus_ = ReadBonuses(*table);
    // Moved last, since ReadBonuses still has to read the table on the line before.
    bonusInfoConfig = std::move(*table);
  }
  if (auto table = LoadTable(MergeDef::GameConfigName)) GameConfig = std::move(*table);
}

template <class Row>
const Row& MergeTables::Nearest(const std::map<int, Row>& rows, int key,
                                std::string_view table) const {
  // Static, so that the returned reference outlives the call; each row type has its own, holding
  // the struct's default values.
  static const Row kBuiltIn;
  const auto exact = rows.find(key);
  if (exact != rows.end()) return exact->second;
  if (reported_.insert(std::string(table) + ":" + std::to_string(key)).second) {
    engine::LogWarning("The table " + std::string(table) + " has no row " + std::to_string(key) +
                       "; the nearest row stands in");
  }
  if (rows.empty()) return kBuiltIn;
  // The key is known to be absent, so this is the first row above it. The row below is preferred:
  // with rows 1, 2 and 5, key 4 gives row 2 and key 9 gives row 5. Only a key under the lowest
  // row, such as 0, takes the row above.
  auto above = rows.upper_bound(key);
  if (above == rows.begin()) return above->second;
  return std::prev(above)->second;
}

const PlayerLevelRow& MergeTables::PlayerLevel(int level) const {
  return Nearest(player_levels_, level, MergeDef::PlayerLevelConfigName);
}

const ItemInfoRow& MergeTables::Item(int level) const {
  return Nearest(items_, level, MergeDef::ItemInfoConfigName);
}

const BonusRow* MergeTables::Bonus(std::string_view id) const {
  const auto found = bonus_.find(id);
  if (found != bonus_.end()) return &found->second;
  if (reported_.insert(std::string(MergeDef::BonusInfoConfigName) + ":" + std::string(id)).second) {
    engine::LogWarning("The bonus table has no row " + std::string(id));
  }
  return nullptr;
}

}  // namespace GameProject
