#pragma once
// Opening board cells in their unlock order: one with each level-up while the level table
// allows, one with each extra-cell bonus bought. A cell is empty and usable at once; its lock is
// removed by an animation later, when the level-up screen or the shop closes. Opening the
// twelfth cell grows the board from 3 by 4 to 4 by 5: a locked column on the left and a locked
// row at the bottom, hidden until the growth animation slides the rows to their new places.
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

class BoardGrid;

class CellUnlocking {
 public:
  CellUnlocking(engine::Component& owner, BoardGrid& grid, int scene, MergePlayState& playState)
      : _owner(owner), _grid(grid), _scene(scene), _playState(playState) {}

  // After a level-up: true when a cell opened.
  bool UnlockTileByLogic();
  void MsgUnlockTileAnim();
  void MsgBonusUnlockTileByLogic();
  void MsgBonusUnlockTileAnim(int count);
  void UnlockTileShowAnim(MergeMapTile* tile);
  // -1: the cell whose logic index is the open-cell count.
  void CreateNextUnlockTile(int index);
  std::vector<engine::Ref<engine::Node>> SetMaxMapByLogic();
  void ShowMaxMapByAnim(const std::vector<engine::Ref<engine::Node>>& backgrounds);
  void ResetTile(int row);

  int _nextUnlockTileLogicIndex = -1;
  int _bonusWillUnlockIndex = -1;
  bool _bonusTileUnlockAnim = false;
  std::optional<std::vector<engine::Ref<engine::Node>>> _willLockMaxMapTile;

  static constexpr int kGrowIndex = 11;  // the cell whose opening grows the board
  static constexpr float kGrowLead = 1.0f;
  static constexpr float kBonusGrowLead = 1.5f;
  static constexpr float kBonusCellTime = 1.3f;
  static constexpr float kSlideTime = 0.5f;

 private:
  engine::Routine BonusUnlockTileShow(int count);
  engine::Routine UnTileSequenceAnim(MergeMapTile* tile);
  int OpenCount() const;

  engine::Component& _owner;
  BoardGrid& _grid;
  int _scene;
  MergePlayState& _playState;
};

}  // namespace GameProject
