/*
 * Turns waypoints into a smooth curve and finds points on it by distance travelled. Build keeps
 * the points that differ from the one before and adds up short straight pieces into lengths_; At
 * looks a distance up in that table and has Evaluate compute the point. Until Build has run, At
 * gives the zero vector.
 */
#include "engine/motion/catmull_rom_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kSamePoint = 1e-6f;
}

void CatmullRomPath::Reserve(std::size_t points, int resolution) {
  resolution = std::max(1, resolution);
  points_.reserve(points);
  lengths_.reserve(points * static_cast<std::size_t>(resolution) + 1);
}

void CatmullRomPath::Build(Vec3 start, std::span<const Vec3> waypoints, int resolution) {
  resolution_ = std::max(1, resolution);
  points_.clear();
  points_.push_back(start);
  for (const Vec3& p : waypoints) {
    if (glm::length(p - points_.back()) > kSamePoint) points_.push_back(p);
  }
  lengths_.clear();
  lengths_.push_back(0);
  const int spans = static_cast<int>(points_.size()) - 1;
  Vec3 previous = points_.front();
  // Sample i sits at param i / resolution_: 3 points at resolution 10 make 2 spans and 21 entries,
  // the leading 0 included.
  for (int i = 1; i <= spans * resolution_; ++i) {
    const Vec3 p = Evaluate(static_cast<float>(i) / resolution_);
    lengths_.push_back(lengths_.back() + glm::length(p - previous));
    previous = p;
  }
}

Vec3 CatmullRomPath::Evaluate(float param) const {
  const int n = static_cast<int>(points_.size());
  if (n == 1) return points_.front();
  // The last point belongs to the last span: with 3 points, param 2 gives span 1 and s 1.
  const int span = std::clamp(static_cast<int>(std::floor(param)), 0, n - 2);
  const float s = std::clamp(param - span, 0.0f, 1.0f);
  const Vec3 p1 = points_[span];
  const Vec3 p2 = points_[span + 1];
  // Past either end the curve continues straight, as if mirrored about the end point.
  const Vec3 p0 = span > 0 ? points_[span - 1] : 2.0f * p1 - p2;
  const Vec3 p3 = span + 2 < n ? points_[span + 2] : 2.0f * p2 - p1;
  const float s2 = s * s, s3 = s2 * s;
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

Vec3 CatmullRomPath::At(float fraction) const {
  if (points_.empty()) return Vec3(0);
  const float total = length();
  if (total <= 0) return points_.back();
  const float target = std::clamp(fraction, 0.0f, 1.0f) * total;
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
  if (it == lengths_.end()) return points_.back();
  // lengths_ starts at 0 and target is not negative, so i is at least 1. With lengths 0, 2, 5 and
  // target 3, i is 2 and within is 1/3.
  const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());  // sample after target
  const float a = lengths_[i - 1], b = lengths_[i];
  const float within = b > a ? (target - a) / (b - a) : 0.0f;
  return Evaluate((static_cast<float>(i - 1) + within) / resolution_);
}

}  // namespace engine
