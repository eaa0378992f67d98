#pragma once
// Short taps on the scene: a one-finger touch released within a hundred-and-eighth of the screen
// width of where it began casts a ray against the "ChestBox" layer and opens a tappable chest.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Camera;
}

namespace CollectLogic {

class CameraSceneInput : public engine::Component {
 public:
  void Pause() { isWork = false; }
  void Resume() { isWork = true; }
  bool IsWork() const { return isWork; }

  static void Describe(engine::TypeBuilder<CameraSceneInput>& t) {}

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void CastTap(engine::Vec2 screen);

  bool isWork = true;
  engine::Camera* sceneCamera = nullptr;
  engine::Vec3 pressPoint{0};
  float distance = 10;  // pixels
  bool pressed_ = false;
};

// Remembers the camera on its node; the content points it at a target.
class CameraFixedPos : public engine::Component {
 public:
  engine::Ref<engine::Node> aimObj;
  static void Describe(engine::TypeBuilder<CameraFixedPos>& t);

 protected:
  void OnEnable() override;

 private:
  engine::Camera* mCamera = nullptr;
};

}  // namespace CollectLogic
