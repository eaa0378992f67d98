/*
 * Two components that turn their node every frame: one sets the local x angle from a timer, the
 * other adds a small turn to the current rotation.
 */
#include "mining/flag_rotate_mono.h"

#include "engine/scene/node.h"

namespace CollectLogic {

void FlagRotateMono::Describe(engine::TypeBuilder<FlagRotateMono>& t) {
  t.Field("BeginAngle", &FlagRotateMono::BeginAngle)
      .Field("EndAngle", &FlagRotateMono::EndAngle)
      .Field("Duration", &FlagRotateMono::Duration);
}

void FlagRotateMono::SetAngle(float x) {
  engine::Vec3 euler = node().local_euler_angles();
  euler.x = x;
  node().set_local_euler_angles(euler);
}

void FlagRotateMono::Awake() {
  // The timer is rebuilt here because its initial value knows nothing of the content's angles and
  // duration. Later changes to those fields don't reach it.
  lerp = Timer::clTimerBetweenValue(Duration, BeginAngle, EndAngle, true);
  SetAngle(BeginAngle);
}

void FlagRotateMono::Update(float dt) { SetAngle(lerp.fRun(dt)); }

void AutoRotate::Describe(engine::TypeBuilder<AutoRotate>& t) {
  t.Field("rotateType", &AutoRotate::rotateType)
      .Field("IsWorldSpace", &AutoRotate::IsWorldSpace)
      .Field("rotateSpeed", &AutoRotate::rotateSpeed)
      .Field("IsForward", &AutoRotate::IsForward);
}

void AutoRotate::Update(float dt) {
  engine::Vec3 axis;
  switch (rotateType) {
    case RotateType::RotateX:
      axis = {1, 0, 0};
      break;
    case RotateType::RotateY:
      axis = {0, 1, 0};
      break;
    case RotateType::RotateZ:
      axis = {0, 0, 1};
      break;
    default:
      return;
  }
  // At 90 degrees per second a frame of 0.02 s turns 1.8 degrees, or -1.8 when IsForward is false.
  const float degrees = (IsForward ? rotateSpeed : -rotateSpeed) * dt;
  const engine::Quat turn = glm::angleAxis(degrees * engine::kDegToRad, axis);
  engine::Node& self = node();
  if (IsWorldSpace) {
    // Multiplying on the left turns about the world's axis; on the right, as below, about the
    // node's own.
    self.set_rotation(turn * self.rotation());
  } else {
    self.set_local_rotation(self.local_rotation() * turn);
  }
}

}  // namespace CollectLogic
