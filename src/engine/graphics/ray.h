#pragma once
// A half-line in world space, as cast from a screen point.
#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
