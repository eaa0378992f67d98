/*
 * Draws the random starting values of particles, evaluates keys over their life, and reads ranges
 * from JSON. All draws come from the caller's Random, so the order and number of draws decide
 * which particles a seed gives.
 */
#include "engine/effects/particle_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {

// A fixed value takes no number from the generator, so turning it into a range shifts every later
// draw.
float FloatRange::Draw(Random& random) const { return min == max ? min : random.Float(min, max); }

// One draw blends all four channels together, so the result lies on the line between the two
// colours.
Color ColorRange::Draw(Random& random) const { return a == b ? a : glm::mix(a, b, random.Value()); }

namespace {

// A direction drawn evenly over the whole sphere.
Vec3 AnyDirection(Random& random) {
  // Bands of equal height on a sphere have equal area, so an even z with an even angle favours no
  // direction.
  const float z = random.Float(-1, 1);
  const float angle = random.Float(0, 2 * kPi);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

ParticleShape::Emit ParticleShape::Draw(Random& random) const {
  switch (kind) {
    case ParticleShapeKind::Point:
      return {Vec3(0), AnyDirection(random)};
    case ParticleShapeKind::Sphere: {
      const Vec3 direction = AnyDirection(random);
      // Volume grows with the cube of the radius: a draw of 0.125 lands at half the radius, as
      // that inner ball holds an eighth of the volume.
      const float r = surface ? radius : radius * std::cbrt(random.Value());
      return {direction * r, direction};
    }
    case ParticleShapeKind::Cone: {
      // A point on the base disc; the direction leans outward with it, up to the cone's angle.
      const float along = std::sqrt(random.Value());
      const float around = random.Float(0, 2 * kPi);
      const Vec2 spoke{std::cos(around), std::sin(around)};
      // The square root above spreads points evenly over the disc. A draw of 0.25 lands halfway
      // out, where an angle of 25 leans 12.5 degrees; the clamp keeps directions above the base
      // plane.
      const float lean = std::clamp(angle, 0.0f, 89.0f) * kDegToRad * along;
      const Vec3 direction{spoke.x * std::sin(lean), std::cos(lean), spoke.y * std::sin(lean)};
      return {Vec3(spoke.x, 0, spoke.y) * (radius * along), direction};
    }
    case ParticleShapeKind::Box: {
      const Vec3 p{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
      return {p * box, Vec3(0, 1, 0)};
    }
  }
  return {Vec3(0), Vec3(0, 1, 0)};
}

namespace {

// Keys must be in order of time, as nothing here sorts them.
template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    // Stops at the first key at or after t. With keys 0 -> 1 and 1 -> 0, t = 0.25 gives 0.75. Two
    // keys sharing a time make a jump, and the first of them still holds at that exact time.
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    const float f = span > 0 ? (t - a.time) / span : 1.0f;
    return glm::mix(get(a), get(b), f);
  }
  return get(keys.back());
}

}  // namespace

float Evaluate(const std::vector<FloatKey>& keys, float t) {
  return EvaluateKeys(keys, t, 1.0f, [](const FloatKey& k) { return k.value; });
}

Color Evaluate(const std::vector<ColorKey>& keys, float t) {
  return EvaluateKeys(keys, t, Color(1), [](const ColorKey& k) { return k.color; });
}

bool FieldCodec<FloatRange>::Read(const nlohmann::json& j, FloatRange& v, FieldReadContext& ctx) {
  if (j.is_number()) {
    v = FloatRange(j.get<float>());
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    v = FloatRange(j[0].get<float>(), j[1].get<float>());
    return true;
  }
  ctx.error = "expected a number or [min, max]";
  return false;
}

bool FieldCodec<ColorRange>::Read(const nlohmann::json& j, ColorRange& v, FieldReadContext& ctx) {
  // A single colour may itself be an array of numbers, so the first element's kind tells a pair
  // from a colour.
  const bool pair = j.is_array() && j.size() == 2 && !j[0].is_number();
  if (!pair) {
    Color c;
    if (!FieldCodec<Vec4>::Read(j, c, ctx)) return false;
    v = ColorRange(c);
    return true;
  }
  Color a, b;
  // The range is assigned only after both colours were read, so a failure leaves it unchanged.
  if (!FieldCodec<Vec4>::Read(j[0], a, ctx) || !FieldCodec<Vec4>::Read(j[1], b, ctx)) return false;
  v = ColorRange(a, b);
  return true;
}

}  // namespace engine
