/*
 * Works out a heading from how the node moved since the last frame and turns it there through a
 * timed blend. Update first advances a running turn, then compares positions; a new change of
 * direction replaces the blend, starting from the angle reached so far.
 */
#include "mining/charactor_auto_rotate.h"

#include <cmath>

#include "engine/scene/node.h"

namespace CollectLogic {
namespace {

// Below this a movement between frames counts as none.
constexpr float kSamePositionTolerance = 1e-5f;
constexpr float kMinTurnDegrees = 1;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

void SetWorldYAngle(engine::Node& node, float degrees) {
  engine::Vec3 euler = node.euler_angles();
  euler.y = degrees;
  node.set_euler_angles(euler);
}

}  // namespace

float HeadingOf(engine::Vec3 dir) {
  const float degrees = std::atan2(dir.x, dir.z) * engine::kRadToDeg;
  return degrees < 0 ? degrees + 360.0f : degrees;
}

void CharactorAutoRotate::Describe(engine::TypeBuilder<CharactorAutoRotate>& t) {
  t.Field("RotateSpeed", &CharactorAutoRotate::RotateSpeed);
}

void CharactorAutoRotate::Update(float dt) {
  if (mTurning) {
    mLastAngle = mRotateLerp.fRun(dt);
    SetWorldYAngle(node(), mLastAngle);
    if (mRotateLerp.isFinished()) mTurning = false;
  }
  const engine::Vec3 flat = Flat(node().position());
  if (mFirstFrame) {
    mFirstFrame = false;
    mLastFramePos = flat;
    mLastAngle = HeadingOf(Flat(node().forward()));
    return;
  }
  // mLastFramePos stays as it was here, so tiny steps add up until they count as a movement.
  if (glm::length(flat - mLastFramePos) <= kSamePositionTolerance) return;
  float heading = HeadingOf(flat - mLastFramePos);
  if (std::abs(heading - mLastAngle) >= kMinTurnDegrees) {
    // From 350 to 10 the difference is 340, so 350 becomes -10 and the turn is 20 degrees, taking
    // 20 / 360 s at the default speed.
    if (std::abs(heading - mLastAngle) > 180) {
      if (heading > mLastAngle) {
        heading -= 360;
      } else {
        mLastAngle -= 360;
      }
    }
    if (std::abs(heading - mLastAngle) >= kMinTurnDegrees && RotateSpeed > 0) {
      mRotateLerp = Timer::clTimerBetweenValue(std::abs(mLastAngle - heading) / RotateSpeed,
                                               mLastAngle, heading, false);
      mTurning = true;
    }
  }
  mLastFramePos = flat;
}

void CharactorAutoRotate::ForceTurnDirImmediately(engine::Vec3 lookAtPoint) {
  engine::Node& self = node();
  const engine::Vec3 at{lookAtPoint.x, self.position().y, lookAtPoint.z};
  if (glm::length(at - self.position()) > kSamePositionTolerance) self.LookAt(at);
  mTurning = false;
  // The next Update takes the position and facing it then finds as its new start, so no turn is
  // computed from the old ones.
  mFirstFrame = true;
}

}  // namespace CollectLogic
