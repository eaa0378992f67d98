#pragma once
// A Catmull-Rom curve through a list of points, walked by length: At(0.5) is the point halfway
// along the curve, not halfway through the points. Each span between two points is measured in
// `resolution` straight pieces. Reserve once and Build may be called again without allocating.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class CatmullRomPath {
 public:
  static constexpr int kDefaultResolution = 10;

  void Reserve(std::size_t points, int resolution);
  // The curve from start through every waypoint. Points that repeat the one before are dropped,
  // so a waypoint at the start does not make the curve loop.
  void Build(Vec3 start, std::span<const Vec3> waypoints, int resolution = kDefaultResolution);
  // The point at a fraction (0..1, clamped) of the curve's length.
  Vec3 At(float fraction) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  Vec3 Evaluate(float param) const;  // param: index of the span plus the fraction within it

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // length up to each sample
  int resolution_ = kDefaultResolution;
};

}  // namespace engine
