#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {

// splitmix64 spreads each bit of the seed over the whole state, so seeds n and n + 1 give
// unrelated generators (xoshiro itself would start from nearly equal states).
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// 24 bits: every value is exact in a float.
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

void Random::Seed(std::uint32_t seed) {
  std::uint64_t x = seed;
  for (std::uint64_t& word : state_) word = SplitMix64(x);
}

// xoshiro256**: fast, passes the statistical test batteries, and never all zero after SplitMix64.
std::uint64_t Random::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Int(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Lemire's multiply-and-reject: no bias, and rarely more than one draw.
  std::uint64_t product = (NextBits() >> 32) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = -range % range;
    while (low < threshold) {
      product = (NextBits() >> 32) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) +
                          static_cast<std::int64_t>(product >> 32));
}

float Random::Value() { return static_cast<float>(NextBits() >> (64 - kFloatBits)) / kFloatSteps; }

// std::lerp is exact at both ends, so min and max themselves can come out.
float Random::Float(float min, float max) { return std::lerp(min, max, Value()); }

}  // namespace engine
