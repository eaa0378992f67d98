#pragma once
// The scene's orbit camera on "CollectRoot/3DCamera": one finger at or above the board's view
// line turns the view (with inertia), two fingers move it in and out, and a request glides it
// back to the default view. Popups pause it; the tutorial holds it and reads its gestures as
// steps: at step 12 the first drag sends line 13 and the lift line 14; at step 14 a pinch sends
// line 15 and the lift line 16.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace engine {
class Input;
}

namespace CollectLogic {

class CameraRotate : public engine::Component {
 public:
  enum class state : int { eStand = 1, eDrag = 2, eScale = 3 };

  // Popups: stop, and go on with a fresh gesture.
  void Pause() { isWork = false; }
  void Resume();
  // The tutorial's hold: every touch is ignored while it is set.
  void BeginTutorial() { isTutorial = true; }
  void EndTutorial() { isTutorial = false; }
  // Glides back to the default view over Camera_Resume_Time; ignored while a glide runs.
  void ResumeCameraPos();

  bool IsWork() const { return isWork; }
  bool IsTutorial() const { return isTutorial; }
  bool IsResuming() const { return isResuming; }
  state CurState() const { return curState; }
  float GetRotationX() const { return RotationX; }
  float GetRotationY() const { return RotationY; }
  float GetDistance() const { return distance; }
  void SetRotation(float x, float y) {
    RotationX = x;
    RotationY = y;
  }

  // Content fields.
  float speed = 10;
  engine::Ref<engine::Node> rotateAtObj;
  float distance = 0;
  float minDistance = 24;
  float maxDistance = 35;
  float MinRoateX = 0;
  float MaxRoateX = 120;
  float maxDisOffsetY = 39.4734f;
  float minDisOffsetY = 30.89f;

  static void Describe(engine::TypeBuilder<CameraRotate>& t);

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void ResetGesture();
  void DragUpdate(const engine::Input& input);
  void ScaleUpdate(const engine::Input& input, float dt);
  void BeginScale(const engine::Input& input);
  // At or above the board's view line.
  bool InScene(engine::Vec2 position) const;
  // Where the distance lies in its range, 0 to 1.
  float DistanceRate() const;
  // 1 at the nearest, falling to 0 at the default distance and staying there beyond it.
  float NearRate() const;
  float SpeedFor(float& current, float dt);
  void UpdateCameraPos();
  void KeepPivotAboveBoard(engine::Vec3 center);
  void UpdateCenterPos();
  void UpdateOffsetY();

  bool started_once_ = false;
  bool onDrag = false;
  float tempSpeed = 0;
  float tempSpeedY = 0;
  float axisX = 0;
  float axisY = 0;
  float cXY = 1;
  float lastFrameScaleDistance = 0;
  bool beginClick = false;
  bool beginMove = false;
  float RotationX = 0;
  float RotationY = 0;
  bool isTutorial = false;
  bool isWork = true;
  Timer::clTimerBetweenValue lerpForX{0.6f, 0, 1, false};
  Timer::clTimerBetweenValue lerpForY{0.6f, 0, 1, false};
  Timer::clTimerBetweenValue lerpForDistance{0.6f, 0, 1, false};
  bool isResuming = false;
  bool isSendMsg = false;
  float mAdapterOffsetY = 0;
  state curState = state::eStand;
  float CameraOffsetY = 0;
  engine::Vec3 originalPos{0, 0, 1};
  engine::Vec3 offsetVec{0, 0, 0};
};

}  // namespace CollectLogic
