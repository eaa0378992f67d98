/*
 * Does arithmetic on amounts held as a mantissa and a unit, and writes them as text. Sums and
 * differences first strip the unit from zeros, bring both operands to the larger unit, carry or
 * borrow one unit and round to three decimals. Comparisons are built on that subtraction, and
 * products go through Scaled, which carries as many units as needed. The order and precision of
 * the steps decide the last decimal, so changing either changes prices and balances.
 */
#include "merge/state/merge_coin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace GameProject {
namespace {

constexpr double kUnitStep = 1000.0;
constexpr float kUnitStepF = 1000.0f;
constexpr char16_t kFirstUnit = 65;  // 'A'

// A zero carries no unit, whatever unit it was computed in.
MergeCoin WithoutEmptyUnit(MergeCoin coin) {
  if (coin.CoinNum == 0.0f) coin = MergeCoin(0.0f, MergeCoin::kNoUnit);
  return coin;
}

int UnitGap(const MergeCoin& a, const MergeCoin& b) {
  return std::abs(static_cast<int>(a.CoinUnit) - static_cast<int>(b.CoinUnit));
}

MergeCoin Rounded(MergeCoin coin) {
  MergeCoin::GetAcc(coin);
  return WithoutEmptyUnit(coin);
}

MergeCoin FromFloat(float num) { return MergeCoin(static_cast<double>(num)); }

}  // namespace

std::string NumberText(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string text = buffer;
  // "%.7g" switches to an exponent from 10,000,000 up and below 0.0001. The second format then
  // writes a whole number: 12345678 in full, 0.00005 as "0".
  if (text.find_first_of("eE") != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    text = buffer;
  }
  return text;
}

namespace {

std::string DisplayUnit(char16_t unit) { return unit < kFirstUnit ? " " : UnitText(unit); }

// The carry of a product. `wide` is the same product in double precision, used only when the
// single-precision one overflowed, so that the carry always ends.
MergeCoin Scaled(float product, double wide, char16_t unit) {
  MergeCoin coin(product, unit);
  if (!std::isfinite(product)) {
    while (wide >= kUnitStep) {
      wide /= kUnitStep;
      ++coin.CoinUnit;
    }
    // The conversion to single precision can round a value just under 1,000 up to 1,000, which the
    // loop below still carries.
    coin.CoinNum = static_cast<float>(wide);
  }
  // 12.5A x 100 is 1250A and becomes 1.25B. Negative mantissas never enter this loop.
  while (coin.CoinNum >= kUnitStepF) {
    coin.CoinNum /= kUnitStepF;
    ++coin.CoinUnit;
  }
  return Rounded(coin);
}

MergeCoin Unscaled(const MergeCoin& a) {
  engine::LogWarning("A coin amount was multiplied by a factor that is not a number");
  return a;
}

}  // namespace

MergeCoin::MergeCoin(double num) {
  if (!std::isfinite(num)) {
    engine::LogWarning("A coin amount that is not a number was read as 0");
    return;
  }
  // 1,234,567 takes two steps to 1.234567 with unit 'B', and the rounding below makes it 1.235B.
  // Rounding comes after the carry, so 999,999.7 ends as 1000A and not 1B.
  while (num >= kUnitStep) {
    num /= kUnitStep;
    ++CoinUnit;
  }
  // Truncation toward zero of num x 1000 + 0.5, as a whole number, then to single precision.
  const float thousandths = static_cast<float>(std::trunc(num * kUnitStep + 0.5));
  CoinNum = thousandths / kUnitStepF;
}

float MergeCoin::GetPriceNum() const { return CoinUnit <= kNoUnit ? std::floor(CoinNum) : CoinNum; }

std::string MergeCoin::GetShowPrice() const {
  return NumberText(GetPriceNum()) + DisplayUnit(CoinUnit);
}

std::string MergeCoin::GetShowPriceByChest() const {
  const float n = GetPriceNum();
  std::string number;
  if (n < 10.0f) {
    // "0.#": one decimal at most, rounded half away from zero, left out when it is zero.
    const double tenths = std::round(static_cast<double>(n) * 10.0);
    char buffer[32];
    // Tested after rounding, so 9.96 becomes 100 tenths and prints "10", not "10.0".
    if (std::fmod(tenths, 10.0) == 0.0) {
      std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
    } else {
      std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    }
    number = buffer;
    // A small negative such as -0.04 rounds to negative zero, which printf writes with its sign.
    if (number == "-0") number = "0";
  } else {
    number = NumberText(std::floor(n));
  }
  return number + DisplayUnit(CoinUnit);
}

double MergeCoin::ToDouble() const {
  return static_cast<double>(CoinNum) *
         std::pow(kUnitStep, static_cast<int>(CoinUnit) - static_cast<int>(kNoUnit));
}

// Each step is stored in single precision. 2.3456 becomes 2345.6, then 2346.1, is cut to 2346 and
// ends as 2.346.
float MergeCoin::GetAcc(MergeCoin& tmpCoin) {
  const float scaled = tmpCoin.CoinNum * kUnitStepF;
  const float shifted = scaled + 0.5f;
  tmpCoin.CoinNum = std::trunc(shifted) / kUnitStepF;
  return tmpCoin.CoinNum;
}

