#pragma once
// Coins: a single-precision mantissa and a unit, each unit a factor of 1,000 above the one before
// (code 64 is no unit, 'A' thousands, 'B' millions, and on past 'Z'). 12,500 coins are 12.5A.
//
// Every operator copies its operands and returns a new value; the rounding to three decimals,
// the single-precision steps and the dropping of an operand more than one unit smaller are part
// of the rules, so balances and prices come out the same on every device. A zero has no unit:
// a zero operand or result is taken as plain 0, so that an emptied balance is not "0 millions",
// enough for any small price and deaf to small earnings.
#include <cstdint>
#include <string>

namespace GameProject {

class MergeCoin {
 public:
  static constexpr char16_t kNoUnit = 64;

  MergeCoin() = default;
  // Normalised: mantissa below 1,000 (or exactly 1,000 after rounding), rounded to three
  // decimals. Negative amounts keep no unit. A value that is not finite is logged and read as 0.
  explicit MergeCoin(double num);
  // Stored as given, for values read back from the save.
  MergeCoin(float num, char16_t unit) : CoinNum(num), CoinUnit(unit) {}

  // The mantissa; floored when there is no unit, so a plain amount never shows a fraction.
  float GetPriceNum() const;
  char16_t GetPriceUnit() const { return CoinUnit; }
  // "12.5A", "512 ": the number in its shortest form (at most seven digits) and the unit letter,
  // or a blank without one.
  std::string GetShowPrice() const;
  // The short form of the chest cards: one decimal below 10, else the whole number: "2.5A", "12A".
  std::string GetShowPriceByChest() const;
  // The amount as a double (for output figures and tests); exact for what the type holds.
  double ToDouble() const;

  // Rounds the mantissa of `tmpCoin` to three decimals in place and returns it.
  static float GetAcc(MergeCoin& tmpCoin);

  float CoinNum = 0;
  char16_t CoinUnit = kNoUnit;
};

MergeCoin operator+(const MergeCoin& a, const MergeCoin& b);
MergeCoin operator+(const MergeCoin& a, float b);
MergeCoin operator+(float a, const MergeCoin& b);
MergeCoin operator-(const MergeCoin& a, const MergeCoin& b);
MergeCoin operator-(const MergeCoin& a, float b);
MergeCoin operator-(float a, const MergeCoin& b);

// By the sign of the mantissa of a - b.
bool operator>(const MergeCoin& a, const MergeCoin& b);
bool operator>=(const MergeCoin& a, const MergeCoin& b);
bool operator<(const MergeCoin& a, const MergeCoin& b);
bool operator<=(const MergeCoin& a, const MergeCoin& b);
bool operator>(const MergeCoin& a, float b);
bool operator>=(const MergeCoin& a, float b);
bool operator<(const MergeCoin& a, float b);
bool operator<=(const MergeCoin& a, float b);
bool operator>(float a, const MergeCoin& b);
bool operator>=(float a, const MergeCoin& b);
bool operator<(float a, const MergeCoin& b);
bool operator<=(float a, const MergeCoin& b);

// Scales up by units while the mantissa is 1,000 or more, never down: 1.5A x 0.5 is 0.75A. A
// factor that is not finite is logged and leaves the value as it was.
MergeCoin operator*(const MergeCoin& a, float k);
MergeCoin operator*(float k, const MergeCoin& a);
MergeCoin operator*(const MergeCoin& a, double k);
MergeCoin operator*(double k, const MergeCoin& a);
MergeCoin operator*(const MergeCoin& a, int k);
MergeCoin operator*(int k, const MergeCoin& a);

// The unit as it is written after the number and in the saved price book: UTF-8 of its code.
std::string UnitText(char16_t unit);
// A float in its shortest general decimal form of at most seven digits, without an exponent:
// the number of GetShowPrice and of the saved prices.
std::string NumberText(float value);

}  // namespace GameProject
