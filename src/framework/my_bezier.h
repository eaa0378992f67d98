#pragma once
// A quadratic Bezier curve sampled once into points, for motion driven elsewhere.
#include <vector>

#include "engine/core/math.h"

namespace Timer {

class MyBezier {
 public:
  // The points for t = 0, 1/n, 2/n, ... below 1 (n = vertexCount, compared as a float); the end
  // point itself is not among them. None for a count of 0 or less.
  MyBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float vertexCount);

  static engine::Vec3 GetPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);

  std::vector<engine::Vec3> vertexs;
};

}  // namespace Timer
