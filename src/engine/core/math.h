#pragma once
// Vectors, quaternions and matrices: left-handed, y up, +z forward. Angles in degrees unless a
// name says otherwise.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear 0..1, straight alpha

// Rotation from Euler angles in degrees, applied z, then x, then y (pitch about x, then yaw
// about y), as a scene editor shows them.
Quat QuatFromEuler(Vec3 degrees);
// Euler angles in degrees (each in 0..360) of a rotation, the inverse of QuatFromEuler.
Vec3 EulerFromQuat(Quat rotation);
// Colour from "#RRGGBB" or "#RRGGBBAA"; opaque black for anything else.
Color ColorFromHex(const char* hex);

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

}  // namespace engine
