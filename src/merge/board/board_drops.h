#pragma once
// What a drop does: send the item to work above the view line, offer it for deletion on the
// remove button, move it to an empty cell, swap it with an item of another level, merge two
// items of one level into the next, or put it back. Also the items being dragged (several
// fingers drag independently) and the same-level highlights of the current drag.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

class BoardGrid;

class BoardDrops {
 public:
  // What a drop asks of the board's other parts.
  struct Hooks {
    std::function<bool()> unlockTileByLogic;  // a cell opens with the new player level
    std::function<void()> randTimeChange;     // production follows the player level
  };
  // `SelectMerge` results.
  enum Result : int { kNothing = 0, kMoved = 1, kMerged = 2, kSwapped = 3 };

  BoardDrops(BoardGrid& grid, int scene, Hooks hooks)
      : _grid(grid), _scene(scene), _hooks(std::move(hooks)) {}

  void ItemOnBeginDrag(MergeBaseItem* item);
  void ItemEndDrag(MergeBaseItem* item, const engine::PointerEvent* pointer);
  void ShowSameItemIcon(GameDef::MergeItemType level, int column, int row);
  void HideSameItemIcon();
  void RomoveItem(MergeBaseItem* item);
  void CancelRomoveItem(MergeBaseItem* item);

  int SelectMerge(MergeBaseItem& item);
  MergeMapTile* GetTile(const MergeBaseItem& item) const;
  void MoveSeclectItem(MergeMapTile& target, MergeBaseItem& item);
  int MergeItem(MergeMapTile& target, MergeBaseItem& item);
  void Exchange(MergeMapTile& target, MergeBaseItem& item);
  void MergeDone(int level);
  bool IfDragToWork(MergeBaseItem& item, const engine::PointerEvent* pointer);
  bool IfRomoveItem(MergeBaseItem& item, const engine::PointerEvent* pointer);

  static std::string KeyOf(const MergeMapTile& tile);
  const std::map<std::string, engine::Ref<MergeBaseItem>>& DraggedItems() const {
    return curDragItem;
  }

  engine::Vec3 _removePos{0};

  static constexpr float kMinDropDistance = 75;  // shorter drags put the item back
  static constexpr float kRemoveRadius = 70;     // times the full-screen scale

 private:
  void PutBack(MergeBaseItem& item);
  void CancelAllDrags();

  BoardGrid& _grid;
  int _scene;
  Hooks _hooks;
  std::map<std::string, engine::Ref<MergeBaseItem>> curDragItem;
  std::vector<engine::Ref<engine::Node>> _ShowSameIcon;
  std::vector<engine::Ref<engine::Node>> _ShowStageIcon;
};

}  // namespace GameProject
