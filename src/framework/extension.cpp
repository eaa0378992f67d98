/*
 * Places and turns scene nodes, measures angles between vectors, and draws weighted random
 * results. The node helpers read a transform value, change part of it and write it back through
 * the node's setters. The angle functions build on one another: GetIncludedAngle gives the size,
 * and CrossUp gives the sign that the two XZ variants apply to it. Both chance functions draw from
 * the generator returned by SharedRandom, so they affect each other's sequence and that of its
 * other users.
 */
#include "framework/extension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/random_extension.h"
#include "framework/shared_random.h"

namespace GameFrameWork::Extension {
namespace {

constexpr float kDegreesPerRadian = 57.295776f;
constexpr float kShortestVector = 0.00001f;

// A vector too short to have a usable direction becomes zero instead of being divided by a length
// near 0. In GetIncludedAngle that makes the dot product 0, hence an angle of 90.
engine::Vec3 Normalized(engine::Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestVector ? v / length : engine::Vec3(0);
}

// The up component of vec x otherVec; negative for a clockwise turn from vec to otherVec.
float CrossUp(engine::Vec3 vec, engine::Vec3 otherVec) {
  // From +z (0,0,1) to +x (1,0,0) this is 1*1 - 0*0 = 1; from +z to -x it is -1. Callers use just
  // the sign, so the vectors need not be normalized.
  return vec.z * otherVec.x - vec.x * otherVec.z;
}

}  // namespace

engine::Node* ExtFindChild(const engine::Node& obj, std::string_view path) {
  return obj.Find(path);
}

void SetParent(engine::Node& obj, engine::Node* parent, bool isNormal) {
  obj.SetParent(parent, true);
  // The reset has to follow the parent change: keeping the world placement rewrites the local
  // values, which would undo an earlier reset.
  if (isNormal) NormalLize(obj);
}

void NormalLize(engine::Node& obj) {
  obj.set_local_scale(engine::Vec3(1));
  obj.set_local_position(engine::Vec3(0));
  // The quaternion's w comes first, so this is the identity rotation.
  obj.set_local_rotation(engine::Quat(1, 0, 0, 0));
}

void SetLocalScale(engine::Node& obj, float scale) { obj.set_local_scale(engine::Vec3(scale)); }

void SetPosY(engine::Node& obj, float posY) {
  engine::Vec3 position = obj.position();
  position.y = posY;
  obj.set_position(position);
}

void SetLocalPosY(engine::Node& obj, float posY) {
  engine::Vec3 position = obj.local_position();
  position.y = posY;
  obj.set_local_position(position);
}

void SetLocalRotateX(engine::Node& obj, float RotateX) {
  engine::Vec3 angles = obj.local_euler_angles();
  angles.x = RotateX;
  obj.set_local_euler_angles(angles);
}

void SetLocalRotateY(engine::Node& obj, float RotateY) {
  engine::Vec3 angles = obj.local_euler_angles();
  angles.y = RotateY;
  obj.set_local_euler_angles(angles);
}

void CopyTransform(engine::Node& obj, const engine::Node& that) {
  obj.set_local_position(that.local_position());
  obj.set_local_scale(that.local_scale());
  obj.set_local_euler_angles(that.local_euler_angles());
}

void TurnDirectionByPoint(engine::Node& obj, engine::Vec3 facePoint) {
  // The target is put at the node's own height, so the node does not pitch up or down towards a
  // higher or lower point.
  obj.LookAt({facePoint.x, obj.position().y, facePoint.z}, {0, 1, 0});
}

void TurnDirectionByDir(engine::Node& obj, engine::Vec3 dir) {
  TurnDirectionByPoint(obj, obj.position() + engine::Vec3(dir.x, 0, dir.z));
}

float GetIncludedAngle(engine::Vec3 vec, engine::Vec3 otherVec) {
  // Nearly parallel vectors can give a product just beyond 1.
  const float dot = std::clamp(glm::dot(Normalized(vec), Normalized(otherVec)), -1.0f, 1.0f);
  // Without the clamp above, a product slightly over 1 would make acos return NaN.
  return std::acos(dot) * kDegreesPerRadian;
}

float GetIncludedAngleInXZ(engine::Vec3 vec, engine::Vec3 otherVec) {
  const float angle = GetIncludedAngle(vec, otherVec);
  // The size comes from all three components, while the sign depends on x and z alone. Exactly
  // opposite ground vectors have a cross value of 0 and so give +180.
  return CrossUp(vec, otherVec) < 0 ? -angle : angle;
}

float GetIncludedAngleInXZIn360(engine::Vec3 vec, engine::Vec3 otherVec) {
  const float angle = GetIncludedAngle(vec, otherVec);
  // From +z to -x the angle is 90 and the cross value -1, so the result is 360 - 90 = 270; from +z
  // to +x it stays 90.
  return CrossUp(vec, otherVec) < 0 ? 360 - angle : angle;
}

engine::Vec3 GetCirclePosInXZ(engine::Vec3 centerPos, float length, float angle) {
  const float radians = angle * engine::kDegToRad;
  // Sine goes to x and cosine to z, so length 2 at 90 degrees lands 2 along +x from the centre.
  // The height stays that of the centre.
  return centerPos + length * engine::Vec3(std::sin(radians), 0, std::cos(radians));
}

engine::Vec3 RotateDirByClockwise(engine::Vec3 dir, float angle) {
  const float radians = angle * engine::kDegToRad;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // With dir (0,0,1) and 90 degrees, c is 0 and s is 1, which gives (1,0,0) up to rounding. The y
  // component passes through and the length is kept.
  return {dir.x * c + dir.z * s, dir.y, -dir.x * s + dir.z * c};
}

float GetClipLength(const engine::Animator* animator, std::string_view clip) {
  if (animator == nullptr || clip.empty() || animator->controller == nullptr) return 0;
  for (const engine::ControllerState& state : animator->controller->states) {
    if (state.clip != clip) continue;
    // A state naming the clip is not enough: its data must also be found in the world's assets,
    // otherwise the search goes on and can end in 0.
    if (const auto* data = animator->world().assets().Find<engine::ClipData>(state.clip)) {
      return data->length;
    }
  }
  return 0;
}

void SetAlpha(engine::SpriteRenderer& sr, float alpha) { sr.color.a = alpha; }

engine::Color CreateColorByInt(int r, int g, int b) {
  // Dividing by a float avoids integer division, which would turn 51 into 0 instead of 0.2. Values
  // are not clamped, so the caller keeps them within 0 to 255.
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

bool RandomResultWithDoubleInt(int leftPoint, int rightPoint) {
  engine::Random& random = SharedRandom();
  random.Seed(static_cast<std::uint32_t>(CurrentLocalSecond()));
  // With both 0 the range is empty and the draw is 1, which 0 does not reach.
  const int draw = random.Int(1, leftPoint + rightPoint + 1);
  // For 30 and 70 the draw is 1 to 100, the upper bound of Int being exclusive, and 1 to 30 count
  // as true: a chance of 30 in 100.
  return draw <= leftPoint;
}

int RandomMultiItem(std::span<const int> pParas) {
  int sum = 0;
  for (int weight : pParas) sum += weight;
  const int draw = SharedRandom().Int(1, sum + 1);
  const int index = RandomExtension::IndexForDraw(pParas, draw);
  // A found index is 0-based and becomes a position: weights 20, 30, 50 with a draw of 35 give
  // index 1, so 2 is returned. An index equal to the number of weights means no hit and is
  // returned unchanged.
  return index < static_cast<int>(pParas.size()) ? index + 1 : index;
}

}  // namespace GameFrameWork::Extension
