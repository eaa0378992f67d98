#pragma once
// Placeholder until the real generator lands.
#include <cstdint>

namespace engine {

class Random {
 public:
  void Seed(std::uint32_t seed) { state_ = seed * 0x9E3779B97F4A7C15ull + 1; }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 32);
  }
  int Int(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    return min + static_cast<int>(Next() % static_cast<std::uint32_t>(max_exclusive - min));
  }
  float Value() { return (Next() >> 8) / float(1 << 24); }
  float Float(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bull;
};

}  // namespace engine
