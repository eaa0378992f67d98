/*
 * Decides what becomes of a board item when its drag ends. ItemOnBeginDrag records the item under
 * its cell's key; ItemEndDrag takes that record out and tries the outcomes in a fixed order:
 * delete button, work area, then the nearest cell through SelectMerge. Some tutorial steps allow
 * just one of these. SelectMerge and the methods it calls change the tiles but leave saving the
 * map to ItemEndDrag. A merge ends in MergeDone, which can open screens and cancel the other
 * fingers' drags through the same record.
 */
#include "merge/board/board_drops.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "framework/messenger.h"
#include "merge/board/board_grid.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"

namespace GameProject {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;

// Gives 0 when no tutorial is running, so a comparison with a step such as 3 or 8 fails even if
// the stored step still has that number.
int TutorialStep() {
  const MergeGlobalData& state = MergeGlobalData::GetInstance();
  return state.IfNewPlayerGuide ? state.GetNewPlayerGuide() : 0;
}

// Without a current world the 1080 by 1920 fallback keeps the divisions in IfRomoveItem away from
// zero.
engine::Vec2 ScreenSize() {
  const engine::World* world = engine::World::Current();
  return world ? world->screen_size() : engine::Vec2{1080, 1920};
}

void SetActiveIfAny(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

BoardTutorial& Tutorial() { return BoardServices::GetInstance().Tutorial(); }

}  // namespace

// Column first, then row: column 3 of row 5 gives "3,5". The key follows the item's current tile,
// so it finds a drag's record only while the item still belongs to the cell it started from.
std::string BoardDrops::KeyOf(const MergeMapTile& tile) {
  return std::to_string(tile.MapIndex_x) + "," + std::to_string(tile.MapIndex_y);
}

void BoardDrops::PutBack(MergeBaseItem& item) { item.ResetLastPos(); }

void BoardDrops::ItemOnBeginDrag(MergeBaseItem* item) {
  if (item == nullptr || item->CurTile() == nullptr) return;
  // try_emplace keeps the record already there, so a repeated begin on the same cell changes
  // nothing.
  curDragItem.try_emplace(KeyOf(*item->CurTile()), item);
}

void BoardDrops::ShowSameItemIcon(GameDef::MergeItemType level, int column, int row) {
  _grid.ForEachTile([&](MergeMapTile& tile) {
    if (tile.ItemState != State::IDLE && tile.ItemState != State::IDLE_SHOW) return;
    // The dragged item's own cell is left out; only the cells it could merge with light up.
    if (tile.MapIndex_x == column && tile.MapIndex_y == row) return;
    const MergeBaseItem* item = BoardGrid::ItemOf(tile);
    engine::Node* bg = tile.TileBg.get();
    if (item == nullptr || item->BaseItemType() != level || bg == nullptr) return;
    if (engine::Node* ring = bg->FindDescendant("merge_guangquan")) {
      ring->SetActive(true);
      // What was switched is remembered by node, so HideSameItemIcon can undo it even after the
      // items have moved or merged.
      _ShowSameIcon.emplace_back(ring);
    }
    if (engine::Node* stand = bg->FindDescendant("stage")) {
      stand->SetActive(false);
      _ShowStageIcon.emplace_back(stand);
    }
  });
}

void BoardDrops::HideSameItemIcon() {
  // std::exchange empties the list before the loop runs, so a second call finds nothing to undo.
  for (const engine::Ref<engine::Node>& ring : std::exchange(_ShowSameIcon, {})) {
    SetActiveIfAny(ring.get(), false);
  }
  for (const engine::Ref<engine::Node>& stand : std::exchange(_ShowStageIcon, {})) {
    SetActiveIfAny(stand.get(), true);
  }
}

// Each path past the first check ends by hiding the highlights, and an item that was neither
// moved, merged nor swapped goes back to its place.
void BoardDrops::ItemEndDrag(MergeBaseItem* itemPtr, const engine::PointerEvent* pointer) {
  if (itemPtr == nullptr || itemPtr->CurTile() == nullptr) return;
  MergeBaseItem& item = *itemPtr;
  const auto found = curDragItem.find(KeyOf(*item.CurTile()));
  // A drop with no recorded drag, for example one already ended, only returns the item.
  if (found == curDragItem.end()) {
    PutBack(item);
    HideSameItemIcon();
    return;
  }
  // The record goes before the outcome is carried out. A merge takes the item off its tile and may
  // reach CancelAllDrags, which would otherwise cancel the very item that was just stored.
  curDragItem.erase(found);

  // Steps 3, 4, 8 and 25 each accept a single kind of drop and return; the other steps fall
  // through to the normal rules.
  if (MergeGlobalData::GetInstance().IfNewPlayerGuide) {
    switch (MergeGlobalData::GetInstance().GetNewPlayerGuide()) {
      case 3:
        if (SelectMerge(item) == kMerged) {
          Tutorial().MsgGuideToStep(4);
          _grid.MsgSaveMapData();
        } else {
          PutBack(item);
        }
        HideSameItemIcon();
        return;
      case 4:
        if (IfDragToWork(item, pointer)) {
          // The step advances only after IfDragToWork has returned, because that method sends its
          // guide message while the step is still 4.
          Tutorial().MsgGuideToStep(5);
          _grid.MsgSaveMapData();
        }
        PutBack(item);
        HideSameItemIcon();
        return;
      case 8:
        // No step change is needed here: MergeDone itself moves the tutorial from 8 to 11.
        if (SelectMerge(item) == kMerged) {
          _grid.MsgSaveMapData();
        } else {
          PutBack(item);
        }
        HideSameItemIcon();
        return;
      case 25:
        if (!IfRomoveItem(item, pointer)) PutBack(item);
        HideSameItemIcon();
        return;
      default:
        break;
    }
  }

  // The length of the drag decides whether it was meant: (45, 60) gives exactly 75 and counts as a
  // drop, while (40, 60) gives about 72 and puts the item back.
  const float moved = std::hypot(item.MoveDis.x, item.MoveDis.y);
  if (MergeGlobalData::GetInstance().CurLayerIndex == GameUIDef::REMOVETIP ||
      moved < kMinDropDistance) {
    PutBack(item);
    HideSameItemIcon();
    return;
  }
  // The delete button is tested before the work line, so it wins where both would accept the
  // pointer. IfRomoveItem has already put the item back when it returns true.
  if (IfRomoveItem(item, pointer)) {
    HideSameItemIcon();
    return;
  }
  if (IfDragToWork(item, pointer)) {
    // An item sent to work keeps its cell, so its node returns there although the drop succeeded.
    PutBack(item);
    _grid.MsgSaveMapData();
    HideSameItemIcon();
    return;
  }
  // Relies on kNothing being the lowest Result. After kMerged the item is already back in its pool
  // and must not be put back.
  if (SelectMerge(item) >= kMoved) {
    _grid.MsgSaveMapData();
  } else {
    PutBack(item);
  }
  HideSameItemIcon();
}

// Finds the nearest tile whose centre lies less than one item size away on both axes, leaving out
// the item's own cell. Null means the drop hit no other cell; on equal distances the earlier tile
// stays.
MergeMapTile* BoardDrops::GetTile(const MergeBaseItem& item) const {
  const MergeMapTile* own = item.CurTile();
  const engine::Vec3 p = item.node().local_position();
  const engine::Vec2 size = _grid._baseItemSize;
  MergeMapTile* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  int firstHitRow = -1;
  for (std::size_t r = 0; r < _grid.mapRowAndCol.size(); ++r) {
    // Only the first row with a hit and the one after it are searched: a first hit in row 2 ends
    // the loop at row 4. That is enough while rows are stored in order and lie at least one item
    // height apart.
    if (firstHitRow >= 0 && static_cast<int>(r) >= firstHitRow + 2) break;
    for (const auto& tile : _grid.mapRowAndCol[r]) {
      if (own != nullptr && tile->MapIndex_x == own->MapIndex_x &&
          tile->MapIndex_y == own->MapIndex_y) {
        continue;
      }
      if (std::abs(p.x - tile->Pos.x) >= size.x || std::abs(p.y - tile->Pos.y) >= size.y) continue;
      if (firstHitRow < 0) firstHitRow = static_cast<int>(r);
      const float distance = std::hypot(p.x - tile->Pos.x, p.y - tile->Pos.y);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = tile.get();
      }
    }
  }
  return best;
}

