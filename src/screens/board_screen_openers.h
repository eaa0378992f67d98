#pragma once
// The screens the board opens, each handed its data right after it opens and before it starts:
// the level-up coins and level, the new worker level, the item to remove, the offline amount.
// The HUD installs them when it is created, before the board starts.
#include <memory>

#include "merge/board/board_services.h"

namespace GameProject {

std::unique_ptr<BoardScreens> MakeBoardScreenOpeners();

}  // namespace GameProject
