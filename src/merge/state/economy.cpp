// The economy rules of the player state: experience and player levels, open cells, worker
// output with bonuses, shop prices, and the levels and pace of spawned items.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/shared_random.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/player_state_sdk.h"
#include "merge/state/spawn_levels.h"

namespace GameProject {
namespace {

using GameFrameWork::UserFileData;

constexpr float kShopFirstPriceShare = 0.75f;
constexpr int kBuyLevelEventOffset = 1000;
constexpr int kSpawnLevelsBelowHighest = 5;
constexpr int kWidestSpawnChoice = 6;
constexpr int kChestLevelsBelowShop = 2;
constexpr int kChestLevelChoices = 3;
constexpr double kDragonPassSeconds = 120.0 / 20.0;
constexpr std::string_view kBoostOnRow = "1001";

UserFileData& Save() { return UserFileData::GetInstance(); }

float Fraction(int percent) { return static_cast<float>(percent) / 100.0f; }

}  // namespace

// Picks a level with weights that fall by one per level, the lowest being the likeliest. For
// spawnMax 4 the weights are 4, 3, 2, 1 of a total of 10, so draws below 40 give level 1, below 70
// level 2, below 90 level 3, and the rest level 4. From 6 up the choice is a window of six levels:
// spawnMax 8 gives levels 3 to 8.
GameDef::MergeItemType RandItemForDraw(int spawnMax, int draw) {
  if (spawnMax <= 1) return GameDef::LV_1;
  const int first = spawnMax <= kSpawnLevelsBelowHighest ? 1 : spawnMax - kSpawnLevelsBelowHighest;
  const int heaviest = spawnMax <= kSpawnLevelsBelowHighest ? spawnMax : kWidestSpawnChoice;
  const int total = heaviest * (heaviest + 1) / 2;
  int running = 0;
  for (int i = 0; i < heaviest; ++i) {
    running += heaviest - i;
    // running / total x 100 > draw, in whole numbers.
    if (running * 100 > draw * total) return static_cast<GameDef::MergeItemType>(first + i);
  }
  // Reached when draw is 100 or more, where no running sum can exceed it; the top level of the
  // window is the answer.
  return static_cast<GameDef::MergeItemType>(first + heaviest - 1);
}

// Adds the experience of one merge and raises the player by at most one level. With 95 held, 10
// gained and 100 needed, the level goes up and 5 carries over. A surplus large enough for a second
// level waits for the next call. At the top level nothing is added and a default info is returned.
MergeGlobalData::LevelUpInfo MergeGlobalData::PlayerLevelUp(MergeItemType level, int scene) {
  LevelUpInfo info;
  if (_curPlayerLevel >= MergeDef::MaxPlayerLevel) return info;
  info.curExp = _curAllExp;
  info.curLevel = _curPlayerLevel;
  const double add = _tables.Item(level).MergeExp;
  _curAllExp += add;
  info.addExp = add;
  const double need = _tables.PlayerLevel(_curPlayerLevel).Exp;
  info.curUpNeedExp = need;
  if (_curPlayerLevel + 1 <= MergeDef::MaxPlayerLevel) {
    info.nextUpNeedExp = _tables.PlayerLevel(_curPlayerLevel + 1).Exp;
  }
  if (_curAllExp >= need) {
    // Read before the increment below, so the coins belong to the level being left, as does the
    // need subtracted afterwards.
    info.levelUpCoins = _tables.PlayerLevel(_curPlayerLevel).LevelUpCoins;
    info.ifLevelUp = true;
    ++_curPlayerLevel;
    Save().SetIntForKey(MergeDef::SceneKey(MergeDef::PLAYER_LEVEL, scene), _curPlayerLevel);
    info.curLevel = _curPlayerLevel;
    _curAllExp -= need;
  }
  Save().SetDoubleForKey(MergeDef::SceneKey(MergeDef::CUR_EXP, scene), _curAllExp);
  return info;
}

double MergeGlobalData::GetCurExp() const { return _curAllExp; }

double MergeGlobalData::GetLevelExp() const { return _tables.PlayerLevel(_curPlayerLevel).Exp; }

// Opens one more cell if both the board limit and the player level's TileCount allow it. TileCount
// is compared with the unlocked cells alone, so cells from Bonus_5 do not use up that allowance.
// The new count stays in memory here; this method writes nothing to the save.
MergeGlobalData::UnlockTileResult MergeGlobalData::UnlockTile(int scene) {
  UnlockTileResult result;
  const int open = GetMergeSceneTileCount(scene);
  if (open >= MergeDef::MaxTileCount) return result;
  if (_curTileLevelUnlockCount >= _tables.PlayerLevel(_curPlayerLevel).TileCount) return result;
  // The twelfth cell needs the 4-by-5 board.
  result.ifGetMaxMap = open == MergeDef::MinMapRow * MergeDef::MinMapCol - 1;
  ++_curTileLevelUnlockCount;
  // Counted again after the increment, so this is the zero-based index of the new cell: 7 unlocked
  // and 2 bonus cells become 10 open, and the index is 9.
  result.logicIndex = GetMergeSceneTileCount(scene) - 1;
  return result;
}

int MergeGlobalData::GetMergeSceneTileCount(int scene) const {
  return std::min(MergeDef::MaxTileCount, _curTileLevelUnlockCount + GetBonusCur(GameDef::Bonus_5));
}

int MergeGlobalData::GetVideoBonus() const {
  // With this flag set, the boost row counts permanently and the current row of Bonus_1 is not
  // consulted.
  if (Save().GetBoolForKey(MergeDef::IAP_MOBILIZE, false)) {
    const BonusRow* boost = _tables.Bonus(kBoostOnRow);
    return boost ? boost->Cur : 0;
  }
  return GetBonusCur(GameDef::Bonus_1);
}

// One round trip is two walks of MoveDef and a work period of ProductionDef: the move and work
// bonuses shorten their parts, the transport and output bonuses raise the amount.
double MergeGlobalData::BonusOutput(MergeItemType level, float boost) const {
  const ItemInfoRow& item = _tables.Item(level);
  const double move = item.MoveDef;
  const double work = item.ProductionDef;
  const double output = 1.0f + boost + Fraction(GetBonusCur(GameDef::Bonus_6));
  const double transport = 1.0f + boost + Fraction(GetBonusCur(GameDef::Bonus_4));
  const double speed = 1.0f + boost + Fraction(GetBonusCur(GameDef::Bonus_2));
  const double workSpeed = 1.0f + boost + Fraction(GetBonusCur(GameDef::Bonus_3));
  const double trip = 2 * move + work;
  // A larger load also lengthens the work part. With move 2, work 6 and transport 1.5, the trip
  // grows from 10 to 4 + 9 = 13, so the gain is 1.5 x 10 / 13, about 1.15, and not 1.5. With speed
  // 2 alone the trip is 2 + 6 = 8 and the share 1.25.
  const double bonusTrip = 2 * move / speed + work / workSpeed * transport;
  // An item whose move and work times are both 0 would divide by zero here; its share is taken as
  // 1.
  const double tripShare = bonusTrip > 0 ? trip / bonusTrip : 1.0;
  return item.OutPut / MergeDef::Output_Ratio * output * transport * tripShare;
}

double MergeGlobalData::GetItemBonusOutPut(int scene, MergeItemType level) const {
  return BonusOutput(level, Fraction(GetVideoBonus()));
}

double MergeGlobalData::GetVideoBounsDragonOutPut(int scene, MergeItemType level) const {
  // The boost is passed as 0, so the timed boost leaves this figure alone while the lasting
  // bonuses still count.
  return BonusOutput(level, 0.0f);
}

double MergeGlobalData::GetVideoBounsDragonPrice(int scene) const {
  // Six seconds of unboosted output (120 / 20): an output of 50 gives a price of 300.
  return GetVideoBounsDragonOutPut(scene, GetCurMaxItem(scene)) * kDragonPassSeconds;
}

// Sums the plain table output, without any bonus, unlike GetItemBonusOutPut.
double MergeGlobalData::GetMapAllItemOutput(int scene) const {
  double sum = 0;
  for (const auto& row : GetMapData(scene)) {
    for (const MapDataKey& cell : row) {
      const bool standing =
          cell.state == MergeItemState::IDLE || cell.state == MergeItemState::WORK ||
          cell.state == MergeItemState::DRAG || cell.state == MergeItemState::IDLE_SHOW;
      // The level test keeps LV_END and other values outside 1 to 20 away from the item table.
      if (standing && GameDef::IsItemLevel(cell.itemType)) {
        sum += _tables.Item(cell.itemType).OutPut / MergeDef::Output_Ratio;
      }
    }
  }
  return sum;
}

// The price of the first purchase of a level: it reads the next level's output.
MergeCoin MergeGlobalData::FirstShopPrice(MergeItemType level) const {
  return MergeCoin(_tables.Item(level + 1).OutPut * static_cast<int>(level) *
                   _tables.Item(level).UpRatio * static_cast<double>(kShopFirstPriceShare));
}

// Asking for a price has a side effect: the first call for a level enters it in the price book
// with count 1, and later calls return the stored coin. The book changes in memory only;
// SaveShopItemBuyCount saves it.
MergeCoin MergeGlobalData::GetShopItemPrice(MergeItemType level, int scene) {
  if (const ShopItemDataKV* entry = _curAllItemCount.Find(level)) return entry->coin;
  const MergeCoin price = FirstShopPrice(level);
  if (!GameDef::IsItemLevel(level)) {
    engine::LogWarning("The shop has no level " + std::to_string(static_cast<int>(level)));
    return price;
  }
  _curAllItemCount.Add(level, ShopItemDataKV(1, price.GetPriceNum(), price.GetPriceUnit()));
  return price;
}

// Works out the price after the next purchase without touching the book. The factor shrinks as the
// count grows: count 1 gives 3 / 1 = 3, count 4 gives 15 / 10 = 1.5, each then multiplied by
// UpRatio. The count must be at least 1, since 0 would make the divisor 0.
MergeCoin MergeGlobalData::CalcShopItemPrice(MergeItemType level, int scene) const {
  const ShopItemDataKV* entry = _curAllItemCount.Find(level);
  const int n = entry ? entry->count : 1;
  const MergeCoin price = entry ? entry->coin : FirstShopPrice(level);
  // S = 1 + 2 + ... + (n + 1); S / (S - n - 1) is (n + 2) / n.
  const int sum = (n + 1) * (n + 2) / 2;
  const float factor = static_cast<float>(sum) / static_cast<float>(sum - n - 1);
  return (price * factor) * _tables.Item(level).UpRatio;
}

void MergeGlobalData::SaveShopItemBuyCount(MergeItemType level, int scene) {
  if (!GameDef::IsItemLevel(level)) {
    engine::LogWarning("A purchase of level " + std::to_string(static_cast<int>(level)) +
                       " was not recorded: the shop has no such level");
    return;
  }
  // Called for its side effect: it creates a missing entry, so the Find below cannot return
  // nullptr.
  GetShopItemPrice(level, scene);
  ShopItemDataKV& entry = *_curAllItemCount.Find(level);
  // The price must be computed before the count goes up, because CalcShopItemPrice reads the
  // stored count and coin.
  entry.coin = CalcShopItemPrice(level, scene);
  ++entry.count;
  SaveBook(scene);
  PlayerStateSdk::MyTGAEvent("gga_buy_miner", {"level"},
                             {std::to_string(level + kBuyLevelEventOffset)});
  PlayerStateSdk::AddUserProperties(nlohmann::json{
      {std::string(MergeDef::TAG_PROPERTY_Buy_MinerCount) + std::to_string(level),
       1}}.dump());
}

int MergeGlobalData::CanBuyItem() const { return _tables.PlayerLevel(_curPlayerLevel).CanBuyItem; }

// Finds the lowest player level whose CanBuyItem equals `level` exactly. A level that no row names
// gives the top player level.
int MergeGlobalData::GetRoleLvToUnlockPlayLv(int level) const {
  for (int p = 1; p <= MergeDef::MaxPlayerLevel; ++p) {
    if (_tables.HasPlayerLevel(p) && _tables.PlayerLevel(p).CanBuyItem == level) return p;
  }
  return MergeDef::MaxPlayerLevel;
}

void MergeGlobalData::GetRandItemLevel(int scene) {
  // RandItem reads this stored value, so it must be refreshed when the highest level changes. An
  // index of 12 gives 7, and RandItem then picks from levels 2 to 7.
  _randItemMaxLv = std::max(1, GetNewItenIndex(scene) - kSpawnLevelsBelowHighest);
}

MergeGlobalData::MergeItemType MergeGlobalData::RandItem(int scene) {
  if (_randItemMaxLv <= 1) return GameDef::LV_1;
  return RandItemForDraw(_randItemMaxLv, GameFrameWork::SharedRandom().Int(0, 100));
}

MergeGlobalData::MergeItemType MergeGlobalData::RandItemByChest(int scene) {
  int lowest = CanBuyItem();
  // The two branches join without a jump: a shop level of 3 starts at 1, 4 starts at 2, and 8
  // starts at 6.
  lowest = lowest > 3 ? lowest - kChestLevelsBelowShop : 1;
  return static_cast<MergeItemType>(lowest +
                                    GameFrameWork::SharedRandom().Int(0, kChestLevelChoices));
}

// The wait grows with the player level in steps: 29 seconds at level 19, 30 at 20, 58.5 at 39, 60
// at 40, 98 at 59, and 120 from 60 on. Bonus_7 divides it, so 25 percent turns 60 seconds into 48.
float MergeGlobalData::GetRandItemTime(int scene) const {
  const int p = _curPlayerLevel;
  float seconds = 120;
  if (p <= 19) {
    seconds = static_cast<float>(p + 10);
  } else if (p <= 39) {
    seconds = static_cast<float>(p - 20) * 1.5f + 30;
  } else if (p <= 59) {
    seconds = static_cast<float>(p - 40) * 2 + 60;
  }
  return seconds / (Fraction(GetBonusCur(GameDef::Bonus_7)) + 1.0f);
}

}  // namespace GameProject
