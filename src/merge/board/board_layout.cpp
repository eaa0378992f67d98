/*
 * Turns a cell count and a cell size into evenly spaced centres: Margin finds the border that is
 * left over, and the centres step inward from it by one cell plus one gap.
 */
#include "merge/board/board_layout.h"

#include "merge/state/merge_def.h"

namespace GameProject::BoardLayout {
namespace {

// The margin on each side: what the cells and gaps leave, truncated, then halved toward zero.
int Margin(float room, int count, float cell, float gap) {
  // Room 1000 with 4 cells of 200 and gaps of 10 leaves 170, so the margin is 85; 171 left would
  // also give 85.
  const int left = static_cast<int>(room - count * cell - gap * (count - 1));
  return left / 2;
}

}  // namespace

std::vector<float> ColumnCentres(float visibleWidth, int columns, float cellWidth) {
  const float gap = MergeDef::TileDis.x;
  const int a = Margin(visibleWidth, columns, cellWidth, gap);
  std::vector<float> xs;
  for (int c = 0; c < columns; ++c) xs.push_back(cellWidth / 2 + a + (cellWidth + gap) * c);
  return xs;
}

std::vector<float> RowCentres(int rows, float cellHeight) {
  const float gap = MergeDef::TileDis.y;
  const float height = MergeDef::MergeMapSize.y;
  const int b = Margin(height, rows, cellHeight, gap);
  std::vector<float> ys;
  for (int r = 0; r < rows; ++r)
    ys.push_back((height - b) - cellHeight / 2 - (cellHeight + gap) * r);
  return ys;
}

}  // namespace GameProject::BoardLayout
