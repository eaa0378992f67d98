#include "mining/camera_scene_input.h"

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace CollectLogic {

void CameraSceneInput::Awake() { sceneCamera = node().GetComponent<engine::Camera>(); }
void CameraSceneInput::Update(float dt) {}
void CameraSceneInput::CastTap(engine::Vec2 screen) {}

void CameraFixedPos::Describe(engine::TypeBuilder<CameraFixedPos>& t) {
  t.Field("aimObj", &CameraFixedPos::aimObj);
}
void CameraFixedPos::OnEnable() {
  if (!mCamera) mCamera = node().GetComponent<engine::Camera>();
}

}  // namespace CollectLogic
