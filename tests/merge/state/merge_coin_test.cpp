/*
 * Checks amounts held as a number and a unit letter, where each letter is worth a thousand of the
 * one before. Finished values are put in tables and compared in a loop, and SCOPED_TRACE names the
 * failing row. The tests go from building and arithmetic through comparison and the emptied
 * balance to displayed text and input that is not a number. They share small helpers and no state.
 */
#include "merge/state/merge_coin.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_guard.h"

namespace GameProject {
namespace {

// Code 64 sits directly below 'A' (65), so a carry out of a plain amount is the same step of one
// as a carry from A to B.
constexpr char16_t kPlain = 64;
constexpr char16_t A = u'A';
constexpr char16_t B = u'B';

MergeCoin Coin(float num, char16_t unit = kPlain) { return MergeCoin(num, unit); }

void ExpectCoin(const MergeCoin& coin, float num, char16_t unit) {
  EXPECT_EQ(coin.CoinNum, num);
  EXPECT_EQ(static_cast<int>(coin.CoinUnit), static_cast<int>(unit));
}

struct Made {
  const char* name;
  MergeCoin coin;
  float num;
  char16_t unit;
};

TEST(MergeCoin, AmountsAreKeptAsAMantissaBelowAThousandAndAUnit) {
  // Amounts keep thousandths of their unit. 999A + 5 is 999 + 0.005, so the 5 stays; 5 beside 3B
  // is 0.000005 and is rounded away. 1A - 999 is 1 - 0.999 = 0.001A, which turns back into 1
  // plain.
  const Made cases[] = {
      {"rounding after the division needs no second carry", MergeCoin(999.9996), 1000, kPlain},
      {"the same one unit up", MergeCoin(999999.6), 1000, A},
      {"millions", MergeCoin(1234567.0), 1.235f, B},
      {"thousands", MergeCoin(12500.0), 12.5f, A},
      {"zero", MergeCoin(0.0), 0, kPlain},
      {"negative amounts keep no unit", MergeCoin(-2500.0), -2499.999f, kPlain},
      {"999A + 1A carries once", Coin(999, A) + Coin(1, A), 1, B},
      {"999A + 5 keeps the thousandths", Coin(999, A) + Coin(5), 999.005f, A},
      {"1A + 5B", Coin(1, A) + Coin(5, B), 5.001f, B},
      {"a plain 5 is dropped beside billions", Coin(5) + Coin(3, B), 3, B},
      {"and the other way round", Coin(3, B) + 5.0f, 3, B},
      {"2A - 1.5A borrows", Coin(2, A) - Coin(1.5f, A), 500, kPlain},
      {"1.5A - 2A borrows and rounds toward zero", Coin(1.5f, A) - Coin(2, A), -499.999f, kPlain},
      {"1B - 1 is unchanged", Coin(1, B) - 1.0f, 1, B},
      {"1 - 1B", 1.0f - Coin(1, B), -1, B},
      {"1A - 999 borrows from a thousandth", Coin(1, A) - Coin(999), 1, kPlain},
      {"0.5A x 2", Coin(0.5f, A) * 2.0f, 1, A},
      {"999A x 2", Coin(999, A) * 2.0f, 1.998f, B},
      {"1.5A x 0.5 never scales down", Coin(1.5f, A) * 0.5, 0.75f, A},
      {"a unit past Z goes on", Coin(999, u'Z') * 2.0f, 1.998f, u'['},
  };
  for (const Made& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCoin(c.coin, c.num, c.unit);
  }
}

TEST(MergeCoin, ComparesByTheSignOfTheDifference) {
  const MergeCoin samples[] = {Coin(0), Coin(7), Coin(512.9f), Coin(2, A), Coin(3, B)};
  for (const MergeCoin& a : samples) {
    SCOPED_TRACE(a.GetShowPrice());
    EXPECT_TRUE(a >= a);
    EXPECT_TRUE(a <= a);
    EXPECT_FALSE(a > a);
    EXPECT_FALSE(a < a);
  }
  EXPECT_TRUE(Coin(1.5f, A) < Coin(2, A));
  EXPECT_TRUE(Coin(1, B) > 999999.0f);
  EXPECT_TRUE(5.0f < Coin(3, B));
  EXPECT_FALSE(Coin(2, A) < 1999.0f);
}

// Spending a whole balance of millions leaves nothing, not "0 millions": the next small price
// is out of reach and the next small earning counts.
TEST(MergeCoin, AnEmptiedBalanceHasNoUnit) {
  for (char16_t unit : {A, B, u'C', u'K'}) {
    SCOPED_TRACE(static_cast<int>(unit));
    const MergeCoin balance = Coin(5, unit) - Coin(5, unit);
    ExpectCoin(balance, 0, kPlain);
    EXPECT_FALSE(balance >= 30.0f);
    EXPECT_TRUE(balance < Coin(30));
    // With the unit kept, 30 beside a zero in K would fall far below a thousandth and vanish, as
    // the plain 5 does beside 3B.
    ExpectCoin(balance + 30.0f, 30, kPlain);
    // A zero still carrying a unit, as an older save may hold, behaves the same.
    EXPECT_FALSE(Coin(0, unit) >= 30.0f);
    ExpectCoin(Coin(0, unit) + 30.0f, 30, kPlain);
    ExpectCoin(Coin(0, unit) * 3.0f, 0, kPlain);
  }
}

TEST(MergeCoin, ShowsTheMantissaAndTheUnitLetter) {
  struct Shown {
    MergeCoin coin;
    std::string price;
    std::string chest;
  };
  // The chest text rounds to one decimal for small numbers (2.46 gives 2.5) and shows none for
  // 12.5 or 999.005. A plain amount drops its fraction and ends in a space in place of the letter.
  const Shown cases[] = {
      {Coin(12.5f, A), "12.5A", "12A"},
      {Coin(1.235f, B), "1.235B", "1.2B"},
      {Coin(2.46f, A), "2.46A", "2.5A"},
      {Coin(2, A), "2A", "2A"},
      {Coin(512.9f), "512 ", "512 "},
      {Coin(7), "7 ", "7 "},
      {Coin(0), "0 ", "0 "},
      {MergeCoin(999.9996), "1000 ", "1000 "},
      {Coin(0.75f, A), "0.75A", "0.8A"},
      {Coin(999.005f, A), "999.005A", "999A"},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(c.coin.GetShowPrice(), c.price);
    EXPECT_EQ(c.coin.GetShowPriceByChest(), c.chest);
  }
  EXPECT_FLOAT_EQ(Coin(12.9f).GetPriceNum(), 12);
  EXPECT_FLOAT_EQ(Coin(12.9f, A).GetPriceNum(), 12.9f);
}

TEST(MergeCoin, ValuesThatAreNotNumbersDoNotHang) {
  testing_support::LogGuard log;
  // Infinity divided by 1000 is still infinity, so a loop that divides until the number is below
  // 1000 would never end.
  ExpectCoin(MergeCoin(std::numeric_limits<double>::infinity()), 0, kPlain);
  ExpectCoin(MergeCoin(std::numeric_limits<double>::quiet_NaN()), 0, kPlain);
  ExpectCoin(Coin(2, A) * std::numeric_limits<float>::infinity(), 2, A);
  // A product too large for single precision still carries into units.
  const MergeCoin huge = Coin(999, A) * 1.0e38f;
  // 999 x 1e38 is 9.99e40, beyond the float limit of about 3.4e38. Dividing by 1000 thirteen times
  // gives 99.9, so the unit lands 13 letters above A.
  EXPECT_GT(static_cast<int>(huge.CoinUnit), static_cast<int>(A) + 12);
  EXPECT_LT(huge.CoinNum, 1000.0f);
}

}  // namespace
}  // namespace GameProject
