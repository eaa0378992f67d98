#pragma once
// Where the cells stand, in reference units local to the board root: origin at the lower left of
// the board area, y upwards. The board is centred in the visible width and in the board area's
// height; the margins are whole units, the centres need not be.
#include <vector>

#include "engine/core/math.h"

namespace GameProject::BoardLayout {

// Column centres, column 0 at the left.
std::vector<float> ColumnCentres(float visibleWidth, int columns, float cellWidth);
// Row centres, row 0 at the top.
std::vector<float> RowCentres(int rows, float cellHeight);

}  // namespace GameProject::BoardLayout
