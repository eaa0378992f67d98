#pragma once
// Small helpers to place and turn scene nodes, to measure angles in the ground plane and to make
// the game's chance draws. Left-handed, y up, +z forward; angles in degrees. Main thread only.
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace GameFrameWork::Extension {

// The node below `obj` at `path`, a child's name or "a/b" of direct children; nullptr if none.
engine::Node* ExtFindChild(const engine::Node& obj, std::string_view path);
// Puts `obj` under `parent` (nullptr: a root), keeping its world placement; with `isNormal` its
// local placement is then reset (NormalLize).
void SetParent(engine::Node& obj, engine::Node* parent, bool isNormal);
// Local scale 1, position 0 and no rotation.
void NormalLize(engine::Node& obj);
void SetLocalScale(engine::Node& obj, float scale);
// World position with only y replaced.
void SetPosY(engine::Node& obj, float posY);
void SetLocalPosY(engine::Node& obj, float posY);
// Local Euler angles with only x (or y) replaced.
void SetLocalRotateX(engine::Node& obj, float RotateX);
void SetLocalRotateY(engine::Node& obj, float RotateY);
// Copies local position, scale and Euler angles of `that` to `obj`.
void CopyTransform(engine::Node& obj, const engine::Node& that);
// Turns `obj` in the ground plane only, its forward axis towards the point (or direction).
void TurnDirectionByPoint(engine::Node& obj, engine::Vec3 facePoint);
void TurnDirectionByDir(engine::Node& obj, engine::Vec3 dir);

// The unsigned angle between two vectors, 0 to 180. A vector shorter than 0.00001 counts as
// zero, so any angle with it is 90.
float GetIncludedAngle(engine::Vec3 vec, engine::Vec3 otherVec);
// The same, negative when vec.z * otherVec.x - vec.x * otherVec.z < 0: -180 to 180.
float GetIncludedAngleInXZ(engine::Vec3 vec, engine::Vec3 otherVec);
// The same, 360 - angle where the former is negative: 0 to 360.
float GetIncludedAngleInXZIn360(engine::Vec3 vec, engine::Vec3 otherVec);
// The point at `length` from the centre in the ground plane; angle 0 along +z, growing towards
// +x (clockwise seen from above).
engine::Vec3 GetCirclePosInXZ(engine::Vec3 centerPos, float length, float angle);
// `dir` turned clockwise (seen from above) about the up axis.
engine::Vec3 RotateDirByClockwise(engine::Vec3 dir, float angle);

// Seconds of the first clip of that name among the states of the animator's controller; 0
// without an animator, a name, a controller or such a clip.
float GetClipLength(const engine::Animator* animator, std::string_view clip);
// The sprite's colour with only its alpha replaced.
void SetAlpha(engine::SpriteRenderer& sr, float alpha);
engine::Color CreateColorByInt(int r, int g, int b);

// True with the chance leftPoint / (leftPoint + rightPoint); false when both are 0. Reseeds the
// shared generator with the current whole second first, so calls within one second agree and
// every later draw of the game starts anew.
bool RandomResultWithDoubleInt(int leftPoint, int rightPoint);
// A weighted pick: the 1-based position of the chosen weight, or the number of weights when all
// are 0. Does not reseed.
int RandomMultiItem(std::span<const int> pParas);

}  // namespace GameFrameWork::Extension