// The target's state picks the action. Locked cells, boxes and items at work fall to kNothing, and
// the caller then puts the item back.
int BoardDrops::SelectMerge(MergeBaseItem& item) {
  MergeMapTile* target = GetTile(item);
  if (target == nullptr) return kNothing;
  switch (target->ItemState) {
    case State::TILE_LOCK:
      return kNothing;
    case State::NO_ITEM: {
      const int step = TutorialStep();
      // These two tutorial steps ask for a merge, so a move to an empty cell is refused.
      if (step == 3 || step == 8) return kNothing;
      MoveSeclectItem(*target, item);
      return kMoved;
    }
    case State::IDLE:
    case State::IDLE_SHOW:
      if (target->Item.get() == &item.node()) return kNothing;
      return MergeItem(*target, item);
    default:
      return kNothing;
  }
}

// Moves item, shadow and level badge together and updates both cells' states. LogicIndex stays
// with the cell, so the item takes on the index of its new place.
void BoardDrops::MoveSeclectItem(MergeMapTile& target, MergeBaseItem& item) {
  MergeMapTile& from = *item.CurTile();
  item.node().set_local_position(target.Pos);
  from.Item = nullptr;
  _grid.SetTileItemLv(from, 0, true);
  _grid.SetTileItemLv(target, item.BaseItemType(), false);
  from.ItemState = State::NO_ITEM;
  target.ItemState = State::IDLE;
  target.Item = &item.node();
  target.ItemShadow = from.ItemShadow;
  if (engine::Node* shadow = target.ItemShadow.get()) shadow->set_local_position(target.Pos);
  from.ItemShadow = nullptr;
  item.SetCurTile(&target);
}

