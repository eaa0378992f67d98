/*
 * Samples a quadratic Bezier curve into `vertexs` at even steps of t.
 */
#include "framework/my_bezier.h"

namespace Timer {

MyBezier::MyBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float vertexCount) {
  // Written as a negation so that NaN is turned away too.
  if (!(vertexCount > 0)) return;
  const float step = 1 / vertexCount;
  // A count of 2.5 gives step 0.4 and the points t = 0, 0.4 and 0.8.
  for (int k = 0; static_cast<float>(k) < vertexCount; ++k) {
    vertexs.push_back(GetPoint(p0, p1, p2, step * static_cast<float>(k)));
  }
}

engine::Vec3 MyBezier::GetPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t) {
  const float c = 1 - t;
  return p0 * (c * c) + ((2.0f * p1) * t) * c + p2 * (t * t);
}

}  // namespace Timer
