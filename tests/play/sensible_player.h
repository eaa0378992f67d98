#pragma once
// A player for the whole-game tests who plays by touch as a sensible person would: answers what
// pops up with its own button (taking free videos and free chests), opens boxes, merges the
// lowest pair first, calls a worker back when it has a partner, buys the best worker the shop
// sells while there is room and money, else quick-buys, taps chests in the scene, takes the boost
// for a video, and sends lone workers to the mine. It pays no money. It reads the board from the
// game's own state; every move it makes is a touch through the real hit test.
#include <functional>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/math.h"
#include "merge/state/saved_board.h"

namespace play_support {

class SensiblePlayer {
 public:
  explicit SensiblePlayer(drive::Harness& game) : game_(game) {}

  // One decision and its touches, then a short pause; says what it did ("" for nothing).
  std::string Act();
  // Acts until `done` holds, for at most `seconds` of game time; true when it holds.
  bool PlayUntil(const std::function<bool()>& done, double seconds);

  // The board as the player sees it: one entry a cell, rows from the top, each from the left.
  struct Cell {
    engine::Vec2 position{0};
    GameProject::MergeItemState state = GameProject::MergeItemState::TILE_LOCK;
    int level = 0;
  };
  std::vector<Cell> Board() const;

  // Answers whatever popup is in front with its own button; false when none is shown.
  bool ClosePopup();

  // The number of touches made so far.
  int touches() const { return touches_; }

 private:
  bool TapFirst(const std::string& path);
  bool OpenABox(const std::vector<Cell>& board);
  bool MergeAPair(const std::vector<Cell>& board);
  bool CallBackAPartner(const std::vector<Cell>& board);
  bool QuickBuy(const std::vector<Cell>& board);
  bool SendToTheMine(const std::vector<Cell>& board);
  bool VisitTheShop(const std::vector<Cell>& board);
  bool BuyInTheShop();
  bool OpenAChest();
  bool TakeTheBoost();

  drive::Harness& game_;
  int touches_ = 0;
  // The wall clock from which each is tried again.
  double next_quick_buy_ = 0;
  double next_chest_look_ = 0;
  double next_boost_look_ = 0;
  double next_shop_look_ = 0;
  bool bought_in_shop_ = false;
};

}  // namespace play_support
