#pragma once
// A player for the whole-game tests who plays by touch as a sensible person would: answers what
// pops up with its own button (taking free videos and free chests), opens boxes, merges the
// lowest pair first, calls a worker back when it has a partner, buys the best workers the shop
// sells while there is room and money (a few a visit), else quick-buys, taps chests in the scene,
// takes the boost for a video, and sends lone workers to the mine. When the board is full and
// nothing pairs it drags its lowest lone worker to the bin, and it keeps the last free cell for a
// box unless what it would buy there has a partner. Its gems go on the extra cells
// first, then on the cheapest bonus step it can afford, and on gold chests only when they leave the
// next step affordable. It pays no money. It reads the board from the game's own state; every move
// it makes is a touch through the real hit test.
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

  // Off: the player keeps its gems from bonuses, to compare the game without them.
  bool buy_bonuses = true;

  // A bonus step the player bought: when, which, for how many gems, and the coins a second of
  // the workers at work without the boost just before and after it.
  struct BonusBought {
    double clock = 0;
    int kind = 0;
    int level = 0;
    int gems = 0;
    double workingBefore = 0, workingAfter = 0;
    double boardOutput = 0;  // every item's output without bonuses, the base of chest coins
    int curBefore = 0, curAfter = 0;  // the bonus's value before and after
  };
  const std::vector<BonusBought>& bonuses_bought() const { return bonuses_bought_; }
  int gold_chests_bought() const { return gold_chests_bought_; }
  // Workers the player threw away in the bin, and drops on the bin that asked nothing.
  int workers_thrown_away() const { return workers_thrown_away_; }
  int bin_refusals() const { return bin_refusals_; }
  // The wooden, silver and diamond chests the player opened (the gold ones above).
  int wooden_chests() const { return wooden_chests_; }
  int silver_chests() const { return silver_chests_; }
  int diamond_chests() const { return diamond_chests_; }

  // The longest stretch of game time in which the player found nothing to do (popups answered
  // do not count as something to do); `NoteBusy` marks a moment of doing something else.
  double longest_idle() const { return longest_idle_; }
  void NoteBusy();

 private:
  bool TapFirst(const std::string& path);
  // Whether the ads stand-in has a video to show.
  static bool VideoReady();
  bool OpenABox(const std::vector<Cell>& board);
  bool MergeAPair(const std::vector<Cell>& board);
  bool CallBackAPartner(const std::vector<Cell>& board);
  bool QuickBuy(const std::vector<Cell>& board);
  bool SendToTheMine(const std::vector<Cell>& board);
  bool ThrowAwayALoneWorker(const std::vector<Cell>& board);
  bool VisitTheShop(const std::vector<Cell>& board);
  bool BuyInTheShop();
  bool OpenAChest();
  bool TakeTheBoost();
  // The bonus the player wants next and can afford now; 0 for none.
  int WantedBonus() const;
  // The gems of the step the player saves for; -1 when every bonus is at its top.
  int NextBonusPrice() const;
  bool BuyABonus(int kind);
  bool AnswerTheChest();

  drive::Harness& game_;
  int touches_ = 0;
  // The wall clock from which each is tried again.
  double next_quick_buy_ = 0;
  double next_chest_look_ = 0;
  double next_boost_look_ = 0;
  double next_shop_look_ = 0;
  int bought_in_shop_ = 0;  // workers bought in this visit
  double shop_opened_ = 0;
  std::vector<BonusBought> bonuses_bought_;
  int gold_chests_bought_ = 0;
  int wooden_chests_ = 0;
  int silver_chests_ = 0;
  int diamond_chests_ = 0;
  bool chest_counted_ = false;  // the chest in front is counted
  int workers_thrown_away_ = 0;
  bool throwing_away_ = false;  // the bin's question is the player's own
  double bin_dropped_ = 0;
  double next_bin_try_ = 0;
  int bin_refusals_ = 0;
  double last_busy_ = -1;
  double longest_idle_ = 0;
};

}  // namespace play_support