MergeCoin operator+(const MergeCoin& a_in, const MergeCoin& b_in) {
  // Zeros lose their unit before the gap is measured. Otherwise 0B + 5 would have a gap of two
  // units and return 0B, losing the 5.
  const MergeCoin a = WithoutEmptyUnit(a_in);
  const MergeCoin b = WithoutEmptyUnit(b_in);
  // The operand with the larger unit is returned as it stands, without rounding: 5B + 900 is 5B.
  if (UnitGap(a, b) >= 2) return a.CoinUnit > b.CoinUnit ? a : b;
  MergeCoin sum;
  if (a.CoinUnit == b.CoinUnit) {
    sum = MergeCoin(a.CoinNum + b.CoinNum, a.CoinUnit);
  } else if (a.CoinUnit > b.CoinUnit) {
    sum = MergeCoin(a.CoinNum + b.CoinNum / kUnitStepF, a.CoinUnit);
  } else {
    sum = MergeCoin(b.CoinNum + a.CoinNum / kUnitStepF, b.CoinUnit);
  }
  // One carry is enough for normalised operands, whose sum stays near 2,000 at most: 600A + 700A
  // is 1300A, then 1.3B.
  if (sum.CoinNum >= kUnitStepF) {
    sum.CoinNum /= kUnitStepF;
    ++sum.CoinUnit;
  }
  return Rounded(sum);
}

MergeCoin operator-(const MergeCoin& a_in, const MergeCoin& b_in) {
  const MergeCoin a = WithoutEmptyUnit(a_in);
  const MergeCoin b = WithoutEmptyUnit(b_in);
  if (UnitGap(a, b) >= 2) {
    // When b has the larger unit the result is b negated, so 5 - 2B is -2B and the comparisons
    // still see the right sign.
    return a.CoinUnit > b.CoinUnit ? a : MergeCoin(-b.CoinNum, b.CoinUnit);
  }
  MergeCoin difference;
  if (a.CoinUnit == b.CoinUnit) {
    difference = MergeCoin(a.CoinNum - b.CoinNum, a.CoinUnit);
  } else if (a.CoinUnit > b.CoinUnit) {
    difference = MergeCoin(a.CoinNum - b.CoinNum / kUnitStepF, a.CoinUnit);
  } else {
    difference = MergeCoin(a.CoinNum / kUnitStepF - b.CoinNum, b.CoinUnit);
  }
  // Borrows one unit at most: 1.2A - 0.5A is 0.7A and becomes 700. An amount without a unit is not
  // scaled further, so 0.5 stays 0.5.
  if (difference.CoinUnit >= kFirstUnit && std::fabs(difference.CoinNum) < 1.0f) {
    difference.CoinNum *= kUnitStepF;
    --difference.CoinUnit;
  }
  return Rounded(difference);
}

MergeCoin operator+(const MergeCoin& a, float b) { return a + FromFloat(b); }
MergeCoin operator+(float a, const MergeCoin& b) { return FromFloat(a) + b; }
MergeCoin operator-(const MergeCoin& a, float b) { return a - FromFloat(b); }
MergeCoin operator-(float a, const MergeCoin& b) { return FromFloat(a) - b; }

// With a gap of two units or more the larger unit decides alone, so 1B > 900 holds. Equal amounts
// subtract to exactly 0, which >= and <= accept.
bool operator>(const MergeCoin& a, const MergeCoin& b) { return (a - b).CoinNum > 0.0f; }
bool operator>=(const MergeCoin& a, const MergeCoin& b) { return (a - b).CoinNum >= 0.0f; }
bool operator<(const MergeCoin& a, const MergeCoin& b) { return (a - b).CoinNum < 0.0f; }
bool operator<=(const MergeCoin& a, const MergeCoin& b) { return (a - b).CoinNum <= 0.0f; }
bool operator>(const MergeCoin& a, float b) { return a > FromFloat(b); }
bool operator>=(const MergeCoin& a, float b) { return a >= FromFloat(b); }
bool operator<(const MergeCoin& a, float b) { return a < FromFloat(b); }
bool operator<=(const MergeCoin& a, float b) { return a <= FromFloat(b); }
bool operator>(float a, const MergeCoin& b) { return FromFloat(a) > b; }
bool operator>=(float a, const MergeCoin& b) { return FromFloat(a) >= b; }
bool operator<(float a, const MergeCoin& b) { return FromFloat(a) < b; }
bool operator<=(float a, const MergeCoin& b) { return FromFloat(a) <= b; }

MergeCoin operator*(const MergeCoin& a, float k) {
  const double wide = static_cast<double>(a.CoinNum) * k;
  // Checked in double precision, so a product too large for a float alone still passes and is
  // carried by Scaled.
  if (!std::isfinite(wide)) return Unscaled(a);
  return Scaled(a.CoinNum * k, wide, a.CoinUnit);
}

MergeCoin operator*(const MergeCoin& a, double k) {
  const double wide = static_cast<double>(a.CoinNum) * k;
  if (!std::isfinite(wide)) return Unscaled(a);
  // The product is formed in double and rounded to single once, while the float overload
  // multiplies in single precision. The same factor can therefore differ in the last digit between
  // the two, and integer factors follow this path.
  return Scaled(static_cast<float>(wide), wide, a.CoinUnit);
}

MergeCoin operator*(float k, const MergeCoin& a) { return a * k; }
MergeCoin operator*(double k, const MergeCoin& a) { return a * k; }
MergeCoin operator*(const MergeCoin& a, int k) { return a * static_cast<double>(k); }
MergeCoin operator*(int k, const MergeCoin& a) { return a * static_cast<double>(k); }

// Encodes in one, two or three bytes, which covers any 16-bit code. Code 65 gives "A", the code
// after 'Z' gives "[", and 0x100 gives the bytes C4 80.
std::string UnitText(char16_t unit) {
  std::string text;
  const unsigned code = unit;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

}  // namespace GameProject
