#pragma once
// The level of a box that the board spawns by itself, from the spawn maximum M and one draw r
// from 0 to 99: level 1 while M is 1; levels 1 to M weighted M down to 1 while M is at most 5;
// else levels M - 5 to M weighted 6 down to 1. The first level whose running share of the
// weights, in per cent, lies above r is taken.
#include "merge/state/game_def.h"

namespace GameProject {

GameDef::MergeItemType RandItemForDraw(int spawnMax, int draw);

}  // namespace GameProject
