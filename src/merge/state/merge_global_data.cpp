/*
 * Restores the player's progress from the save store, keeps part of it in memory and writes
 * changes back. Init is the entry point and fills the members that later calls read. The price
 * book, the bonus levels and the pending purchases are each saved as one text under one key, so a
 * change to one entry rewrites the whole text. Several reads replace an unusable saved number with
 * a usable one and leave the save as it was. Board reads combine the saved text with the logic
 * grid that SetMapTileLogicIndex chose.
 */
#include "merge/state/merge_global_data.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/lauguage_mgr.h"
#include "framework/resources_mgr.h"
#include "framework/run_scope.h"
#include "framework/shared_random.h"
#include "framework/user_file_data.h"
#include "merge/state/player_state_sdk.h"

namespace GameProject {
namespace {

using GameFrameWork::UserFileData;

constexpr int kFirstGuideStep = 1;
constexpr int kLastGuideStep = 25;   // the tutorial runs up to this saved step
constexpr int kGuideSpawnStep = 10;  // items spawn by themselves after this step
constexpr int kGuideDoneStep = 50;   // what the step reads after the tutorial
constexpr float kSmallBoardItemScale = 1.25f;
constexpr float kBigBoardItemScale = 1.0f;
constexpr std::string_view kNullRow = "null";
constexpr std::string_view kBoostOffRow = "1044";
constexpr std::string_view kBoostOnRow = "1001";

UserFileData& Save() { return UserFileData::GetInstance(); }

std::string Key(std::string_view stem, int scene) { return MergeDef::SceneKey(stem, scene); }

// Within 1 to 20: a saved or requested level outside it is logged and brought back in.
int ItemLevelWithin(int level, std::string_view what) {
  if (GameDef::IsItemLevel(level)) return level;
  engine::LogWarning(std::string(what) + " " + std::to_string(level) +
                     " is not an item level; the nearest is used");
  // With levels 1 to 20, a 0 becomes 1 and a 27 becomes 20.
  return std::clamp(level, GameDef::kMinItemLevel, GameDef::kMaxItemLevel);
}

}  // namespace

MergeGlobalData& MergeGlobalData::GetInstance() {
  return GameFrameWork::RunInstance<MergeGlobalData>();
}

void MergeGlobalData::Init() {
  CheckNewPlayerGuide();
  // The tables must be loaded before the state below: the open cell count is looked up in them by
  // player level, and the saved bonus rows are checked against them.
  MergeConfigLoad();
  CurStartSecond = GetCurSec();
  GameFrameWork::SharedRandom().Seed(static_cast<std::uint32_t>(CurStartSecond));

  int level = Save().GetIntForKey(Key(MergeDef::PLAYER_LEVEL, 0), 1);
  // Levels above 100 are cut without a log entry. Both limits are applied before the table lookup
  // below, so it gets a level from 1 to 100.
  if (level > MergeDef::MaxPlayerLevel) level = MergeDef::MaxPlayerLevel;
  if (level < 1) {
    engine::LogWarning("The saved player level " + std::to_string(level) + " is read as 1");
    level = 1;
  }
  _curPlayerLevel = level;
  _curTileLevelUnlockCount = _tables.PlayerLevel(level).TileCount;
  _curAllExp = Save().GetDoubleForKey(Key(MergeDef::CUR_EXP, 0), 0);
  // A NaN fails every ordered comparison, so the test for negative values alone would let it
  // through and later sums would turn into NaN as well.
  if (!std::isfinite(_curAllExp) || _curAllExp < 0) {
    engine::LogWarning("The saved experience is not a number of points; it is read as 0");
    _curAllExp = 0;
  }
  GetRandItemLevel(0);
  _curAllItemCount =
      PriceBook::Parse(Save().GetStringForKey(Key(MergeDef::SHOP_ITEM_BUY_COUNT, 0), ""));
  _curBonusLevel =
      BonusLevels::Parse(Save().GetStringForKey(MergeDef::BONUS_ITEM_INF, ""),
                         [this](std::string_view row) { return _tables.HasBonus(row); });
  _iapSuccess = PurchaseQueue::Parse(Save().GetStringForKey(MergeDef::IAP_PENDING_PURCHASES, ""));
  SetMapTileLogicIndex();
  CheckGameState();
}

void MergeGlobalData::MergeConfigLoad() { _tables.Load(0); }

int MergeGlobalData::GetCurSec() { return static_cast<int>(GameFrameWork::CurrentLocalSecond()); }

// A save without a step reads as 1 and so starts the tutorial. The flag has to be set before
// GetNewPlayerGuide is called, which answers 50 while it is false. At step 10 the spawns are
// switched off; at step 11 CanRandItem is left as it is, and nothing here sets it back to true.
void MergeGlobalData::CheckNewPlayerGuide() {
  IfNewPlayerGuide =
      Save().GetIntForKey(MergeDef::NEW_PLAYER_GUIDE, kFirstGuideStep) <= kLastGuideStep;
  if (GetNewPlayerGuide() <= kGuideSpawnStep) CanRandItem = false;
}

// Goes by the flag first, not by the step: if step 26 is saved while IfNewPlayerGuide is still
// set, the answer is 26, and it becomes 50 once the flag is cleared.
int MergeGlobalData::GetNewPlayerGuide() const {
  if (!IfNewPlayerGuide) return kGuideDoneStep;
  const int step = Save().GetIntForKey(MergeDef::NEW_PLAYER_GUIDE, kFirstGuideStep);
  if (step >= kFirstGuideStep) return step;
  engine::LogWarning("The saved tutorial step " + std::to_string(step) + " is read as 1");
  return kFirstGuideStep;
}

int MergeGlobalData::GetMergeScenePlayerLevel(int scene) const { return _curPlayerLevel; }

double MergeGlobalData::GetRoleProperty(int scene, MergeItemType level, int column) const {
  const ItemInfoRow& row = _tables.Item(level);
  switch (column) {
    case 1:
      return row.MergeExp;
    case 2:
      return row.OutPut;
    case 3:
      return row.UpRatio;
    case 4:
      return row.MoveRatio;
    case 5:
      return row.ProductionRatio;
    case 6:
      return row.TransporRatio;
    case 7:
      return row.EarnRatio;
    case 8:
      return row.MoveDef;
    case 9:
      return row.ProductionDef;
    default:
      return 1;
  }
}

// --- The saved board

MapData MergeGlobalData::GetMapData(int scene) const {
  const std::string text = Save().GetStringForKey(Key(MergeDef::MAP_DATA, scene), "");
  const LogicGrid& grid = GetMapLogicIndex(scene);
  if (text.empty()) return DefaultMapData(grid);
  // The text is parsed against the present grid and open cell count, so the same text can be read
  // differently after the board grows or a cell opens.
  return ParseMapData(text, grid, GetMergeSceneTileCount(scene));
}

void MergeGlobalData::SaveMapData(const std::vector<std::vector<SavedCell>>& rows, int scene) {
  Save().SetStringForKey(Key(MergeDef::MAP_DATA, scene), FormatMapData(rows));
}

// Has to run again after a scene's IF_GET_MAX_MAP flag changes. IfMapIsMin reads that flag from
// the save on each call, while the grid and scale chosen here stay in memory until the next run.
void MergeGlobalData::SetMapTileLogicIndex() {
  for (int scene = 0; scene < 2; ++scene) {
    const bool big = Save().GetBoolForKey(Key(MergeDef::IF_GET_MAX_MAP, scene), false);
    (scene == 0 ? _mapIndex_1 : _mapIndex_2) = big ? &BigLogicGrid() : &SmallLogicGrid();
    _mapItemScale[scene] = big ? kBigBoardItemScale : kSmallBoardItemScale;
  }
}

const LogicGrid& MergeGlobalData::GetMapLogicIndex(int scene) const {
  // Any scene other than 0 gets the second grid; GetMapItemScale splits the scenes in the same
  // way.
  return scene == 0 ? *_mapIndex_1 : *_mapIndex_2;
}

float MergeGlobalData::GetMapItemScale(int scene) const {
  return _mapItemScale[scene == 0 ? 0 : 1];
}

bool MergeGlobalData::IfMapIsMin(int scene) const {
  return !Save().GetBoolForKey(Key(MergeDef::IF_GET_MAX_MAP, scene), false);
}

int MergeGlobalData::GetNullItemTile() const {
  // The bottom bar asks every frame: the board is read again only when its saved text, its
  // shape or its open cells changed.
  EmptyCellCount& last = _emptyCells;
  // Reads into the cache's own string, so the text can be compared with the last one without
  // building a new string for each call.
  Save().GetStringForKey(Key(MergeDef::MAP_DATA, CurSceneIndex), "", last.reading);
  const LogicGrid* grid = &GetMapLogicIndex(CurSceneIndex);
  const int openCells = GetMergeSceneTileCount(CurSceneIndex);
  // All four inputs of the count must match. The grid is compared by address, and the text comes
  // last because it is the longest comparison.
  if (last.scene == CurSceneIndex && last.grid == grid && last.openCells == openCells &&
      last.text == last.reading) {
    return last.count;
  }
  int empty = 0;
  // An empty save counts the cells of the default board, so the result agrees with what GetMapData
  // returns.
  const MapData rows =
      last.reading.empty() ? DefaultMapData(*grid) : ParseMapData(last.reading, *grid, openCells);
  for (const auto& row : rows) {
    for (const MapDataKey& cell : row) {
      if (cell.state == MergeItemState::NO_ITEM) ++empty;
    }
  }
  // The inputs are recorded together with the count they produced; leaving one out would let a
  // stale count pass the test above.
  last.text = last.reading;
  last.scene = CurSceneIndex;
  last.grid = grid;
  last.openCells = openCells;
  last.count = empty;
  return empty;
}

// --- The highest item level

MergeGlobalData::MergeItemType MergeGlobalData::GetCurMaxItem(int scene) const {
  return static_cast<MergeItemType>(GetNewItenIndex(scene));
}

int MergeGlobalData::GetNewItenIndex(int scene) const {
  return ItemLevelWithin(Save().GetIntForKey(Key(MergeDef::CUR_SHOW_ROLE_INDEX, scene), 1),
                         "The highest item level reached,");
}

bool MergeGlobalData::IfShowNewItem(int scene, MergeItemType level) {
  // The record can rise but not fall. With 7 reached, level 7 answers false; level 9 is saved and
  // answers true, after which level 8 answers false too.
  if (level <= GetNewItenIndex(scene)) return false;
  Save().SetIntForKey(Key(MergeDef::CUR_SHOW_ROLE_INDEX, scene), level);
  return true;
}

// --- Currencies

MergeCoin MergeGlobalData::GetPlayerCoins() const {
  float num = Save().GetFloatForKey(MergeDef::PLAYER_COINS_NUM, 0);
  int unit = Save().GetIntForKey(MergeDef::PLAYER_COINS_UNIT, MergeCoin::kNoUnit);
  if (!std::isfinite(num)) {
    engine::LogWarning("The saved coin balance is not a number; it is read as 0");
    num = 0;
  }
  // The unit is checked while it is still an int, because the cast to char16_t keeps just 16 bits:
  // 65601 would silently become 65, the letter A. The number is kept when the unit is dropped.
  if (unit < MergeCoin::kNoUnit || unit > 0xFFFF) {
    engine::LogWarning("The saved coin unit " + std::to_string(unit) +
                       " is no unit; it is dropped");
    unit = MergeCoin::kNoUnit;
  }
  return MergeCoin(num, static_cast<char16_t>(unit));
}

void MergeGlobalData::SavePlayerCoins(const MergeCoin& coins) {
  SavePlayerCoins(coins.GetPriceNum(), coins.GetPriceUnit());
}

void MergeGlobalData::SavePlayerCoins(float num, char16_t unit) {
  // Returning before both writes keeps the previous balance whole. Number and unit together make
  // one amount, so they must be saved as a pair.
  if (!std::isfinite(num)) {
    engine::LogWarning("A coin balance that is not a number was not saved");
    return;
  }
  Save().SetFloatForKey(MergeDef::PLAYER_COINS_NUM, num);
  Save().SetIntForKey(MergeDef::PLAYER_COINS_UNIT, unit);
}

int MergeGlobalData::GetPlayDiamond() const {
  return Save().GetIntForKey(MergeDef::PLAYER_DAIMONDS, 0);
}

void MergeGlobalData::SavePlayDiamond(int num) {
  PlayerStateSdk::SetUserProperties(nlohmann::json{{MergeDef::TAG_PROPERTY_Gem, num}}.dump());
  Save().SetIntForKey(MergeDef::PLAYER_DAIMONDS, num);
}

// --- Shop price book and bonuses

int MergeGlobalData::GetShopItemBuyCount(MergeItemType level, int scene) const {
  const ShopItemDataKV* entry = _curAllItemCount.Find(level);
  return entry ? entry->count : 0;
}

// Returns a copy, so SaveBonus can go on using the row id while it changes the bonus levels.
std::string MergeGlobalData::BonusRowOf(BonusType kind) const {
  const std::string* row = _curBonusLevel.Find(kind);
  return row ? *row : BonusLevels::DefaultRow(kind);
}

std::string MergeGlobalData::GetBonusLeveld(BonusType kind) const { return BonusRowOf(kind); }

// Null when the table has no such row; GetBonusCur, GetBonusPrice and GetBonusLevel then answer 0.
const BonusRow* MergeGlobalData::CurrentBonusRow(BonusType kind) const {
  return _tables.Bonus(BonusRowOf(kind));
}

int MergeGlobalData::GetBonusCur(BonusType kind) const {
  const BonusRow* row = CurrentBonusRow(kind);
  return row ? row->Cur : 0;
}

int MergeGlobalData::GetBonusPrice(BonusType kind) const {
  const BonusRow* row = CurrentBonusRow(kind);
  return row ? row->Price : 0;
}

int MergeGlobalData::GetBonusLevel(BonusType kind) const {
  const BonusRow* row = CurrentBonusRow(kind);
  return row ? row->Level : 0;
}

// The text "null" asks for the next step, and any other id is a direct jump that is accepted if
// the table has that row. The result tells whether a row was set, even if it was the same row as
// before.
bool MergeGlobalData::SaveBonus(BonusType kind, std::string_view id) {
  bool changed = false;
  if (id != kNullRow) {
    if (_tables.HasBonus(id)) {
      _curBonusLevel.Set(kind, std::string(id));
      changed = true;
    } else {
      engine::LogWarning("The bonus row " + std::string(id) + " does not exist; bonus " +
                         std::to_string(static_cast<int>(kind)) + " stays where it is");
    }
  } else {
    const std::string current = BonusRowOf(kind);
    // The boost's off row goes straight to its on row; this case is tested before NextLevel is
    // looked at.
    if (current == kBoostOffRow) {
      _curBonusLevel.Set(kind, std::string(kBoostOnRow));
      changed = true;
    } else if (const BonusRow* row = _tables.Bonus(current)) {
      const std::string& next = row->NextLevel;
      // The chain ends at a NextLevel of "0" or "10000", or at one that names no row in the table.
      // The kind then keeps its row and the answer is false.
      if (next != "0" && next != "10000" && _tables.Bonus(next) != nullptr) {
        _curBonusLevel.Set(kind, next);
        changed = true;
      }
    }
  }
  // With no entries there is nothing to write. Otherwise the levels are saved even when this call
  // changed none.
  if (_curBonusLevel.empty()) return false;
  SaveBonusLevels();
  return changed;
}

void MergeGlobalData::SaveBonusLevels() {
  Save().SetStringForKey(MergeDef::BONUS_ITEM_INF, _curBonusLevel.Format());
}

void MergeGlobalData::SaveBook(int scene) {
  // An empty book is not written, so it cannot replace a text already saved under the key.
  if (_curAllItemCount.empty()) return;
  Save().SetStringForKey(Key(MergeDef::SHOP_ITEM_BUY_COUNT, scene), _curAllItemCount.Format());
}

// --- Texts and pictures

std::string MergeGlobalData::GetItemShowName(int index, bool ifNewRole) const {
  // The text is looked up by key: index 7 asks for "item_name_7".
  return GameFrameWork::LauguageMgr::GetInstance().ShowText("item_name_" + std::to_string(index));
}

std::string MergeGlobalData::GetShopRoleItemName(float level) {
  return "shop_role_" + NumberText(level);
}

const engine::SpriteData* MergeGlobalData::GetShopRoleItem(float level) {
  return GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
      kShopRoleBundle, kShopRoleAtlas, GetShopRoleItemName(level), false, true, false);
}

