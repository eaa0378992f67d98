#pragma once
// How items reach the board: two timers drop closed boxes on random empty cells while the board
// runs, a shop or chest item waits as a hidden box until that screen closes, quick buy places a
// level-1 item that stands at once, and the tutorial places a box of its choice.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

class BoardGrid;

class ItemProduction {
 public:
  ItemProduction(engine::Component& owner, BoardGrid& grid, int scene)
      : _owner(owner), _grid(grid), _scene(scene) {}

  // The intervals of both timers from the player level and the spawn-rate bonus.
  void MsgRandTimeChange();
  // The frame's production, seconds of this frame.
  void RandItemInGame(float dt);
  MergeMapTile* RandTileIndex() const;
  MergeMapTile* FirstEmptyTile() const;
  void AddNewItem(MergeMapTile& tile, GameDef::MergeItemType level, MergeItemState state);
  void NewItemInMap(GameDef::MergeItemType level, MergeItemState state);
  void AddNewItemByShop(GameDef::MergeItemType level);
  void MsgShowItemOnShopBack();
  void MsgQuickBuyItem();

  float _randItemTime = 0;
  float _randItemTime2 = 0;
  float _randItemTargetTime = 60;
  float _randItemTargetTime2 = 0;

  static constexpr float kFallSpacing = 0.05f;

 private:
  engine::Routine StartFallShowItem();
  float LevelOneInterval() const;

  engine::Component& _owner;
  BoardGrid& _grid;
  int _scene;
  std::vector<MergeMapTile*> _preToSHowItwem;
};

}  // namespace GameProject
