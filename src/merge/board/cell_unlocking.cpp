/*
 * Splits an unlock into a logic half, which marks the cell empty and saves the board, and an
 * animation half, which later removes the lock and puts a marker on the next cell. A level-up
 * hands its cell over in _nextUnlockTileLogicIndex; bonus cells are worked out from the open-cell
 * count. When the board grows, the new backgrounds wait hidden in _willLockMaxMapTile until the
 * animation half shows them. The shared play state is UNLOCK_TILE while the animation routines run
 * and goes back to RUN at their end.
 */
#include "merge/board/cell_unlocking.h"

#include <string>

#include "engine/motion/easing.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "framework/user_file_data.h"
#include "merge/board/board_grid.h"
#include "merge/board/board_services.h"
#include "merge/board/next_unlock_tile.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"

namespace GameProject {
namespace {

using State = MergeItemState;

// Null is accepted because a lock can be absent, or be destroyed while a routine waits.
void DestroyNode(engine::Node* node) {
  if (node != nullptr) node->world().Destroy(node);
}

// The step timings of one cell's unlock.
constexpr float kStandShows = 0.1f;
constexpr float kMarkerMoves = 0.5f;
constexpr float kLockGoes = 0.55f;
// The lock icons of the new cells pop in one after another.
constexpr float kIconPopBase = 0.6f;
constexpr float kIconPopStep = 0.15f;

}  // namespace

// Logic indices follow the unlock order from 0: with n cells open, the newest is n - 1 and the
// next to open is n.
int CellUnlocking::OpenCount() const {
  return MergeGlobalData::GetInstance().GetMergeSceneTileCount(_scene);
}

bool CellUnlocking::UnlockTileByLogic() {
  const MergeGlobalData::UnlockTileResult result =
      MergeGlobalData::GetInstance().UnlockTile(_scene);
  if (result.logicIndex < 0) return false;
  _nextUnlockTileLogicIndex = result.logicIndex;
  if (result.ifGetMaxMap) _willLockMaxMapTile = SetMaxMapByLogic();
  if (MergeMapTile* tile = _grid.GetTileByLogicIndex(result.logicIndex)) {
    tile->ItemState = State::NO_ITEM;
  }
  // The growth above saves too, but before this cell is marked empty, so the board has to be saved
  // again.
  _grid.MsgSaveMapData();
  return true;
}

void CellUnlocking::MsgUnlockTileAnim() {
  // The index is -1 unless UnlockTileByLogic opened a cell since the last call, so closing the
  // screen twice animates once.
  if (_nextUnlockTileLogicIndex < 0) return;
  _playState = MergePlayState::UNLOCK_TILE;
  if (_willLockMaxMapTile) {
    ShowMaxMapByAnim(*_willLockMaxMapTile);
    _willLockMaxMapTile.reset();
    // The rows slide for 0.5 s, so the lock waits 1 s. The cell is named by kGrowIndex because
    // _nextUnlockTileLogicIndex is already -1 when the timer fires.
    _owner.Invoke(kGrowLead, [this] { UnlockTileShowAnim(_grid.GetTileByLogicIndex(kGrowIndex)); });
  } else {
    UnlockTileShowAnim(_grid.GetTileByLogicIndex(_nextUnlockTileLogicIndex));
  }
  _nextUnlockTileLogicIndex = -1;
}

// Expects the open-cell count to include the bought cell already. With 12 cells open it marks
// index 11, and the board grows first.
void CellUnlocking::MsgBonusUnlockTileByLogic() {
  const int n = OpenCount();
  if (n - 1 >= MergeDef::MaxTileCount) return;
  if (n == kGrowIndex + 1) _willLockMaxMapTile = SetMaxMapByLogic();
  if (MergeMapTile* tile = _grid.GetTileByLogicIndex(n - 1)) tile->ItemState = State::NO_ITEM;
  _grid.MsgSaveMapData();
}

void CellUnlocking::MsgBonusUnlockTileAnim(int count) {
  _owner.StartRoutine(BonusUnlockTileShow(count));
}

engine::Routine CellUnlocking::BonusUnlockTileShow(int count) {
  _bonusTileUnlockAnim = true;
  _playState = MergePlayState::UNLOCK_TILE;
  // The count already covers the whole batch: with 9 cells open and 2 bought, cells 7 and 8 are
  // animated.
  const int first = OpenCount() - count;
  for (int i = 0; i < count; ++i) {
    const int idx = first + i;
    // The marker's cell is given explicitly, since the open-cell count already points past the
    // batch: while cell 7 of 7 and 8 opens, the marker belongs on 8.
    _bonusWillUnlockIndex = idx + 1;
    if (idx == kGrowIndex) {
      if (_willLockMaxMapTile) {
        ShowMaxMapByAnim(*_willLockMaxMapTile);
        _willLockMaxMapTile.reset();
      }
      co_await engine::Seconds(kBonusGrowLead);
      UnlockTileShowAnim(_grid.GetTileByLogicIndex(kGrowIndex));
    } else {
      UnlockTileShowAnim(_grid.GetTileByLogicIndex(idx));
    }
    // One cell takes 0.1 + 0.5 + 0.55 = 1.15 s, so 1.3 s lets it place its marker and drop its
    // lock before _bonusWillUnlockIndex moves on.
    co_await engine::Seconds(kBonusCellTime);
  }
  _bonusWillUnlockIndex = -1;
  _bonusTileUnlockAnim = false;
  _playState = MergePlayState::RUN;
}

void CellUnlocking::UnlockTileShowAnim(MergeMapTile* tile) {
  if (tile == nullptr) return;
  _owner.StartRoutine(UnTileSequenceAnim(tile));
}

// The lock and its marker are held by Ref across the waits, as either may be destroyed meanwhile.
// A lock without a NextUnlockTile has no animation to play and goes at once.
engine::Routine CellUnlocking::UnTileSequenceAnim(MergeMapTile* tile) {
  engine::Ref<engine::Node> lock;
  engine::Ref<NextUnlockTile> marker;
  if (engine::Node* bg = tile->TileBg.get()) {
    if (engine::Node* stand = bg->FindDescendant("stage")) stand->SetActive(true);
    if (engine::Node* found = bg->FindDescendant("lock")) {
      lock = found;
      if (auto* m = found->GetComponent<NextUnlockTile>()) {
        m->ItemScale = _grid._itemScale.x;
        marker = m;
      }
    }
  }
  co_await engine::Seconds(kStandShows);
  if (NextUnlockTile* m = marker.get()) {
    m->ShowUnlockAnim();
  } else {
    DestroyNode(lock.get());
  }
  co_await engine::Seconds(kMarkerMoves);
  CreateNextUnlockTile(_bonusWillUnlockIndex);
  co_await engine::Seconds(kLockGoes);
  DestroyNode(lock.get());
  // In a bonus batch BonusUnlockTileShow resets the play state, so the board does not start
  // running between two cells.
  if (!_bonusTileUnlockAnim) _playState = MergePlayState::RUN;
}

void CellUnlocking::CreateNextUnlockTile(int index) {
  const int n = OpenCount();
  if (index >= MergeDef::MaxTileCount || (index == -1 && n >= MergeDef::MaxTileCount)) return;
  if (index == -1) index = n;
  MergeMapTile* tile = _grid.GetTileByLogicIndex(index);
  if (tile == nullptr) return;
  engine::Node* bg = tile->TileBg.get();
  if (bg == nullptr) return;
  DestroyNode(bg->FindDescendant("lock"));
  engine::Node* marker =
      BoardServices::GetInstance().Templates().Make(kBoardBundle, "StageNextUnlock", bg);
  if (marker == nullptr) return;
  marker->SetParent(bg, false);
  marker->set_local_position({0, 0, 0});
  marker->set_local_scale({1, 1, 1});
  // UnTileSequenceAnim finds the marker by this name when the cell opens, and the next call here
  // removes it by the same name.
  marker->set_name("lock");
  if (auto* m = marker->GetComponent<NextUnlockTile>()) m->ItemScale = _grid._itemScale.x;
}

std::vector<engine::Ref<engine::Node>> CellUnlocking::SetMaxMapByLogic() {
  GameFrameWork::UserFileData::GetInstance().SetBoolForKey(
      MergeDef::SceneKey(MergeDef::IF_GET_MAX_MAP, _scene), true);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.SetMapTileLogicIndex();
  const LogicGrid& grid = state.GetMapLogicIndex(_scene);
  const std::vector<float> xs = _grid.GetRowItemPosX();
  const std::vector<float> ys = _grid.GetItemPosY();
  // SetTileScale for the grown board comes later, in ShowMaxMapByAnim, so the new cells are placed
  // one step outside the old layout and slide in with the rest.
  const float w = _grid._tileItemSize.x + MergeDef::TileDis.x;
  const float h = _grid._tileItemSize.y + MergeDef::TileDis.y;
  std::vector<engine::Ref<engine::Node>> added;
  const auto hideAndKeep = [&](MergeMapTile& tile) {
    if (engine::Node* bg = tile.TileBg.get()) {
      added.emplace_back(bg);
      bg->SetActive(false);
    }
  };
  for (int r = 0; r < MergeDef::MinMapRow && r < static_cast<int>(_grid.mapRowAndCol.size()); ++r) {
    const MapDataKey entry{grid[static_cast<std::size_t>(r)][0], State::TILE_LOCK, GameDef::LV_END};
    auto tile = _grid.CreateTile(0, r, xs[0] - w, ys[static_cast<std::size_t>(r)], &entry);
    hideAndKeep(*tile);
    auto& row = _grid.mapRowAndCol[static_cast<std::size_t>(r)];
    // This shifts the other cells of the row by one; their MapIndex_x keeps the old column until
    // ResetTile renumbers them.
    row.insert(row.begin(), std::move(tile));
  }
  BoardGrid::Row bottom;
  const auto& lastRow = grid.back();
  const auto& rowTwo = _grid.mapRowAndCol[static_cast<std::size_t>(MergeDef::MinMapRow - 1)];
  for (int c = 0; c < MergeDef::MaxMapCol; ++c) {
    const float x = c < static_cast<int>(rowTwo.size()) ? rowTwo[static_cast<std::size_t>(c)]->Pos.x
                                                        : xs[0] - w + c * w;
    const MapDataKey entry{lastRow[static_cast<std::size_t>(c)], State::TILE_LOCK, GameDef::LV_END};
    auto tile = _grid.CreateTile(c, MergeDef::MinMapRow, x, ys.back() - h, &entry);
    hideAndKeep(*tile);
    bottom.push_back(std::move(tile));
  }
  _grid.mapRowAndCol.push_back(std::move(bottom));
  _grid.MsgSaveMapData();
  return added;
}

void CellUnlocking::ShowMaxMapByAnim(const std::vector<engine::Ref<engine::Node>>& backgrounds) {
  // The new scales must be set first, because ResetTile reads them for every cell it moves.
  _grid.SetTileScale();
  for (int r = 0; r < static_cast<int>(_grid.mapRowAndCol.size()); ++r) ResetTile(r);
  for (std::size_t i = 0; i < backgrounds.size(); ++i) {
    engine::Node* bg = backgrounds[i].get();
    if (bg == nullptr) continue;
    bg->SetActive(true);
    if (engine::Node* icon = bg->FindDescendant("lockicon")) {
      icon->set_local_scale(engine::Vec3(0));
      // The pops start together and differ in length: 0.6 s for the first icon, 0.9 s for the
      // third.
      engine::Tween::Scale(*icon, engine::Vec3(1), kIconPopBase + kIconPopStep * i)
          .Ease(engine::Easing::InOutBack);
    }
  }
}

// Pos and the cell's indices take their final values at once, while the item and background slide
// there for 0.5 s. The shadow jumps without a tween.
void CellUnlocking::ResetTile(int row) {
  const std::vector<float> xs = _grid.GetRowItemPosX();
  const std::vector<float> ys = _grid.GetItemPosY();
  auto& cells = _grid.mapRowAndCol[static_cast<std::size_t>(row)];
  for (std::size_t c = 0; c < cells.size() && c < xs.size(); ++c) {
    MergeMapTile& tile = *cells[c];
    const float x = xs[c];
    const float y = ys[static_cast<std::size_t>(row)];
    tile.Pos = {x, y, MergeDef::ItemPosZ};
    if (engine::Node* item = tile.Item.get()) {
      if (engine::Node* shadow = tile.ItemShadow.get()) {
        shadow->set_local_position(tile.Pos);
        shadow->set_local_scale(_grid._itemScale);
      }
      engine::Tween::Scale(*item, _grid._itemScale, kSlideTime).Ease(engine::Easing::OutQuart);
      engine::Tween::LocalMove(*item, tile.Pos, kSlideTime).Ease(engine::Easing::OutQuart);
    }
    if (engine::Node* bg = tile.TileBg.get()) {
      engine::Tween::LocalMove(*bg, {x, y, MergeDef::TitlePosZ}, kSlideTime)
          .Ease(engine::Easing::OutQuart);
      engine::Tween::Scale(*bg, _grid._stageBgScale, kSlideTime).Ease(engine::Easing::OutQuart);
    }
    tile.MapIndex_x = static_cast<int>(c);
    tile.MapIndex_y = row;
  }
}

}  // namespace GameProject
