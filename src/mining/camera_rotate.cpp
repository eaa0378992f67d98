#include "mining/camera_rotate.h"

#include "engine/scene/node.h"
#include "mining/scene_config.h"

namespace CollectLogic {

void CameraRotate::Describe(engine::TypeBuilder<CameraRotate>& t) {
  t.Field("speed", &CameraRotate::speed)
      .Field("rotateAtObj", &CameraRotate::rotateAtObj)
      .Field("distance", &CameraRotate::distance)
      .Field("minDistance", &CameraRotate::minDistance)
      .Field("maxDistance", &CameraRotate::maxDistance)
      .Field("MinRoateX", &CameraRotate::MinRoateX)
      .Field("MaxRoateX", &CameraRotate::MaxRoateX)
      .Field("maxDisOffsetY", &CameraRotate::maxDisOffsetY)
      .Field("minDisOffsetY", &CameraRotate::minDisOffsetY);
}

void CameraRotate::ResetGesture() {
  onDrag = false;
  beginMove = false;
  axisX = axisY = 0;
  curState = state::eStand;
}

void CameraRotate::Resume() {
  ResetGesture();
  isWork = true;
}

void CameraRotate::ResumeCameraPos() {}
void CameraRotate::OnEnable() {}
void CameraRotate::Update(float dt) {}

}  // namespace CollectLogic
