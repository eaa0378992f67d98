/*
 * Builds the board's cells from the saved map and puts items, shadows and level badges on them.
 * SetTileScale must run before Build, which relies on its row and column counts and sizes. Build
 * then goes row by row through CreateTile, which restores a saved item through
 * InstantiateBaseItem. Items and shadows come from pools named by level, with templates as the
 * fallback, and go back through StoreItem and StoreShadow. A tile's ItemState decides how its item
 * appears, so callers set it before creating one. MsgSaveMapData writes the cells back in the same
 * order.
 */
#include "merge/board/board_grid.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/scene_object_pool_manager.h"
#include "framework/user_file_data.h"
#include "merge/board/board_layout.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"

namespace GameProject {
namespace {

using State = MergeItemState;
using GameFrameWork::SceneObjectPoolManager;

// Registering, fetching and storing all go through this name, so they agree on the pool: level 7
// uses "LV_7", and the two special levels have names of their own.
std::string PoolName(int level) {
  if (level == GameDef::LV_END) return "LV_END";
  if (level == GameDef::LV_Bonus_Dragon) return "LV_Bonus_Dragon";
  return "LV_" + std::to_string(level);
}

std::string ShadowPoolName(int level) {
  return PoolName(level) + std::string(MergeDef::ItemShadow);
}

// Levels outside 1 to 20 take the level-1 templates.
std::string TemplateName(std::string_view prefix, int level) {
  return std::string(prefix) + std::to_string(GameDef::IsItemLevel(level) ? level : 1);
}

// Null means the pool had nothing to give, and the caller then builds the node from a template.
// Nodes are stored inactive, so they are switched on here.
engine::Node* FromPool(const std::string& pool, engine::Node& parent) {
  engine::Node* node = SceneObjectPoolManager::GetInstance().GetPool(pool).New().get();
  if (node == nullptr) return nullptr;
  node->SetParent(&parent, false);
  node->SetActive(true);
  return node;
}

// False until the flag has been saved for this scene. It only affects the background colours of
// the tiles.
bool SavedBig(int scene) {
  return GameFrameWork::UserFileData::GetInstance().GetBoolForKey(
      MergeDef::SceneKey(MergeDef::IF_GET_MAX_MAP, scene), false);
}

void SetActiveIfAny(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

}  // namespace

void BoardGrid::RegisterPools() {
  SceneObjectPoolManager& pools = SceneObjectPoolManager::GetInstance();
  // LV_END is included in the range; the bonus dragon gets its pair of pools separately below.
  for (int level = GameDef::LV_1; level <= GameDef::LV_END; ++level) {
    pools.NewPool(PoolName(level));
    pools.NewPool(ShadowPoolName(level));
  }
  pools.NewPool(PoolName(GameDef::LV_Bonus_Dragon));
  pools.NewPool(ShadowPoolName(GameDef::LV_Bonus_Dragon));
  for (std::string_view name :
       {MergeDef::BoxboomParticle, MergeDef::BoxboomParticleShop, MergeDef::RoleShowParticle,
        MergeDef::BoxItem_Normal, MergeDef::BoxItem_Shop}) {
    pools.NewPool(name);
  }
}

// Takes the grid's dimensions from the scene's map size and multiplies each base size by one
// factor, so tiles, items and the reach of a drop shrink together. With a factor of 0.8, a base
// item width of 100 becomes 80.
void BoardGrid::SetTileScale() {
  const MergeGlobalData& state = MergeGlobalData::GetInstance();
  const bool small = state.IfMapIsMin(_scene);
  _mapRowSize = small ? MergeDef::MinMapRow : MergeDef::MaxMapRow;
  _mapColSize = small ? MergeDef::MinMapCol : MergeDef::MaxMapCol;
  const float s = state.GetMapItemScale(_scene);
  const MergeDef& def = MergeDef::GetInstance();
  _tileItemSize = def.TileItemSize * s;
  _stageBgScale = def.StageBgScale * s;
  _itemScale = def.ItemScale * s;
  _baseItemSize = def.BaseItemSize * s;
}

std::vector<float> BoardGrid::GetRowItemPosX() const {
  return BoardLayout::ColumnCentres(MergeDef::GetInstance().VisibleWidth, _mapColSize,
                                    _tileItemSize.x);
}

std::vector<float> BoardGrid::GetItemPosY() const {
  return BoardLayout::RowCentres(_mapRowSize, _tileItemSize.y);
}

// Expects an empty grid, since rows are appended and not replaced.
void BoardGrid::Build() {
  const MapData saved = MergeGlobalData::GetInstance().GetMapData(_scene);
  for (int row = 0; row < _mapRowSize; ++row) mapRowAndCol.push_back(CreatRowTile(row, saved));
}

BoardGrid::Row BoardGrid::CreatRowTile(int row, const MapData& saved) {
  const std::vector<float> xs = GetRowItemPosX();
  const std::vector<float> ys = GetItemPosY();
  Row cells;
  for (int c = 0; c < _mapColSize; ++c) {
    // The saved map may be smaller than the grid. With 4 saved columns and 5 on the board, the
    // last cell gets a null entry and starts with the tile's default state; saved cells beyond the
    // grid are ignored.
    const bool has = row < static_cast<int>(saved.size()) &&
                     c < static_cast<int>(saved[static_cast<std::size_t>(row)].size());
    const MapDataKey* entry =
        has ? &saved[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] : nullptr;
    cells.push_back(CreateTile(c, row, xs[static_cast<std::size_t>(c)],
                               ys[static_cast<std::size_t>(row)], entry));
  }
  return cells;
}

// Sets index, position and saved state first, because the background, the lock and the item below
// all depend on them.
std::unique_ptr<MergeMapTile> BoardGrid::CreateTile(int column, int row, float x, float y,
                                                    const MapDataKey* entry) {
  auto tile = std::make_unique<MergeMapTile>();
  tile->MapIndex_x = column;
  tile->MapIndex_y = row;
  tile->Pos = {x, y, MergeDef::ItemPosZ};
  if (entry != nullptr) {
    tile->LogicIndex = entry->logicIndex;
    tile->ItemState = entry->state;
  }
  engine::Node* bg =
      BoardServices::GetInstance().Templates().Make(kBoardBundle, "Stage", MergeRoot.get());
  if (bg == nullptr) {
    engine::LogError("The board has no template \"Stage\"");
    // The bare cell is still returned, so the row keeps its column count; TileBg and ItemLv stay
    // empty, which their users check for.
    return tile;
  }
  bg->SetParent(MergeRoot.get(), false);
  bg->set_local_position({x, y, MergeDef::TitlePosZ});
  tile->TileBg = bg;
  tile->ItemLv = bg->FindDescendant("lvbg");
  if (engine::Node* tint = bg->FindDescendant("bg")) {
    if (auto* graphic = tint->GetComponent<engine::Graphic>()) {
      graphic->color = MergeDef::GetInstance().GetTileBg(column, row, SavedBig(_scene));
    }
  }
  // A locked cell shows the lock in place of its badge and stage. The lock is a child of the
  // background and so takes on the scale set below.
  if (tile->ItemState == State::TILE_LOCK) {
    if (engine::Node* lock =
            BoardServices::GetInstance().Templates().Make(kBoardBundle, "StageLock", bg)) {
      lock->SetParent(bg, false);
      lock->set_local_position({0, 0, 0});
      lock->set_name("lock");
    }
    SetActiveIfAny(tile->ItemLv.get(), false);
    SetActiveIfAny(bg->FindDescendant("stage"), false);
  }
  bg->set_local_scale(_stageBgScale);
  const int state = static_cast<int>(tile->ItemState);
  // Only states numbered 11 to 20 with a valid level get an item back. The test uses the enum's
  // numbers, so renumbering MergeItemState changes which saved cells are refilled.
  if (entry != nullptr && state >= 11 && state <= 20 && GameDef::IsItemLevel(entry->itemType)) {
    InstantiateBaseItem(*tile, entry->itemType, true);
  }
  return tile;
}

// Places an item of the given level on the tile and lets ItemState choose its look. With fromSave,
// states that would play an entrance are replaced by their resting state, so a loaded board
// appears settled. Null when neither pool nor template yields a node.
engine::Node* BoardGrid::InstantiateBaseItem(MergeMapTile& tile, GameDef::MergeItemType level,
                                             bool fromSave) {
  engine::Node& root = *MergeRoot;
  engine::Node* item = FromPool(PoolName(level), root);
  if (item == nullptr) {
    item = BoardServices::GetInstance().Templates().Make(kBoardBundle,
                                                         TemplateName("RoleItem_", level), &root);
  }
  if (item == nullptr) {
    engine::LogError("The board has no item template of level " + std::to_string(level));
    return nullptr;
  }
  item->SetParent(&root, false);
  item->set_local_position(tile.Pos);
  item->set_local_scale(_itemScale);
  tile.Item = item;
  MergeBaseItem* base = item->GetComponent<MergeBaseItem>();
  if (base != nullptr) {
    // Level and tile are set before the state is handled, so the animations below start on an item
    // that knows both.
    base->SetBaseItemType(level);
    base->SetCurTile(&tile);
    base->SetIfInitWithData(fromSave);
  }
  // Made before the switch: the shadow starts hidden, and the WORK case then shows it again.
  InstantiateBaseItemShadow(tile, level);

  engine::Node* model = base ? base->RoleObj() : nullptr;
  // Boxes turn this off so that the level inside is not written on the badge.
  bool badge = true;
  switch (tile.ItemState) {
    case State::IDLE:
    case State::DRAG:
      SetActiveIfAny(model, true);
      break;
    case State::WORK:
      SetActiveIfAny(model, false);
      if (engine::Node* shadow = tile.ItemShadow.get()) {
        shadow->SetActive(true);
        SetActiveIfAny(shadow->FindDescendant("backicon"), true);
      }
      break;
    case State::IDLE_SHOW:
    case State::IDLE_SHOW_QUCIK:
      SetActiveIfAny(model, true);
      if (fromSave) {
        tile.ItemState = State::IDLE;
      } else if (base != nullptr) {
        // Remembered first, because the next line folds the quick variant into IDLE_SHOW.
        const bool quick = tile.ItemState == State::IDLE_SHOW_QUCIK;
        tile.ItemState = State::IDLE_SHOW;
        base->PlayRoleIdleShow(quick);
      }
      break;
    case State::BOX_PRE_SHOP:
      badge = false;
      SetActiveIfAny(model, false);
      if (base == nullptr) break;
      if (fromSave) {
        // A box saved before its entrance comes back as an idle shop box.
        tile.ItemState = State::BOX_IDLE_SHOP;
        base->SetItemBoxType(1, true);
        base->ifBoxIdle = true;
      } else {
        base->SetItemBoxType(1, false);
      }
      break;
    case State::BOX_SHOW_NORMAL:
    case State::BOX_SHOW_SHOP: {
      badge = false;
      SetActiveIfAny(model, false);
      if (base == nullptr) break;
      const bool shop = tile.ItemState == State::BOX_SHOW_SHOP;
      base->SetItemBoxType(shop ? 1 : 0, true);
      if (fromSave) {
        // A box saved while falling is restored as already landed, keeping its kind: shop or
        // normal.
        tile.ItemState = shop ? State::BOX_IDLE_SHOP : State::BOX_IDLE;
        base->ifBoxIdle = true;
      } else {
        base->PlayBoxFall();
      }
      break;
    }
    case State::BOX_IDLE:
    case State::BOX_IDLE_SHOP:
      badge = false;
      SetActiveIfAny(model, false);
      if (base == nullptr) break;
      base->SetItemBoxType(tile.ItemState == State::BOX_IDLE_SHOP ? 1 : 0, true);
      base->ifBoxIdle = true;
      break;
    default:
      SetActiveIfAny(model, false);
      break;
  }
  if (badge) SetTileItemLv(tile, level, false);
  return item;
}

// A missing shadow is not reported and leaves the tile without one, so users of ItemShadow check
// for null.
engine::Node* BoardGrid::InstantiateBaseItemShadow(MergeMapTile& tile,
                                                   GameDef::MergeItemType level) {
  engine::Node& root = *MergeRoot;
  engine::Node* shadow = FromPool(ShadowPoolName(level), root);
  if (shadow == nullptr) {
    shadow = BoardServices::GetInstance().Templates().Make(
        kBoardBundle, TemplateName("RoleItem_Shadow_", level), &root);
  }
  if (shadow == nullptr) return nullptr;
  shadow->SetParent(&root, false);
  shadow->set_local_position(tile.Pos);
  shadow->set_local_scale(_itemScale);
  tile.ItemShadow = shadow;
  // Hidden by default; it is shown while the item is at work.
  shadow->SetActive(false);
  return shadow;
}

// When hiding, the level is ignored, which is why callers pass 0. A tile without a badge is
// skipped.
void BoardGrid::SetTileItemLv(MergeMapTile& tile, int level, bool hide) {
  engine::Node* badge = tile.ItemLv.get();
  if (badge == nullptr) return;
  if (hide) {
    badge->SetActive(false);
    return;
  }
  if (!badge->active_self()) badge->SetActive(true);
  if (engine::Node* text = badge->FindDescendant("lv")) {
    if (auto* label = text->GetComponent<engine::Text>()) label->text = std::to_string(level);
  }
  badge->set_local_scale(MergeDef::GetInstance().ItemBgLvSc);
}

// Empties only the tile's item. ItemState, badge and shadow are left to the caller, who must bring
// them in line before saving.
void BoardGrid::StoreItem(MergeMapTile& tile) {
  engine::Node* item = tile.Item.get();
  tile.Item = nullptr;
  if (item == nullptr) return;
  item->set_local_position(kParkedPos);
  int level = GameDef::LV_1;
  if (MergeBaseItem* base = item->GetComponent<MergeBaseItem>()) {
    base->ResetTransientState();
    // Cuts the link to the cell, so a pooled item no longer leads back to a tile that may hold
    // another one.
    base->SetCurTile(nullptr);
    // The item's own level picks the pool; a node without the component goes to the level 1 pool.
    level = base->BaseItemType();
  }
  item->SetActive(false);
  SceneObjectPoolManager::GetInstance().GetPool(PoolName(level)).Store(item);
}

// The level comes from the caller and must be the one the shadow was created with. After two level
// 4 items merge, both shadows go back as level 4, not 5.
void BoardGrid::StoreShadow(MergeMapTile& tile, GameDef::MergeItemType level) {
  engine::Node* shadow = tile.ItemShadow.get();
  tile.ItemShadow = nullptr;
  if (shadow == nullptr) return;
  shadow->set_local_position(kParkedPos);
  shadow->SetActive(false);
  SceneObjectPoolManager::GetInstance().GetPool(ShadowPoolName(level)).Store(shadow);
}

MergeMapTile* BoardGrid::GetTileByLogicIndex(int index) const {
  for (const Row& row : mapRowAndCol) {
    for (const auto& tile : row) {
      if (tile->LogicIndex == index) return tile.get();
    }
  }
  return nullptr;
}

// Compares the stored indices instead of subscripting, so a position off the board gives null.
MergeMapTile* BoardGrid::TileAt(int column, int row) const {
  for (const Row& cells : mapRowAndCol) {
    for (const auto& tile : cells) {
      if (tile->MapIndex_x == column && tile->MapIndex_y == row) return tile.get();
    }
  }
  return nullptr;
}

// Visits row by row, left to right in storage order. The callback may change tiles but must not
// add or remove rows.
void BoardGrid::ForEachTile(const std::function<void(MergeMapTile&)>& fn) const {
  for (const Row& row : mapRowAndCol) {
    for (const auto& tile : row) fn(*tile);
  }
}

// Null both for an empty cell and for a node without the component.
MergeBaseItem* BoardGrid::ItemOf(const MergeMapTile& tile) {
  engine::Node* item = tile.Item.get();
  return item ? item->GetComponent<MergeBaseItem>() : nullptr;
}

void BoardGrid::MsgSaveMapData() const {
  std::vector<std::vector<SavedCell>> rows;
  for (const Row& cells : mapRowAndCol) {
    std::vector<SavedCell>& out = rows.emplace_back();
    for (const auto& tile : cells) {
      const MergeBaseItem* item = ItemOf(*tile);
      // Empty cells are written with level 0, which CreateTile does not accept as an item level,
      // so they load empty. States in mid-entrance are written as they are and settled on loading.
      out.push_back({tile->ItemState, item ? static_cast<int>(item->BaseItemType()) : 0});
    }
  }
  MergeGlobalData::GetInstance().SaveMapData(rows, _scene);
}

}  // namespace GameProject