// Swaps only the items and shadows; both cells keep their ItemState.
void BoardDrops::Exchange(MergeMapTile& target, MergeBaseItem& item) {
  MergeMapTile& from = *item.CurTile();
  MergeBaseItem* other = BoardGrid::ItemOf(target);
  // A finger still pressing the other item would carry it off from its old cell.
  if (other != nullptr) other->EndPress();
  std::swap(from.Item, target.Item);
  std::swap(from.ItemShadow, target.ItemShadow);
  // Runs after the swap, so each tile now realigns whatever stands on it: back pointer, position,
  // shadow and badge.
  for (MergeMapTile* tile : {&from, &target}) {
    MergeBaseItem* standing = BoardGrid::ItemOf(*tile);
    if (standing != nullptr) standing->SetCurTile(tile);
    if (engine::Node* node = tile->Item.get()) node->set_local_position(tile->Pos);
    if (engine::Node* shadow = tile->ItemShadow.get()) shadow->set_local_position(tile->Pos);
    if (standing != nullptr) _grid.SetTileItemLv(*tile, standing->BaseItemType(), false);
  }
}

// Different levels swap, equal levels merge. Two items of level 4 leave the dragged one's cell
// empty and put a level 5 item on the target; items at kMaxItemLevel do not merge.
int BoardDrops::MergeItem(MergeMapTile& target, MergeBaseItem& item) {
  MergeBaseItem* other = BoardGrid::ItemOf(target);
  if (other == nullptr) return kNothing;
  if (other->BaseItemType() != item.BaseItemType()) {
    Exchange(target, item);
    return kSwapped;
  }
  const int level = item.BaseItemType();
  if (level >= GameDef::kMaxItemLevel) return kNothing;

  BoardServices::GetInstance().PlaySound(GameDef::Audio_UI_Character_Synthesis_01);
  MergeMapTile& from = *item.CurTile();
  // Kept from before the items are stored, since the shadows must return to the pool of the old
  // level.
  const auto type = static_cast<GameDef::MergeItemType>(level);
  for (MergeMapTile* tile : {&from, &target}) {
    if (engine::Node* shadow = tile->ItemShadow.get())
      shadow->set_local_position(BoardGrid::kParkedPos);
  }
  // Storing ends any press on the items and returns their effects to their pools.
  _grid.StoreItem(from);
  _grid.StoreItem(target);
  // Must be set before InstantiateBaseItem, which reads the state and plays the appearance for
  // IDLE_SHOW.
  target.ItemState = State::IDLE_SHOW;
  from.ItemState = State::NO_ITEM;
  _grid.SetTileItemLv(from, 0, true);
  _grid.StoreShadow(from, type);
  _grid.StoreShadow(target, type);
  _grid.InstantiateBaseItem(target, static_cast<GameDef::MergeItemType>(level + 1), false);
  MergeDone(level + 1);
  return kMerged;
}

