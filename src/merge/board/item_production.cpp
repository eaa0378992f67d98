/*
 * Puts new items on empty cells: a way in picks a cell, AddNewItem sets its state and makes the
 * item, and the caller then saves the board. The state decides how the item appears. Timed drops
 * pick a random cell, the other ways take the first empty one, and a full board loses the request.
 * Shop boxes also wait in _preToSHowItwem until StartFallShowItem drops them.
 */
#include "merge/board/item_production.h"

#include <utility>

#include "engine/core/random.h"
#include "framework/shared_random.h"
#include "merge/board/board_grid.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"

namespace GameProject {
namespace {

using State = MergeItemState;

// The level-1 timer: 15 s up to player level 10, then the level plus 5.
constexpr int kLevelOneFlatUpTo = 10;
constexpr float kLevelOneBase = 15;

}  // namespace

// Player level 10 gives 15 s; level 14 gives 14 - 10 + 15 = 19 s.
float ItemProduction::LevelOneInterval() const {
  const int level = MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(_scene);
  return level <= kLevelOneFlatUpTo ? kLevelOneBase
                                    : static_cast<float>(level - kLevelOneFlatUpTo) + kLevelOneBase;
}

// The elapsed times are kept, so a shortened interval can run out on the next frame.
void ItemProduction::MsgRandTimeChange() {
  _randItemTargetTime = MergeGlobalData::GetInstance().GetRandItemTime(_scene);
  _randItemTargetTime2 = LevelOneInterval();
}

void ItemProduction::RandItemInGame(float dt) {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  if (!state.CanRandItem) return;
  _randItemTime += dt;
  if (_randItemTime > _randItemTargetTime) {
    // The elapsed time stays past its target, so the drop comes soon after the box layer closes.
    // Until then this return also keeps the second timer from advancing.
    if (state.CurLayerIndex == GameUIDef::BOXLAYER) return;
    _randItemTime = 0;
    if (MergeMapTile* tile = RandTileIndex()) {
      AddNewItem(*tile, state.RandItem(_scene), State::BOX_SHOW_NORMAL);
      _grid.MsgSaveMapData();
    }
  }
  _randItemTime2 += dt;
  if (_randItemTime2 > _randItemTargetTime2 && state.CurLayerIndex != GameUIDef::BOXLAYER) {
    // Reset before a cell is sought: on a full board this drop is lost instead of being retried
    // every frame.
    _randItemTime2 = 0;
    _randItemTargetTime2 = LevelOneInterval();
    if (MergeMapTile* tile = RandTileIndex()) {
      AddNewItem(*tile, GameDef::LV_1, State::BOX_SHOW_NORMAL);
      _grid.MsgSaveMapData();
    }
  }
}

MergeMapTile* ItemProduction::RandTileIndex() const {
  std::vector<MergeMapTile*> empty;
  _grid.ForEachTile([&](MergeMapTile& tile) {
    if (tile.ItemState == State::NO_ITEM) empty.push_back(&tile);
  });
  if (empty.empty()) return nullptr;
  const int pick = GameFrameWork::SharedRandom().Int(0, static_cast<int>(empty.size()));
  return empty[static_cast<std::size_t>(pick)];
}

MergeMapTile* ItemProduction::FirstEmptyTile() const {
  MergeMapTile* first = nullptr;
  _grid.ForEachTile([&](MergeMapTile& tile) {
    // ForEachTile has no early exit, so the null test is what keeps the first match.
    if (first == nullptr && tile.ItemState == State::NO_ITEM) first = &tile;
  });
  return first;
}

void ItemProduction::AddNewItem(MergeMapTile& tile, GameDef::MergeItemType level,
                                MergeItemState state) {
  // The state goes onto the cell before the item is made, so InstantiateBaseItem is handed a cell
  // that already shows how the item should appear.
  tile.ItemState = state;
  _grid.InstantiateBaseItem(tile, level, false);
}

void ItemProduction::NewItemInMap(GameDef::MergeItemType level, MergeItemState state) {
  MergeMapTile* tile = FirstEmptyTile();
  if (tile == nullptr) return;
  AddNewItem(*tile, level, state);
  _grid.MsgSaveMapData();
}

void ItemProduction::AddNewItemByShop(GameDef::MergeItemType level) {
  MergeMapTile* tile = FirstEmptyTile();
  if (tile == nullptr) return;
  AddNewItem(*tile, level, State::BOX_PRE_SHOP);
  _grid.MsgSaveMapData();
  _preToSHowItwem.push_back(tile);
}

void ItemProduction::MsgShowItemOnShopBack() { _owner.StartRoutine(StartFallShowItem()); }

// Boxes bought in one visit fall one after another, each exactly once: a box queued while this
// runs waits for the next close of the shop.
engine::Routine ItemProduction::StartFallShowItem() {
  for (MergeMapTile* tile : std::exchange(_preToSHowItwem, {})) {
    MergeBaseItem* item = BoardGrid::ItemOf(*tile);
    // Checked at the moment of the fall, because the cell may have changed during the waits for
    // earlier boxes.
    if (item != nullptr && tile->ItemState == State::BOX_PRE_SHOP) item->PlayBoxFall();
    co_await engine::Seconds(kFallSpacing);
  }
}

void ItemProduction::MsgQuickBuyItem() {
  MergeMapTile* tile = FirstEmptyTile();
  if (tile == nullptr) return;
  AddNewItem(*tile, GameDef::LV_1, State::IDLE_SHOW_QUCIK);
  _grid.MsgSaveMapData();
}

}  // namespace GameProject
