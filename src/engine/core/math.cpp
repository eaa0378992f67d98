/*
 * Converts between Euler angles and quaternions in one fixed order, y * x * z, and parses hex
 * colours. Both conversions must keep that order, or angles would not survive the round trip.
 */
#include "engine/core/math.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

Quat QuatFromEuler(Vec3 degrees) {
  const Vec3 r = degrees * kDegToRad;
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q) {
  // Inverse of y * x * z.
  const Mat4 m = glm::mat4_cast(glm::normalize(q));
  // glm indexes the column first; for y * x * z this element is -sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis, so y takes the whole turn and
    // z is 0.
    x = sx > 0 ? kPi / 2 : -kPi / 2;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise around zero must not show as a full turn: -0.0001 becomes 359.9999, then 0.
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}

Color ColorFromHex(const char* hex) {
  if (!hex || hex[0] != '#') return {0, 0, 0, 1};
  const size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return {0, 0, 0, 1};
  const unsigned long v = std::strtoul(hex + 1, nullptr, 16);
  if (n == 6) {
    // "#FF8000" gives 255, 128 and 0, so about (1, 0.502, 0, 1).
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f};
  }
  return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
          (v & 255) / 255.0f};
}

}  // namespace engine
