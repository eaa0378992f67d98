/*
 * Drives a node's particle systems as one group and counts down to destroying that node. Awake has
 * to fill EffectList before OnEnable or Play can start anything. Play and the first enabling
 * merely arm the countdown; Update carries it out.
 */
#include "workers/effect_unit.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace CollectLogic {

void EffectUnit::Prepare() {
  node().GetComponentsInChildren(gathered_);
  EffectList.reserve(gathered_.size());
  gathered_.clear();
}

void EffectUnit::Awake() {
  gathered_.clear();
  node().GetComponentsInChildren(gathered_);
  EffectList.assign(gathered_.begin(), gathered_.end());
}

void EffectUnit::OnEnable() {
  // Enabled again later, the effect neither replays by itself nor gets a fresh countdown.
  if (enabledOnce) return;
  enabledOnce = true;
  if (isAutoPlay) Replay();
  if (isAutoRemove) {
    removeFlag = true;
    curTime = RemoveTime;
  }
}

void EffectUnit::Play(bool isDelete, float duration) {
  Replay();
  if (isDelete) {
    removeFlag = true;
    curTime = duration;
  }
}

void EffectUnit::Replay() {
  for (const auto& system : EffectList) {
    if (system) system->Play(false);
  }
}

void EffectUnit::Stop() {
  for (const auto& system : EffectList) {
    if (system) system->Stop(false);
  }
}

void EffectUnit::Update(float dt) {
  if (!removeFlag) return;
  curTime -= dt;
  if (curTime <= 0) {
    removeFlag = false;
    world().Destroy(&node());
  }
}

}  // namespace CollectLogic
