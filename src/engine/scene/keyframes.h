#pragma once
// Sampling a list of keys sorted by time: cubic Hermite between keys, using each key's tangents
// (slopes per second); a step key, or an infinite tangent, holds its value until the next key.
// Before the first key and after the last the value is held.
#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

template <class Key>
float SampleKeys(std::span<const Key> keys, float time) {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  if constexpr (requires { a.step; }) {
    if (a.step) return a.value;
  }
  if (!std::isfinite(a.out_tangent) || !std::isfinite(b.in_tangent)) return a.value;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace engine
