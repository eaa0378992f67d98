#pragma once
// The reward cards of a chest: drawn from the chest type and the board's output, then thinned
// so that no more worker cards remain than the board has empty cells. The draws run in a fixed
// order, each condition with a draw of its own, so a seeded generator gives the same chest.
#include <functional>
#include <vector>

#include "merge/state/merge_coin.h"

namespace GameProject {

// One reward card: 1 coins (`coins`), 2 a worker item (`num` is its level), 3 gems (`num`).
struct CarType {
  static constexpr int kCoins = 1;
  static constexpr int kRole = 2;
  static constexpr int kGems = 3;

  CarType(int type, double amount) : type(type), coins(amount) {}
  CarType(int type, float num) : type(type), num(num) {}

  int type = 0;
  float num = 0;
  MergeCoin coins;
};

// Where a chest's chance comes from: uniform integers from..to inclusive, and the levels the
// player state picks for worker cards.
struct ChestDraws {
  std::function<int(int from, int to)> Range;
  std::function<int()> RandItem;
  std::function<int()> RandItemByChest;
  std::function<int()> CanBuyItem;
};

// The cards of a chest of `type` (1 wooden to 4 diamond; any other has none), with `boardOutput`
// the board's summed output that the coin cards are a share of.
std::vector<CarType> DrawChestCards(int type, double boardOutput, const ChestDraws& draws);

// Drops worker cards beyond `freeCells`, each time the last one left, keeping the others' order.
void FilterRoleCard(std::vector<CarType>& cards, int freeCells);

}  // namespace GameProject
