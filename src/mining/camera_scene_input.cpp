/*
 * Tells a tap from a drag and opens the chest under it. Update follows a single finger from Began
 * to Ended and hands a short enough press to CastTap, which goes from the hit node through its
 * ChestBoxMono to the chest. CameraFixedPos is independent of that and looks up its camera when
 * enabled.
 */
#include "mining/camera_scene_input.h"

#include "engine/graphics/box_collider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/physics.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "mining/chest_box_base.h"
#include "mining/merge_logic_manager.h"

namespace CollectLogic {
namespace {
constexpr float kTapRayLength = 700;
constexpr std::string_view kChestLayer = "ChestBox";
// A tap may move this share of the screen width.
constexpr float kTapSlackPerWidth = 1.0f / 108.0f;
}  // namespace

void CameraSceneInput::Awake() {
  sceneCamera = node().GetComponent<engine::Camera>();
  // Taken once at start: a screen 1080 pixels wide allows 10 pixels.
  distance = world().screen_size().x * kTapSlackPerWidth;
}

void CameraSceneInput::Update(float dt) {
  if (!isWork) return;
  const engine::Input& input = world().System<engine::Input>();
  // A second finger drops the press, so lifting the last finger of a pinch does not count as a
  // tap.
  if (input.touch_count() != 1) {
    pressed_ = false;
    return;
  }
  const engine::Touch& touch = input.touch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    pressPoint = {touch.position.x, touch.position.y, 0};
    pressed_ = true;
  } else if (touch.phase == engine::TouchPhase::Ended && pressed_) {
    pressed_ = false;
    const engine::Vec3 release{touch.position.x, touch.position.y, 0};
    if (glm::length(release - pressPoint) <= distance) CastTap(touch.position);
  } else if (touch.phase == engine::TouchPhase::Cancelled) {
    pressed_ = false;
  }
}

void CameraSceneInput::CastTap(engine::Vec2 screen) {
  if (!sceneCamera) return;
  // Only this layer is in the mask, so colliders on other layers do not block the tap.
  const int layer = world().LayerIndex(kChestLayer);
  const auto hit = engine::Physics::Raycast(world(), sceneCamera->ScreenPointToRay(screen),
                                            kTapRayLength, engine::World::LayerMask(layer));
  if (!hit || !hit->node) return;
  ChestBoxMono* mono = hit->node->GetComponent<ChestBoxMono>();
  // bindChestBox stays null until a chest is bound to the model, and isCouldClick holds back a
  // chest that is not yet open to taps.
  ChestBoxBase* box = mono ? mono->bindChestBox : nullptr;
  if (box && box->isCouldClick) {
    GameFrameWork::Single<MergeLogicManager>::m_Instance().BroadCastOpenChestBox(box->mType,
                                                                                 box->mPos);
  }
}

void CameraFixedPos::Describe(engine::TypeBuilder<CameraFixedPos>& t) {
  t.Field("aimObj", &CameraFixedPos::aimObj);
}

void CameraFixedPos::OnEnable() {
  if (!mCamera) mCamera = node().GetComponent<engine::Camera>();
}

}  // namespace CollectLogic
