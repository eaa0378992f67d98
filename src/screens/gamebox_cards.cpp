/*
 * Each chest type has its own recipe function, which asks a Dealer for cards one after another,
 * and DrawChestCards picks the recipe and scales the output first. The Dealer forwards the random
 * draws and appends to the list, so the order of lines in a recipe fixes both the use of the
 * generator and the order of the cards. FilterRoleCard is a separate pass that edits a finished
 * list in place.
 */
#include "screens/gamebox_cards.h"

#include <algorithm>

namespace GameProject {
namespace {

// A chest's coin cards are this many times the board's output, shared out by the draws.
constexpr double kOutputShare = 15;
// The diamond chest's three gem cards always give at least this many gems.
constexpr int kLeastDiamondGems = 5;

class Dealer {
 public:
  Dealer(double output, const ChestDraws& draws, std::vector<CarType>& cards)
      : output_(output), draws_(draws), cards_(cards) {}

  int Range(int from, int to) const { return draws_.Range(from, to); }
  // A draw from 0 to 1 equals 1.
  bool Half() const { return Range(0, 1) == 1; }
  // A draw from 0 to 9 is below k.
  bool Tenths(int k) const { return Range(0, 9) < k; }

  void Coins(int from, int to, double divisor) {
    cards_.emplace_back(CarType::kCoins, output_ * Range(from, to) / divisor);
  }
  // The cast selects CarType's float constructor, which fills num; a double would select the coin
  // one.
  void Role(int level) { cards_.emplace_back(CarType::kRole, static_cast<float>(level)); }
  void Gems(int count) { cards_.emplace_back(CarType::kGems, static_cast<float>(count)); }

  const ChestDraws& draws() const { return draws_; }

 private:
  double output_;
  const ChestDraws& draws_;
  std::vector<CarType>& cards_;
};

void Wooden(Dealer& d) {
  d.Coins(15, 30, 100);
  d.Coins(15, 30, 100);
  if (d.Half()) d.Coins(15, 30, 100);
  if (d.Tenths(3)) d.Role(d.draws().RandItem());
  if (d.Tenths(3)) d.Gems(d.Range(1, 3));
}

void Silver(Dealer& d) {
  d.Coins(5, 10, 10);
  d.Role(d.draws().RandItem());
  d.Gems(d.Range(1, 3));
  if (d.Half()) d.Coins(5, 10, 10);
  if (d.Half()) d.Role(d.draws().RandItem());
  if (d.Tenths(3)) d.Gems(d.Range(2, 5));
}

// Gives four to eight cards. With shopTop 5 the second worker is level 4 and the one-in-ten extra
// is level 6; with shopTop 1 the second worker stays at level 1.
void Gold(Dealer& d) {
  d.Coins(10, 20, 20);
  d.Role(d.draws().RandItemByChest());
  d.Gems(d.Range(1, 5));
  const int shopTop = d.draws().CanBuyItem();
  d.Role(shopTop - 1 > 1 ? shopTop - 1 : 1);
  if (d.Half()) d.Coins(10, 15, 15);
  if (d.Tenths(4)) d.Coins(10, 15, 15);
  if (d.Tenths(1)) d.Role(shopTop + 1);
  if (d.Tenths(3)) d.Gems(d.Range(1, 5));
}

void Diamond(Dealer& d) {
  const int b = d.Range(1, 5);
  const int c = d.Range(1, 5);
  const int e = d.Range(1, 5);
  d.Gems(b);
  d.Gems(c);
  // Draws of 1, 1 and 2 sum to 4, so the last card becomes 3 and the total 5.
  d.Gems(b + c + e < kLeastDiamondGems ? kLeastDiamondGems - b - c : e);
}

}  // namespace

std::vector<CarType> DrawChestCards(int type, double boardOutput, const ChestDraws& draws) {
  std::vector<CarType> cards;
  Dealer dealer(boardOutput * kOutputShare, draws, cards);
  switch (type) {
    case 1:
      Wooden(dealer);
      break;
    case 2:
      Silver(dealer);
      break;
    case 3:
      Gold(dealer);
      break;
    case 4:
      Diamond(dealer);
      break;
    default:
      break;
  }
  return cards;
}

void FilterRoleCard(std::vector<CarType>& cards, int freeCells) {
  int roles = static_cast<int>(std::count_if(
      cards.begin(), cards.end(), [](const CarType& c) { return c.type == CarType::kRole; }));
  // A negative cell count acts as 0, so the loop ends once no worker card is left.
  while (roles > std::max(freeCells, 0)) {
    auto last = std::find_if(cards.rbegin(), cards.rend(),
                             [](const CarType& c) { return c.type == CarType::kRole; });
    // A reverse iterator's base() lies one element further on, hence the step before converting.
    cards.erase(std::next(last).base());
    --roles;
  }
}

}  // namespace GameProject
