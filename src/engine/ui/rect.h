#pragma once
// An axis-aligned rectangle in some 2D space (canvas units unless said otherwise).
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo, hi - lo}; }
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max().x && o.min.x <= max().x && min.y <= o.max().y && o.min.y <= max().y;
  }
  // The common part; an empty rectangle (size 0) at the nearest corner when they do not meet.
  Rect Intersect(const Rect& o) const {
    const Vec2 lo = glm::max(min, o.min);
    const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
    return FromMinMax(lo, hi);
  }
  // The point at normalised coordinates (0,0 bottom left, 1,1 top right).
  Vec2 PointAt(Vec2 normalized) const { return min + size * normalized; }
  bool operator==(const Rect&) const = default;
};

// Clip rectangles travel as (x, y, width, height); width < 0 means no clip.
inline Vec4 ClipFromRect(const Rect& r) { return {r.min.x, r.min.y, r.size.x, r.size.y}; }
inline bool HasClip(const Vec4& clip) { return clip.z >= 0; }
inline Rect RectFromClip(const Vec4& clip) { return {{clip.x, clip.y}, {clip.z, clip.w}}; }

}  // namespace engine
