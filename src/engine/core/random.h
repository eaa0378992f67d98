#pragma once
// A seedable generator of numbers. Every seed, even the next whole second of the clock, starts an
// unrelated sequence, because the game reseeds often and uses the very first draw.
// One instance is not thread-safe; give each user its own.
#include <cstdint>

namespace engine {

class Random {
 public:
  Random() { Seed(0); }
  explicit Random(std::uint32_t seed) { Seed(seed); }

  // The same seed always gives the same sequence, on every machine.
  void Seed(std::uint32_t seed);

  // An integer in [min, maxExclusive), every value equally likely; min when the range is empty.
  int Int(int min, int maxExclusive);
  // A number between min and max, both included; also when min > max.
  float Float(float min, float max);
  // A number in [0, 1], both included.
  float Value();

 private:
  std::uint64_t NextBits();

  std::uint64_t state_[4];
};

}  // namespace engine
