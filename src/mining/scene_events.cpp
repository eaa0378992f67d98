/*
 * Two countdowns that end by acting on the scene: one creates the lake chest, the other makes a
 * placed chest usable. Each acts in the frame its time runs out and then reports itself done.
 */
#include "mining/scene_events.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "framework/shared_random.h"
#include "mining/chest_box_base.h"
#include "mining/collect_scene_base.h"
#include "mining/scene_config.h"

namespace CollectLogic {
namespace {
constexpr float kFirstLakeChestDelay = 0.5f;
constexpr int kLakeChestType = 4;
constexpr int kLakeSlot = 4;
}  // namespace

NormalEventLakeChest::NormalEventLakeChest(CollectSceneBase& scene, bool isFirst)
    : mScene(scene),
      mTimer(isFirst ? kFirstLakeChestDelay
                     : GameFrameWork::SharedRandom().Float(SceneConfig::LakeChestCreateMinTime,
                                                           SceneConfig::LakeChestCreateMaxTime)) {}

bool NormalEventLakeChest::Run(float SecTime) {
  mTimer -= SecTime;
  if (mTimer > 0) return false;
  mScene.CreateChestBox(kLakeChestType, kLakeSlot);
  return true;
}

NormalEventShowFinger::NormalEventShowFinger(engine::SpriteRenderer* sr, ChestBoxBase& chestBox)
    : mSr(sr), mChestBox(chestBox) {
  // Hidden at once, so the hint does not show at full strength before the first Run().
  if (sr) GameFrameWork::Extension::SetAlpha(*sr, 0);
}

bool NormalEventShowFinger::Run(float SecTime) {
  engine::Node* model = mChestBox.mSceneObject.get();
  // Checked before the timer moves: a chest that has gone, is inactive or can already be tapped
  // gets none of the changes below.
  if (!model || !model->active_in_hierarchy() || mChestBox.isCouldClick) return true;
  const float alpha = mTimer.fRun(SecTime);
  // A missing hint only skips the drawing; the timer still opens the chest.
  if (engine::SpriteRenderer* sr = mSr.get()) GameFrameWork::Extension::SetAlpha(*sr, alpha);
  if (!mTimer.isFinished()) return false;
  mChestBox.isCouldClick = true;
  mChestBox.ShowProgressBar();
  mChestBox.mIsRunningUpdate = true;
  return true;
}

}  // namespace CollectLogic
