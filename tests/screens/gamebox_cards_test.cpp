/*
 * Feeds DrawChestCards a fixed list of random numbers and compares the cards it deals with short
 * texts. Script turns its fields into the callbacks of ChestDraws, and Describe turns the cards
 * into strings a table can hold. A chest passes when its cards match and the list is used up
 * exactly, so the order and number of draws are checked too. The second test gives FilterRoleCard
 * hand-made cards.
 */
#include "screens/gamebox_cards.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace screens_test {
namespace {

using GameProject::CarType;
using GameProject::ChestDraws;

// Draws that come from a script, in order; a draw outside its range fails the test.
struct Script {
  std::deque<int> values;
  int canBuy = 5;
  int randItem = 2;
  int byChest = 3;

  // The callbacks keep a pointer to this Script, so it has to outlive the ChestDraws it returns.
  ChestDraws Draws() {
    return {
        .Range =
            [this](int from, int to) {
              EXPECT_FALSE(values.empty()) << "more draws than scripted";
              // An empty list answers with the lower bound, so the chest can still finish after
              // the failure is recorded.
              const int v = values.empty() ? from : values.front();
              if (!values.empty()) values.pop_front();
              EXPECT_GE(v, from);
              EXPECT_LE(v, to);
              return v;
            },
        .RandItem = [this] { return randItem; },
        .RandItemByChest = [this] { return byChest; },
        .CanBuyItem = [this] { return canBuy; },
    };
  }
};

// "c<coins>", "w<level>", "g<gems>" for each card.
std::vector<std::string> Describe(const std::vector<CarType>& cards) {
  std::vector<std::string> out;
  for (const CarType& c : cards) {
    // The shown price brings its own ending: 225 coins read c225 with a blank after it, and 1,500
    // read c1.5A.
    if (c.type == CarType::kCoins) out.push_back("c" + c.coins.GetShowPrice());
    if (c.type == CarType::kRole) out.push_back("w" + std::to_string(static_cast<int>(c.num)));
    if (c.type == CarType::kGems) out.push_back("g" + std::to_string(static_cast<int>(c.num)));
  }
  return out;
}

// In the least wooden chest the draws 15 and 30 act as percentages of 1,500 coins, giving 225 and
// 450. Workers come from the fixed answers instead: w2 is randItem, w3 is byChest, and gold's w4
// is canBuy 5 less 1. Diamond draws of 1 and 1 leave 3 of 5 gems for the last card.
TEST(ChestCards, EachChestDrawsInItsOwnOrder) {
  struct Case {
    const char* name;
    int type;
    double output;
    std::vector<int> draws;
    int canBuy;
    std::vector<std::string> cards;
  };
  // With an output of 100 a chest shares out 1,500 coins.
  const Case cases[] = {
      {"wooden, the least", 1, 100, {15, 30, 0, 5, 5}, 5, {"c225 ", "c450 "}},
      {"wooden, the most",
       1,
       100,
       {20, 20, 1, 30, 2, 1, 3},
       5,
       {"c300 ", "c300 ", "c450 ", "w2", "g3"}},
      {"silver, the least", 2, 100, {5, 1, 0, 0, 9}, 5, {"c750 ", "w2", "g1"}},
      {"gold: its fixed worker is one below the shop's top",
       3,
       100,
       {10, 5, 0, 9, 9, 9},
       5,
       {"c750 ", "w3", "g5", "w4"}},
      {"gold: at a shop top of 2 that worker is level 1, and the rare one has no cap",
       3,
       100,
       {20, 1, 1, 15, 0, 10, 0, 0, 4},
       2,
       {"c1.5A", "w3", "g1", "w1", "c1.5A", "c1A", "w3", "g4"}},
      {"diamond tops three ones up to 5 gems", 4, 100, {1, 1, 1}, 5, {"g1", "g1", "g3"}},
      {"diamond keeps 2, 2, 2", 4, 100, {2, 2, 2}, 5, {"g2", "g2", "g2"}},
      {"no output gives coin cards of nothing", 1, 0, {30, 30, 0, 9, 9}, 5, {"c0 ", "c0 "}},
      {"another type has no cards", 7, 100, {}, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script script{.values = {c.draws.begin(), c.draws.end()}, .canBuy = c.canBuy};
    EXPECT_EQ(Describe(GameProject::DrawChestCards(c.type, c.output, script.Draws())), c.cards);
    EXPECT_TRUE(script.values.empty()) << "fewer draws than scripted";
  }
}

TEST(ChestCards, WorkersBeyondTheFreeCellsAreDroppedFromTheEnd) {
  const auto cards = [] {
    return std::vector<CarType>{{CarType::kRole, 4.0f},
                                {CarType::kCoins, 10.0},
                                {CarType::kRole, 7.0f},
                                {CarType::kGems, 2.0f},
                                {CarType::kRole, 9.0f}};
  };
  struct Case {
    int free;
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{3, {"w4", "c10 ", "w7", "g2", "w9"}}, Case{1, {"w4", "c10 ", "g2"}},
                        Case{0, {"c10 ", "g2"}}}) {
    SCOPED_TRACE(c.free);
    std::vector<CarType> drawn = cards();
    // With one free cell w4 stays while w7 and w9 go; coins and gems take no cell and keep their
    // order.
    GameProject::FilterRoleCard(drawn, c.free);
    EXPECT_EQ(Describe(drawn), c.left);
  }
}

}  // namespace
}  // namespace screens_test
