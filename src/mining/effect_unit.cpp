/*
 * Gathers the particle systems once in Awake, then plays or stops them as a group. Both OnEnable
 * and Play can arm the removal countdown, which Update runs down before destroying the node.
 */
#include "mining/effect_unit.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace CollectLogic {

void EffectUnit::Describe(engine::TypeBuilder<EffectUnit>& t) {
  t.Field("isAutoRemove", &EffectUnit::isAutoRemove)
      .Field("RemoveTime", &EffectUnit::RemoveTime)
      .Field("isAutoPlay", &EffectUnit::isAutoPlay);
}

void EffectUnit::Collect() {
  std::vector<engine::ParticleSystem*> found;
  node().GetComponentsInChildren(found);
  EffectList.assign(found.begin(), found.end());
}

void EffectUnit::Awake() { Collect(); }

void EffectUnit::OnEnable() {
  // Auto play and auto removal belong to the first enabling only; enabling the node again neither
  // replays the effect nor restarts its countdown.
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
  // Without isDelete, a countdown that is already running is left as it is.
  if (isDelete) {
    removeFlag = true;
    curTime = duration;
  }
}

void EffectUnit::Replay() {
  for (const auto& system : EffectList) {
    if (engine::ParticleSystem* s = system.get()) s->Play(false);
  }
}

void EffectUnit::Stop() {
  for (const auto& system : EffectList) {
    if (engine::ParticleSystem* s = system.get()) s->Stop(false);
  }
}

void EffectUnit::Update(float dt) {
  if (!removeFlag) return;
  curTime -= dt;
  if (curTime <= 0) {
    // Cleared first, so the destruction is requested once.
    removeFlag = false;
    world().Destroy(&node());
  }
}

}  // namespace CollectLogic
