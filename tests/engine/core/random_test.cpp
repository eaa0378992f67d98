/*
 * Checks the seeded generator by statistics over the first draws of neighbouring seeds, and by
 * plain tests of repeatability and range bounds. The statistical tests seed again before each
 * draw, so they judge how a seed becomes a first value, not how a long sequence behaves. The seeds
 * are fixed, so a run gives the same verdict each time.
 */
#include "engine/core/random.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Where the game's seeds come from: whole seconds of the clock, one after another.
constexpr std::uint32_t kClockNow = 1'700'000'000;
constexpr int kSeeds = 10'000;

// Pearson's chi-square of counts against an even spread.
double ChiSquare(const std::vector<int>& counts, int total) {
  // With 10,000 draws in 20 buckets 500 are expected; a bucket holding 550 adds 50 * 50 / 500 = 5
  // to the sum.
  const double expected = static_cast<double>(total) / counts.size();
  double sum = 0;
  for (int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); i++) {
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    syy += y[i] * y[i];
    sxy += x[i] * y[i];
  }
  // y is read up to x's length, so both must be equally long. A series of one repeated value has
  // no spread and makes this a division by zero.
  return (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
}

std::vector<double> FirstValues(std::uint32_t first_seed, int count) {
  std::vector<double> values;
  Random random;
  for (int i = 0; i < count; i++) {
    random.Seed(first_seed + static_cast<std::uint32_t>(i));
    values.push_back(random.Value());
  }
  return values;
}

TEST(Random, FirstDrawsOfConsecutiveSecondsAreSpreadEvenly) {
  const struct {
    const char* name;
    std::uint32_t first_seed;
  } rows[] = {{"from zero", 0}, {"from the clock", kClockNow}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    constexpr int kBuckets = 20;
    std::vector<int> by_int(kBuckets), by_value(kBuckets);
    Random random;
    for (int i = 0; i < kSeeds; i++) {
      random.Seed(row.first_seed + static_cast<std::uint32_t>(i));
      by_int[random.Int(0, kBuckets)]++;
      // Seeded again so that Value, too, gives the seed's first draw and not the one after Int.
      random.Seed(row.first_seed + static_cast<std::uint32_t>(i));
      // Value may return exactly 1, which would index bucket 20, one past the end; it is counted
      // in bucket 19.
      by_value[std::min(kBuckets - 1, static_cast<int>(random.Value() * kBuckets))]++;
    }
    // 19 degrees of freedom: 43.8 is exceeded by chance once in a thousand.
    EXPECT_LT(ChiSquare(by_int, kSeeds), 43.8);
    EXPECT_LT(ChiSquare(by_value, kSeeds), 43.8);
  }
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  // One extra value, so that now[i] and next[i] pair the draws of seeds i and i + 1 in all 10,000
  // places.
  const std::vector<double> values = FirstValues(kClockNow, kSeeds + 1);
  const std::vector<double> now(values.begin(), values.end() - 1);
  const std::vector<double> next(values.begin() + 1, values.end());
  // Unrelated draws give |r| about 1/sqrt(10,000) = 0.01.
  EXPECT_LT(std::abs(Correlation(now, next)), 0.04);

  // A coin tossed from each second's first draw changes about half the time.
  int changes = 0;
  for (int i = 0; i < kSeeds; i++) changes += (now[i] < 0.5) != (next[i] < 0.5);
  // Independent tosses have a standard deviation of sqrt(10,000 * 0.25) = 50, so the margin is
  // five of them.
  EXPECT_NEAR(changes, kSeeds * 0.5, 250);
}

TEST(Random, OneSeedAlwaysGivesTheSameSequence) {
  Random first(42), second;
  // Seeding with 7 first shows that a later Seed leaves nothing of the earlier state.
  second.Seed(7);
  second.Seed(42);
  for (int i = 0; i < 100; i++) {
    ASSERT_EQ(first.Int(0, 1000), second.Int(0, 1000));
    ASSERT_EQ(first.Float(-5, 5), second.Float(-5, 5));
  }
  Random other(43);
  Random again(42);
  int same = 0;
  for (int i = 0; i < 100; i++) same += other.Int(0, 1000) == again.Int(0, 1000);
  // Unrelated draws from 1000 values agree about 0.1 times in 100, so a few chance matches are
  // allowed.
  EXPECT_LT(same, 5);
}

TEST(Random, IntStaysInItsRange) {
  // The last two rows are wider than INT_MAX, so a width computed as a plain int would overflow.
  const struct {
    const char* name;
    int min, max_exclusive;
  } rows[] = {
      {"small", 3, 7},       {"one value", 5, 6},           {"negative", -10, -2},
      {"empty", 5, 5},       {"backwards gives min", 9, 2}, {"whole int", INT_MIN, INT_MAX},
      {"huge", -2, INT_MAX},
  };
  Random random(1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (int i = 0; i < 1000; i++) {
      const int value = random.Int(row.min, row.max_exclusive);
      if (row.max_exclusive <= row.min) {
        ASSERT_EQ(value, row.min);
      } else {
        ASSERT_GE(value, row.min);
        ASSERT_LT(value, row.max_exclusive);
      }
    }
  }
}

TEST(Random, IntReachesEveryValueOfASmallRange) {
  Random random(2);
  std::vector<int> counts(6);
  for (int i = 0; i < 6000; i++) counts[random.Int(0, 6)]++;
  for (int count : counts) EXPECT_NEAR(count, 1000, 150);
}

TEST(Random, FloatAndValueStayInTheirClosedRange) {
  Random random(3);
  for (int i = 0; i < 10000; i++) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float between = random.Float(-2.5f, 4.0f);
    ASSERT_GE(between, -2.5f);
    ASSERT_LE(between, 4.0f);
    const float backwards = random.Float(4.0f, -2.5f);
    ASSERT_GE(backwards, -2.5f);
    ASSERT_LE(backwards, 4.0f);
  }
  EXPECT_EQ(random.Float(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace engine