void BoardDrops::CancelAllDrags() {
  // Works on a copy, because a cancel that comes back through ItemEndDrag erases from curDragItem
  // and would invalidate a loop over the map.
  std::vector<engine::Ref<MergeBaseItem>> dragged;
  for (const auto& [key, item] : curDragItem) dragged.push_back(item);
  for (const engine::Ref<MergeBaseItem>& item : dragged) {
    if (MergeBaseItem* live = item.get()) live->OnCancel();
  }
}

// Takes the new level, while experience is counted for the level that was merged, one lower.
void BoardDrops::MergeDone(int level) {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  BoardServices& services = BoardServices::GetInstance();
  bool earns = true;
  if (state.IfNewPlayerGuide) {
    const int step = state.GetNewPlayerGuide();
    if (step == 8) Tutorial().MsgGuideToStep(11);
    // Tests the step read above, so the merge that moves the tutorial from 8 to 11 still earns
    // nothing.
    if (step <= 10) earns = false;
  }
  bool levelledUp = false;
  if (earns) {
    const LevelUpInfo info =
        state.PlayerLevelUp(static_cast<GameDef::MergeItemType>(level - 1), _scene);
    Messenger::Broadcast(MergeMsg::MSG_EXP_UP, info);
    if (info.ifLevelUp) {
      levelledUp = true;
      // Runs before the level-up screen opens, because that screen is told whether a cell was
      // unlocked.
      const bool opened = _hooks.unlockTileByLogic ? _hooks.unlockTileByLogic() : false;
      services.Screens().OpenLevelUp(MergeCoin(info.levelUpCoins), info.curLevel, opened);
      if (_hooks.randTimeChange) _hooks.randTimeChange();
      services.UserProperty(MergeDef::TAG_PROPERTY_PlayerLV, std::to_string(info.curLevel + 1000),
                            false);
      CancelAllDrags();
      // Reported for levels 4, 8, 12 and so on up to 80, and only while GameDay is at most 7;
      // level 8 sends "gfb_lul_8".
      if (info.curLevel % 4 == 0 && info.curLevel <= 80 && state.GameDay <= 7) {
        services.FirebaseProperty("gfb_lul_" + std::to_string(info.curLevel), "1");
      }
    }
  }
  // Checked during the tutorial too. When a merge brings both a new item and a new player level,
  // only the new item's sound plays.
  if (state.IfShowNewItem(_scene, static_cast<GameDef::MergeItemType>(level))) {
    services.Screens().OpenNewRole(level);
    services.PlaySound(GameDef::Audio_UI_Character_Upgrade_01);
    state.GetRandItemLevel(_scene);
    services.UserProperty(MergeDef::TAG_PROPERTY_MaxMiner, std::to_string(level + 1000), false);
    if (level == 16) {
      std::string day = "D";
      // On GameDay 3 this gives "D1003".
      day += std::to_string(state.GameDay + 1000);
      services.UserProperty(MergeDef::TAG_PROPERTY_Max_MinerDay, day, true);
    }
    CancelAllDrags();
  } else if (levelledUp) {
    services.PlaySound(GameDef::Audio_UI_Player_Upgrade_01);
  }
}

