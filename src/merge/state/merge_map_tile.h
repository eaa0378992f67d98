#pragma once
// One cell of the merge board and what it can hold. The board makes the cells; an item standing
// on a cell refers to it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace GameProject {

// What a cell holds now; stored as a byte in the saved board.
enum class MergeItemState : std::uint8_t {
  TILE_LOCK = 0,         // not yet unlocked
  NO_ITEM = 10,          // open and empty
  IDLE = 11,             // an item stands ready
  WORK = 12,             // the item is away at work in the mine
  DRAG = 13,             // the item is being dragged
  IDLE_SHOW = 14,        // a new or merged item plays its appear animation
  IDLE_SHOW_QUCIK = 15,  // a quick-bought item is appearing
  BOX_PRE_SHOP = 16,     // a bought item waits hidden until the shop closes
  BOX_SHOW_NORMAL = 17,  // a spawn box is falling onto the cell
  BOX_SHOW_SHOP = 18,    // a shop box is falling onto the cell
  BOX_IDLE = 19,         // a closed spawn box waits to be tapped
  BOX_IDLE_SHOP = 20,    // a closed shop box waits to be tapped
  NONE = 21,
};

// The board's phase; items are produced only in RUN.
enum class MergePlayState : std::uint8_t { NONE = 0, INIT = 1, RUN = 2, UNLOCK_TILE = 3 };

struct MergeMapTile {
  int MapIndex_x = 0;   // column, 0 at the left
  int MapIndex_y = 0;   // row, 0 at the top
  int LogicIndex = -1;  // unlock order; -1 outside the grid
  MergeItemState ItemState = MergeItemState::TILE_LOCK;
  engine::Vec3 Pos{0};                   // local position on the board
  engine::Ref<engine::Node> Item;        // the item standing on the cell, or none
  engine::Ref<engine::Node> ItemShadow;  // shown while the item is dragged or away at work
  engine::Ref<engine::Node> TileBg;      // the background, with the level badge child "lvbg"
  engine::Ref<engine::Node> ItemLv;      // the level badge
};

}  // namespace GameProject