void MergeGlobalData::SaveEndGameTime(bool save) {
  // Until CanSaveEndTime is set, a call with save false writes nothing and the earlier last-seen
  // time stays in place.
  if (CanSaveEndTime || save) Save().SetIntForKey(MergeDef::OFFLINE_START_TIME, GetCurSec());
}

// --- Purchases

void MergeGlobalData::PushIapSuccessItem(IAP_ITEM_ID product) {
  // NONE must not enter the queue, since it is also the answer for "nothing is waiting". Other
  // products are saved at once, and Init reads them back from the same key after a restart.
  if (product == IAP_ITEM_ID::NONE) return;
  _iapSuccess.Push(product);
  SaveIapSuccess();
}

bool MergeGlobalData::TakeIapSuccessItem(IAP_ITEM_ID product) {
  // Wraps the one product in a span of length 1, so both forms share the same removal and save.
  return TakeIapSuccessItem(std::span<const IAP_ITEM_ID>(&product, 1)) != IAP_ITEM_ID::NONE;
}

MergeGlobalData::IAP_ITEM_ID MergeGlobalData::TakeIapSuccessItem(
    std::span<const IAP_ITEM_ID> sold) {
  const IAP_ITEM_ID taken = _iapSuccess.TakeFirstOf(sold);
  // The shortened queue is saved before the caller receives the product. The caller must therefore
  // grant whatever it gets, because the purchase will not be offered again from this queue.
  if (taken != IAP_ITEM_ID::NONE) SaveIapSuccess();
  return taken;
}

// Restores are kept in memory and, unlike successes, are not written to the save here.
void MergeGlobalData::PushIapRestoreItem(IAP_ITEM_ID product) { _iapRestore.Push(product); }

void MergeGlobalData::SaveIapSuccess() {
  Save().SetStringForKey(MergeDef::IAP_PENDING_PURCHASES, _iapSuccess.Format());
}

}  // namespace GameProject
