/*
 * Moves a chest in two stages: Play hangs it on the dragon's carrying point, and ToBox moves it
 * under `root` and starts a glide that Update carries out. Prepare has to run before Play, because
 * it finds the carrying point and sizes the timers. The started flag of resumePosLerp shows that a
 * glide is under way, and its end triggers the settle callback.
 */
#include "mining/box_dragon_system.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "mining/chest_box_base.h"

namespace CollectLogic {
namespace {
// How the chest hangs from the carrying point.
constexpr engine::Vec3 kCarriedPosition{0.0297f, -0.0232f, -0.0019f};
constexpr engine::Vec3 kCarriedAngles{26.888f, -90.00001f, 0};
constexpr float kCarriedScale = 0.02f;
constexpr std::string_view kRouteState = "path1";
}  // namespace

void BoxDragonSystem::Describe(engine::TypeBuilder<BoxDragonSystem>& t) {
  t.Field("mAnimator", &BoxDragonSystem::mAnimator)
      .Field("chestOriginalPos", &BoxDragonSystem::chestOriginalPos)
      .Field("root", &BoxDragonSystem::root)
      .Field("chestResumePosTime", &BoxDragonSystem::chestResumePosTime);
  // The route clip's events go by these names, so they must stay the same as in the clip.
  t.Method("ToBox", &BoxDragonSystem::ToBox);
  t.Method("ToFinish", &BoxDragonSystem::ToFinish);
}

void BoxDragonSystem::Prepare() {
  mDragonFixPoint = node().Find(kFixPointPath);
  // The timers are built again here because their member initialisers use 1 second instead of the
  // content's chestResumePosTime.
  resumePosLerp =
      Timer::clTimerBetweenValue(chestResumePosTime, engine::Vec3(0), engine::Vec3(0), false);
  resumeRotateLerp =
      Timer::clTimerBetweenValue(chestResumePosTime, engine::Vec3(0), engine::Vec3(0), false);
}

bool BoxDragonSystem::HasFixPoint() const { return static_cast<bool>(mDragonFixPoint); }

void BoxDragonSystem::Play(ChestBoxBase& box) {
  // Only a pointer is kept: the box is not owned and must outlive the glide.
  ChestBox = &box;
  node().SetActive(true);
  if (engine::Animator* animator = mAnimator.get()) animator->Play(kRouteState, 0);
  engine::Node* chest = box.mSceneObject.get();
  if (!chest) return;
  GameFrameWork::Extension::SetParent(*chest, mDragonFixPoint.get(), false);
  // These values are relative to the carrying point, so they are set after the chest has its new
  // parent.
  chest->set_local_position(kCarriedPosition);
  chest->set_local_euler_angles(kCarriedAngles);
  chest->set_local_scale(engine::Vec3(kCarriedScale));
}

// Hides the dragon only; ChestBox and the glide's flag stay as they are.
void BoxDragonSystem::Stop() { node().SetActive(false); }

void BoxDragonSystem::ToBox() {
  engine::LogInfo("ToBox");
  if (!ChestBox) return;
  engine::Node* chest = ChestBox->mSceneObject.get();
  engine::Node* spot = chestOriginalPos.get();
  // Without a chest node or a spot no glide starts, and so the settle callback is not called
  // either.
  if (!chest || !spot) return;
  GameFrameWork::Extension::SetParent(*chest, root.get(), false);
  const engine::Vec3 angles = chest->local_euler_angles();
  const engine::Vec3 spotAngles = spot->local_euler_angles();
  resumePosLerp.resetVector(chest->local_position(), spot->local_position());
  // The chest keeps its own turn about y and takes x and z from the spot: (10, 80, 5) over a spot
  // at (0, 30, 0) ends at (0, 80, 0).
  resumeRotateLerp.resetVector(angles, {spotAngles.x, angles.y, spotAngles.z});
  resumePosLerp.reset();
  resumeRotateLerp.reset();
  resumePosLerp.mbIsStarted = true;
}

void BoxDragonSystem::ToFinish() {
  engine::LogInfo("ToFinish");
  node().SetActive(false);
}

void BoxDragonSystem::Update(float dt) {
  if (!resumePosLerp.mbIsStarted) return;
  const engine::Vec3 position = resumePosLerp.vRun(dt);
  const engine::Vec3 angles = resumeRotateLerp.vRun(dt);
  if (ChestBox) {
    if (engine::Node* chest = ChestBox->mSceneObject.get()) {
      chest->set_local_position(position);
      chest->set_local_euler_angles(angles);
    }
  }
  if (resumePosLerp.isFinished()) {
    // Cleared before the callback, so that the callback runs once per glide and a glide it starts
    // itself is not cancelled here.
    resumePosLerp.mbIsStarted = false;
    if (boxSetFinishCallBack) boxSetFinishCallBack();
  }
}

}  // namespace CollectLogic
