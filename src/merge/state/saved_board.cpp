/*
 * Reads and writes the saved board, and builds the default one. The grid decides the shape and
 * gives each cell its logic index, and the text supplies only states and levels, so damaged text
 * still yields a full board. DefaultCell fills in wherever no cell can be read; both FormatMapData
 * overloads end in the one that takes rows.
 */
#include "merge/state/saved_board.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "merge/state/merge_def.h"
#include "merge/state/text_fields.h"

namespace GameProject {
namespace {

// States in this range are read back as they are; ParseMapData turns a state outside it into a
// locked cell.
constexpr int kLowestOpenState = 10;
constexpr int kHighestOpenState = 20;

// A negative index, as DefaultMapData passes for a position outside the grid, gives a locked cell.
MapDataKey DefaultCell(int logicIndex, int openCells) {
  MapDataKey cell;
  cell.logicIndex = logicIndex;
  if (logicIndex >= 0 && logicIndex < openCells) {
    cell.state = MergeItemState::NO_ITEM;
    cell.itemType = static_cast<GameDef::MergeItemType>(0);
  } else {
    cell.state = MergeItemState::TILE_LOCK;
    cell.itemType = GameDef::LV_END;
  }
  return cell;
}

// The outputs count only when this returns true: a good first field may already have changed
// `state` before the second one fails.
bool ReadCell(std::string_view text, int& state, int& level) {
  const std::vector<std::string_view> fields = SplitText(text, '*');
  return fields.size() == 2 && engine::ParseInt(fields[0], state) &&
         engine::ParseInt(fields[1], level);
}

}  // namespace

// Each entry is the logic index of the cell at that row and column. With four open cells, indices
// 0 to 3 are the middle two columns of the top two rows.
const LogicGrid& SmallLogicGrid() {
  static const LogicGrid grid = {{8, 0, 1, 9}, {6, 2, 3, 7}, {10, 4, 5, 11}};
  return grid;
}

const LogicGrid& BigLogicGrid() {
  static const LogicGrid grid = {
      {12, 8, 0, 1, 9}, {13, 6, 2, 3, 7}, {14, 10, 4, 5, 11}, {18, 16, 15, 17, 19}};
  return grid;
}

MapData DefaultMapData(const LogicGrid& grid) {
  MapData rows;
  for (int i = 0; i < MergeDef::MinMapRow; ++i) {
    std::vector<MapDataKey>& row = rows.emplace_back();
    for (int j = 0; j < MergeDef::MinMapCol; ++j) {
      const int logic = i < static_cast<int>(grid.size()) && j < static_cast<int>(grid[i].size())
                            ? grid[i][j]
                            : -1;
      row.push_back(DefaultCell(logic, MergeDef::MinTileCount));
    }
  }
  return rows;
}

// The loops follow the grid, not the text: rows or cells beyond the grid are ignored, and missing
// ones get defaults. Both cases set `misshapen`, which only leads to the warning.
MapData ParseMapData(std::string_view text, const LogicGrid& grid, int openCells) {
  const std::vector<std::string_view> rowTexts = SplitText(text, ',');
  bool misshapen = rowTexts.size() != grid.size();
  int unreadable = 0;
  MapData rows;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    std::vector<MapDataKey>& row = rows.emplace_back();
    const std::vector<std::string_view> cells =
        i < rowTexts.size() ? SplitText(rowTexts[i], '-') : std::vector<std::string_view>{};
    if (cells.size() != grid[i].size()) misshapen = true;
    for (std::size_t j = 0; j < grid[i].size(); ++j) {
      const int logic = grid[i][j];
      int state = 0;
      int level = 0;
      if (j >= cells.size() || !ReadCell(cells[j], state, level)) {
        // Counts only cells that are in the text but cannot be read; absent ones are already
        // covered by `misshapen`.
        if (j < cells.size()) ++unreadable;
        row.push_back(DefaultCell(logic, openCells));
        continue;
      }
      MapDataKey cell;
      cell.logicIndex = logic;
      if (state < kLowestOpenState || state > kHighestOpenState) {
        cell.state = MergeItemState::TILE_LOCK;
      } else {
        cell.state = static_cast<MergeItemState>(state);
        // Applies to open cells only. "11*25" becomes state 11 with level 1, while "5*3" becomes a
        // locked cell that keeps level 3. An empty cell saved as "10*0" also gets level 1, so the
        // state, not the level, tells whether a cell is empty.
        if (!GameDef::IsItemLevel(level)) level = GameDef::LV_1;
      }
      cell.itemType = static_cast<GameDef::MergeItemType>(level);
      row.push_back(cell);
    }
  }
  if (misshapen || unreadable > 0) {
    engine::LogWarning("The saved board \"" + std::string(text) + "\" does not fit the board (" +
                       std::to_string(unreadable) +
                       " cells unreadable); what could be read is kept");
  }
  return rows;
}

std::string FormatMapData(const std::vector<std::vector<SavedCell>>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += ',';
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      if (j > 0) text += '-';
      MergeItemState state = rows[i][j].state;
      // Changes only the local copy, so the caller's cell stays in its dragged state.
      if (state == MergeItemState::DRAG) state = MergeItemState::IDLE;
      const bool empty = state == MergeItemState::TILE_LOCK || state == MergeItemState::NO_ITEM;
      text += std::to_string(static_cast<int>(state));
      text += '*';
      text += std::to_string(empty ? 0 : rows[i][j].level);
    }
  }
  return text;
}

std::string FormatMapData(const std::vector<SavedCell>& cells, int columns) {
  std::vector<std::vector<SavedCell>> rows;
  // A width of at least 1 keeps the loop below moving forward even when `columns` is 0 or
  // negative.
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  for (std::size_t i = 0; i < cells.size(); i += width) {
    // The last row may be shorter: 10 cells at 4 columns give rows of 4, 4 and 2.
    rows.emplace_back(
        cells.begin() + static_cast<std::ptrdiff_t>(i),
        cells.begin() + static_cast<std::ptrdiff_t>(std::min(i + width, cells.size())));
  }
  return FormatMapData(rows);
}

}  // namespace GameProject
