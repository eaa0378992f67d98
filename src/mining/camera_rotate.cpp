/*
 * Turns touches into a camera pose on a sphere around a pivot node. Each frame Update either
 * advances a glide back to the default view or runs the gesture states, which change RotationX,
 * RotationY and distance; the pose is then rebuilt from those three values. The rebuild has an
 * order: UpdateCenterPos sets the pivot's height from the distance, UpdateOffsetY derives a
 * vertical shift from pitch and distance, and UpdateCameraPos reads both.
 */
#include "mining/camera_rotate.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"

namespace CollectLogic {
namespace {

// The tutorial's camera steps and the lines they send.
constexpr int kDragStep = 12;
constexpr int kPinchStep = 14;
constexpr int kLineDragBegan = 13;
constexpr int kLineDragLifted = 14;
constexpr int kLinePinchBegan = 15;
constexpr int kLinePinchLifted = 16;

// The pivot sinks as the camera moves away. Nearer than the default view it rises as well, up to
// this much at the nearest, to the grass at the island's middle by the mine's mouth, so that the
// view closes in on the workers instead of on the ground in front of them, still near enough to
// hear their ore on a tall screen at the steepest pitch.
constexpr float kPivotNearY = -90.6f;
constexpr float kPivotFarY = -111.8f;
constexpr float kPivotNearLift = 8.4f;
constexpr float kTallScreenOffsetY = -7.745f;
constexpr float kDragAxisScale = 0.5f;
// Near in, the pivot is kept this share of the way up from the board's view line to the top.
constexpr float kPivotAboveLine = 0.3f;
// A pinch moves the camera by this many units per pixel per second.
constexpr float kPinchRate = 0.5f * 6 * 10;

int TutorialStep() { return GameProject::MergeGlobalData::GetInstance().GetNewPlayerGuide(); }

void SendLine(int line) {
  GameFrameWork::Single<MergeLogicManager>::m_Instance().BroadCastGuideLine(line);
}

float Blend(float a, float b, float t) { return a + (b - a) * t; }

// The equivalent of `from` nearest to `to`, by whole turns.
float NearestTurn(float from, float to) {
  // Whole turns go first: from 725 to 0 gives 725 - 720 = 5. What is left can still be the long
  // way round: from 200 to 10 is 190 degrees, so 200 becomes -160 and the glide covers 170.
  float begin = from + std::trunc((to - from) / 360.0f) * 360.0f;
  if (std::abs(begin - to) > 180) begin += from > to ? -360.0f : 360.0f;
  return begin;
}

}  // namespace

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

bool CameraRotate::InScene(engine::Vec2 position) const {
  const float line =
      GameProject::MergeDef::GetInstance().ShowGameViewPortY * world().screen_size().y;
  return position.y >= line;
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

// The body runs once, so enabling the component again keeps the current view. The start distance
// comes from the content field.
void CameraRotate::OnEnable() {
  if (started_once_) return;
  started_once_ = true;
  RotationX = SceneConfig::Camera_Default_RotateX;
  RotationY = SceneConfig::Camera_Default_RotateY;
  lerpForX = Timer::clTimerBetweenValue(SceneConfig::Camera_Resume_Time, 0, 1, false);
  lerpForY = Timer::clTimerBetweenValue(SceneConfig::Camera_Resume_Time, 0, 1, false);
  lerpForDistance = Timer::clTimerBetweenValue(SceneConfig::Camera_Resume_Time, 0, 1, false);
  isResuming = false;
  curState = state::eStand;
  isTutorial = false;
  // Negative, and subtracted in UpdateCameraPos, so it raises the camera by 7.745 when
  // IsFuLLScreen is set.
  mAdapterOffsetY = GameProject::MergeDef::GetInstance().IsFuLLScreen ? kTallScreenOffsetY : 0;
  UpdateOffsetY();
  UpdateCenterPos();
  UpdateCameraPos();
}

float CameraRotate::DistanceRate() const {
  if (maxDistance == minDistance) return 0;
  return std::clamp((distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
}

// The span ends at the default distance, not at maxDistance as in DistanceRate. With minDistance
// 24 and a default of, say, 30, distance 27 gives 1 - 3 / 6 = 0.5.
float CameraRotate::NearRate() const {
  const float span = SceneConfig::Camera_Default_Distance - minDistance;
  if (span <= 0) return 0;
  return 1 - std::clamp((distance - minDistance) / span, 0.0f, 1.0f);
}

void CameraRotate::UpdateCameraPos() {
  engine::Node* pivot = rotateAtObj.get();
  if (!pivot) return;
  const engine::Vec3 dir = engine::QuatFromEuler({RotationX, RotationY, 0}) * originalPos;
  engine::Node& self = node();
  const engine::Vec3 center = pivot->position();
  self.set_position(center + dir * distance);
  self.LookAt(center);
  offsetVec.y = CameraOffsetY + mAdapterOffsetY;
  // The shift comes after LookAt, so it slides the camera without changing its direction.
  // KeepPivotAboveBoard follows because it measures from the final position.
  self.set_position(self.position() - offsetVec);
  KeepPivotAboveBoard(center);
}

void CameraRotate::KeepPivotAboveBoard(engine::Vec3 center) {
  // From the default distance in, the view tips down, more the nearer it comes, so that the pivot
  // stays in the scene part of the screen instead of under the board at its middle.
  const float weight = NearRate();
  if (weight <= 0) return;
  engine::Node& self = node();
  const engine::Camera* camera = self.GetComponent<engine::Camera>();
  if (camera == nullptr || camera->projection != engine::Projection::Perspective) return;
  const engine::Vec3 to = center - self.position();
  const float ahead = glm::dot(to, self.forward());
  if (ahead <= 0) return;
  const float above = std::atan2(glm::dot(to, self.up()), ahead);
  // Heights here run from -1 at the bottom of the screen to 1 at the top. A view line of 0.4 gives
  // line -0.2, and the pivot is wanted at -0.2 + 0.3 * 1.2 = 0.16, a little above the middle.
  const float line = 2 * GameProject::MergeDef::GetInstance().ShowGameViewPortY - 1;
  const float wanted = std::atan((line + kPivotAboveLine * (1 - line)) *
                                 std::tan(camera->fov * 0.5f * engine::kDegToRad));
  // The weight fades the tip in from the default distance, so the view does not jump there. A
  // pivot already at or above the wanted height is left alone.
  const float tip = weight * (wanted - above);
  if (tip <= 0) return;
  self.set_rotation(glm::angleAxis(tip, self.right()) * self.rotation());
}

void CameraRotate::UpdateCenterPos() {
  engine::Node* pivot = rotateAtObj.get();
  if (!pivot) return;
  engine::Vec3 p = pivot->local_position();
  p.y = Blend(kPivotNearY, kPivotFarY, DistanceRate()) + kPivotNearLift * NearRate();
  pivot->set_local_position(p);
}

// Shifts the camera only at pitches below the limit line, growing from 0 at the line to the full
// amount at MinRoateX, so crossing the line causes no jump. With a line of 20, MinRoateX 0 and
// RotationX 5, t is -15 / -20 = 0.75.
void CameraRotate::UpdateOffsetY() {
  const float line = SceneConfig::Camera_OffsetY_RotateLimitLine;
  if (RotationX < line) {
    const float l = Blend(minDisOffsetY, maxDisOffsetY, DistanceRate());
    const float span = MinRoateX - line;
    const float t = span == 0 ? 0 : std::clamp((RotationX - line) / span, 0.0f, 1.0f);
    CameraOffsetY = Blend(0, l, t);
  } else {
    CameraOffsetY = 0;
  }
}

void CameraRotate::ResumeCameraPos() {
  if (isResuming) return;
  // RotationY may have gathered whole turns. NearestTurn moves the start of the glide instead of
  // its end, so the view takes the short way and still ends on the default angle itself.
  lerpForX.resetFloat(NearestTurn(RotationX, SceneConfig::Camera_Default_RotateX),
                      SceneConfig::Camera_Default_RotateX);
  lerpForY.resetFloat(NearestTurn(RotationY, SceneConfig::Camera_Default_RotateY),
                      SceneConfig::Camera_Default_RotateY);
  lerpForDistance.resetFloat(distance, SceneConfig::Camera_Default_Distance);
  lerpForX.reset();
  lerpForY.reset();
  lerpForDistance.reset();
  isResuming = true;
}

void CameraRotate::BeginScale(const engine::Input& input) {
  if (TutorialStep() == kPinchStep) SendLine(kLinePinchBegan);
  curState = state::eScale;
  lastFrameScaleDistance = glm::length(input.touch(0).position - input.touch(1).position);
  axisX = axisY = 0;
}

void CameraRotate::Update(float dt) {
  if (isTutorial || !isWork) return;
  if (isResuming) {
    RotationX = lerpForX.fRun(dt);
    RotationY = lerpForY.fRun(dt);
    distance = lerpForDistance.fRun(dt);
    UpdateCenterPos();
    UpdateOffsetY();
    UpdateCameraPos();
    if (lerpForX.isFinished()) {
      isResuming = false;
      ResetGesture();
    }
    return;
  }
  const engine::Input& input = world().System<engine::Input>();
  const int fingers = input.touch_count();
  switch (curState) {
    // A pinch lasts until every finger is up: dropping to one finger does not start a drag, which
    // would swing the view at the end of a zoom.
    case state::eScale:
      ScaleUpdate(input, dt);
      if (fingers == 0) {
        if (TutorialStep() == kPinchStep) SendLine(kLinePinchLifted);
        ResetGesture();
      }
      break;
    case state::eDrag:
      DragUpdate(input);
      if (fingers > 1) BeginScale(input);
      break;
    case state::eStand:
      if (fingers > 1) {
        BeginScale(input);
      } else if (fingers == 1 && InScene(input.touch(0).position)) {
        if (TutorialStep() == kDragStep) {
          isSendMsg = true;
          SendLine(kLineDragBegan);
        }
        curState = state::eDrag;
        axisX = axisY = 0;
        // Needed in this same frame: DragUpdate arms beginClick only on the Began phase, which is
        // gone by the next one. A finger that slides in from the board does not arm it and turns
        // nothing.
        DragUpdate(input);
      }
      break;
  }
  if (fingers == 0) {
    if (isSendMsg && TutorialStep() == kDragStep) {
      SendLine(kLineDragLifted);
      isSendMsg = false;
    }
    curState = state::eStand;
    beginClick = false;
    beginMove = false;
  }
  // The axes keep their last drag values after the lift while SpeedFor fades the speed, which
  // gives the inertia. Pitch is limited, yaw runs on freely.
  RotationX += axisY * SpeedFor(tempSpeedY, dt);
  RotationY += axisX * SpeedFor(tempSpeed, dt);
  RotationX = std::max(std::min(RotationX, MaxRoateX), MinRoateX);
  UpdateOffsetY();
  UpdateCameraPos();
}

void CameraRotate::DragUpdate(const engine::Input& input) {
  if (input.touch_count() != 1) return;
  const engine::Touch& touch = input.touch(0);
  if (touch.phase == engine::TouchPhase::Began && InScene(touch.position)) beginClick = true;
  if (!beginClick) return;
  if (touch.phase == engine::TouchPhase::Moved) {
    onDrag = true;
    axisX = input.axis_x() * kDragAxisScale;
    axisY = input.axis_y() * kDragAxisScale;
    cXY =
        std::min(std::sqrt(axisX * axisX + axisY * axisY), SceneConfig::Camera_Rotate_Sensitivity);
    // cXY is a divisor in SpeedFor, so it must not stay 0.
    if (cXY == 0) {
      cXY = 1;
      axisX = axisY = 0;
    }
  }
  if (touch.ending()) {
    onDrag = false;
    beginClick = false;
  }
}

// Full speed while dragging, then a straight fall to 0 in cXY / 2 seconds: with speed 10 and cXY
// 0.5 it loses 2 * 10 / 0.5 = 40 a second and stops after 0.25 s. A stronger last swipe coasts
// longer, up to the cap on cXY.
float CameraRotate::SpeedFor(float& current, float dt) {
  if (onDrag) {
    if (current <= 0) current = speed;
    return current;
  }
  if (current > 0) {
    current -= 2 * speed * dt / cXY;
    return current;
  }
  current = 0;
  return 0;
}

// Nothing moves until both fingers are in the scene in one frame; after that they may leave it.
// Spreading 10 pixels in a frame of 1/60 s brings the camera 10 / 60 * 30 = 5 units nearer.
void CameraRotate::ScaleUpdate(const engine::Input& input, float dt) {
  if (input.touch_count() < 2) return;
  const engine::Vec2 a = input.touch(0).position;
  const engine::Vec2 b = input.touch(1).position;
  if (!beginMove) {
    if (InScene(a) && InScene(b)) beginMove = true;
    return;
  }
  const float d = glm::length(a - b);
  const float change = (d - lastFrameScaleDistance) * dt * kPinchRate;
  lastFrameScaleDistance = d;
  distance -= change;
  UpdateCenterPos();
  distance = std::clamp(distance, minDistance, maxDistance);
  UpdateCenterPos();
}

}  // namespace CollectLogic
