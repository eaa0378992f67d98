/*
 * Alternates a hidden wait with one jump. BeginTimer hides and moves the model; Update counts the
 * wait down, plays the jump and calls BeginTimer again when it ends. The clip itself calls the
 * splash methods by their registered names.
 */
#include "mining/whale_unit.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/shared_random.h"
#include "workers/effect_unit.h"

namespace CollectLogic {
namespace {
constexpr std::string_view kJumpState = "jump";
}  // namespace

void WhaleUnit::Describe(engine::TypeBuilder<WhaleUnit>& t) {
  t.Field("mAnimator", &WhaleUnit::mAnimator)
      .Field("mMinTime", &WhaleUnit::mMinTime)
      .Field("mMaxTime", &WhaleUnit::mMaxTime)
      .Field("mPoints", &WhaleUnit::mPoints);
}

void WhaleUnit::BeginTimer() {
  mIsRunning = false;
  engine::Random& random = GameFrameWork::SharedRandom();
  mCurTime = random.Float(mMinTime, mMaxTime);
  engine::Animator* animator = mAnimator.get();
  if (!animator) return;
  engine::Node& model = animator->node();
  model.SetActive(false);
  if (mPoints.empty()) return;
  const int spot = random.Int(0, static_cast<int>(mPoints.size()));
  // Moved while hidden, so the change of spot is not seen. An empty point leaves the model where
  // it was.
  if (const engine::Node* point = mPoints[spot].get()) model.set_position(point->position());
}

void WhaleUnit::Update(float dt) {
  engine::Animator* animator = mAnimator.get();
  if (!mIsRunning) {
    mCurTime -= dt;
    if (mCurTime > 0) return;
    mIsRunning = true;
    if (animator) {
      animator->node().SetActive(true);
      animator->Play(kJumpState, 0);
    }
  } else if (!animator || animator->normalized_time() >= 1) {
    // Without an animator the jump counts as over in the next frame, so the cycle of waits goes
    // on.
    BeginTimer();
  }
}

void whaleAnimationEvent::Describe(engine::TypeBuilder<whaleAnimationEvent>& t) {
  t.Field("effect", &whaleAnimationEvent::effect);
  t.Method("PlayWater", &whaleAnimationEvent::PlayWater);
  t.Method("HideWater", &whaleAnimationEvent::HideWater);
}

void whaleAnimationEvent::PlayWater() {
  EffectUnit* splash = effect.get();
  if (!splash) return;
  // Shown before the replay, because HideWater switches the node off and the splash would
  // otherwise stay unseen.
  splash->node().SetActive(true);
  splash->Replay();
}

void whaleAnimationEvent::HideWater() {
  if (EffectUnit* splash = effect.get()) splash->node().SetActive(false);
}

}  // namespace CollectLogic