// Needs an item that stands on a tile. The line is a fraction of the screen height: 0.4 of 1920
// puts it at 768, and the pointer must be strictly above it.
bool BoardDrops::IfDragToWork(MergeBaseItem& item, const engine::PointerEvent* pointer) {
  if (pointer == nullptr) return false;
  const float line = MergeDef::GetInstance().ShowGameViewPortY * ScreenSize().y;
  if (pointer->position.y <= line) return false;
  MergeMapTile& tile = *item.CurTile();
  if (TutorialStep() == 4) Messenger::Broadcast(MergeMsg::MSG_GUIDE_5);
  Messenger::Broadcast(MergeMsg::MSG_DRAG_ITEMTOWORK, item.BaseItemType(), tile.LogicIndex);
  // The cell stays occupied: the model is hidden, and the shadow with its back icon marks the
  // place.
  SetActiveIfAny(item.RoleObj(), false);
  if (engine::Node* shadow = tile.ItemShadow.get()) {
    shadow->SetActive(true);
    SetActiveIfAny(shadow->FindDescendant("backicon"), true);
  }
  tile.ItemState = State::WORK;
  BoardServices::GetInstance().PlaySound(GameDef::Audio_UI_Drag_into_scene_01);
  return true;
}

bool BoardDrops::IfRomoveItem(MergeBaseItem& item, const engine::PointerEvent* pointer) {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  // Reads the stored step directly, whether or not the tutorial is running, so deleting stays
  // closed until that step has reached 25.
  if (state.GetNewPlayerGuide() < 25) return false;
  if (!item.node().active_in_hierarchy() || pointer == nullptr) return false;
  const engine::Vec2 screen = ScreenSize();
  // Converts screen pixels to layout units: a pointer at 540 on a screen 1080 wide lands at half
  // of VisibleWidth.
  const engine::Vec2 p{pointer->position.x * MergeDef::GetInstance().VisibleWidth / screen.x,
                       pointer->position.y * MergeDef::ResolutionHeight / screen.y};
  // _removePos.y is measured from the middle of the layout height, hence the added half.
  const engine::Vec2 centre{_removePos.x, _removePos.y + MergeDef::ResolutionHeight / 2};
  const float radius = kRemoveRadius * MergeDef::GetInstance().FullScreenScale.x;
  if (std::hypot(p.x - centre.x, p.y - centre.y) > radius) return false;
  bool guide = false;
  if (state.IfNewPlayerGuide && state.GetNewPlayerGuide() == 25) {
    Tutorial().MsgGuideToStep(26);
    guide = true;
  }
  // Nothing is deleted here. The item returns to its cell and RomoveItem does the removal later.
  PutBack(item);
  // On another layer the drop still counts as handled, but no tip opens.
  if (state.CurLayerIndex != GameUIDef::MAIN) return true;
  BoardServices& services = BoardServices::GetInstance();
  services.Screens().OpenRemoveTip(&item, guide);
  if (!guide) services.Event("gga_button", "Button", "Main_Delete");
  services.PlaySound(GameDef::Audio_UI_Delete_Character_01);
  return true;
}

void BoardDrops::RomoveItem(MergeBaseItem* item) {
  if (item == nullptr || item->CurTile() == nullptr) return;
  MergeMapTile& tile = *item->CurTile();
  const MergeBaseItem* standing = BoardGrid::ItemOf(tile);
  // The cell may have received another item since the tip was opened; only the item still standing
  // there is removed.
  if (standing != item) return;
  // Read before StoreItem, because the shadow's pool is chosen by this level.
  const GameDef::MergeItemType level = item->BaseItemType();
  _grid.StoreItem(tile);
  tile.ItemState = State::NO_ITEM;
  _grid.StoreShadow(tile, level);
  _grid.SetTileItemLv(tile, 0, true);
  _grid.MsgSaveMapData();
}

void BoardDrops::CancelRomoveItem(MergeBaseItem* item) {
  if (item != nullptr) PutBack(*item);
}

}  // namespace GameProject
