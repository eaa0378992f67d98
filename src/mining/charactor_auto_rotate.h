#pragma once
// Turns a moving character smoothly toward its direction of travel in the ground plane, the
// short way round, at RotateSpeed degrees per second. Headings are compass angles from +z toward
// +x; direction changes under 1 degree are ignored.
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace CollectLogic {

class CharactorAutoRotate : public engine::Component {
 public:
  static constexpr engine::Vec3 mStandardVec{0, 0, 1};

  // Looks at once toward the point at the node's own height; the next frame starts afresh.
  void ForceTurnDirImmediately(engine::Vec3 lookAtPoint);
  float Heading() const { return mLastAngle; }
  bool IsTurning() const { return mTurning; }

  float RotateSpeed = 360;  // content, degrees per second

  static void Describe(engine::TypeBuilder<CharactorAutoRotate>& t);

 protected:
  void Update(float dt) override;

 private:
  Timer::clTimerBetweenValue mRotateLerp{1, 0, 1, false};
  bool mTurning = false;
  bool mFirstFrame = true;
  engine::Vec3 mLastFramePos{0};
  float mLastAngle = 0;
};

// The compass heading of a ground-plane direction, 0 up to 360.
float HeadingOf(engine::Vec3 dir);

}  // namespace CollectLogic
