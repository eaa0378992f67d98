#pragma once
// The saved board as text: rows from the top joined by ",", the cells of a row from the left
// joined by "-", each cell its state and its level joined by "*". A 3-by-4 board with one idle
// level-2 item on logic index 2 reads
//   0*0-10*0-10*0-0*0,0*0-11*2-10*0-0*0,0*0-0*0-0*0-0*0
// Logic indices (the unlock order of the cells) are not stored: they come from the grid of the
// board's size.
#include <string>
#include <string_view>
#include <vector>

#include "merge/state/game_def.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

using LogicGrid = std::vector<std::vector<int>>;

// 3 rows by 4 columns, and 4 by 5: the big grid keeps the small one's order, with a new column
// at the left and a new row at the bottom.
const LogicGrid& SmallLogicGrid();
const LogicGrid& BigLogicGrid();

// One cell as read back.
struct MapDataKey {
  int logicIndex = -1;
  MergeItemState state = MergeItemState::TILE_LOCK;
  GameDef::MergeItemType itemType = static_cast<GameDef::MergeItemType>(0);
};

// One cell to be written: its state and the level of the item on it (ignored for locked and
// empty cells).
struct SavedCell {
  MergeItemState state = MergeItemState::TILE_LOCK;
  int level = 0;
};

using MapData = std::vector<std::vector<MapDataKey>>;

// The board of a new game: 3 rows of 4 cells, the first four in unlock order open and empty.
MapData DefaultMapData(const LogicGrid& grid);

// Reads a saved board. A state outside 10 to 20 reads as a locked cell keeping its level; an
// open cell's level outside 1 to 20 reads as 1. A board that does not fit the grid, or a cell
// that is not two numbers, is logged: the board takes the grid's shape, and each cell that could
// not be read is open and empty when its logic index is below `openCells`, else locked.
MapData ParseMapData(std::string_view text, const LogicGrid& grid, int openCells);

// A dragged item is written as idle; locked and empty cells as level 0.
std::string FormatMapData(const std::vector<std::vector<SavedCell>>& rows);
// The same for cells in row order, `columns` to a row.
std::string FormatMapData(const std::vector<SavedCell>& cells, int columns);

}  // namespace GameProject
