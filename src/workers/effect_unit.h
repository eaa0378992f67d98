#pragma once
// A group of particle systems (on its node and below) played, stopped or removed together.
// With isAutoRemove a copy destroys its node RemoveTime seconds after it was first enabled, so
// code that leaves such an effect behind keeps no reference to it.
#include <vector>

#include "engine/effects/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace CollectLogic {

class EffectUnit : public engine::Component {
 public:
  bool isAutoRemove = false;
  float RemoveTime = 0;
  bool isAutoPlay = false;

  static void Describe(engine::TypeBuilder<EffectUnit>& t) {
    t.Field("isAutoRemove", &EffectUnit::isAutoRemove)
        .Field("RemoveTime", &EffectUnit::RemoveTime)
        .Field("isAutoPlay", &EffectUnit::isAutoPlay);
  }

  // Plays every system; with isDelete the node is destroyed `duration` seconds later.
  void Play(bool isDelete, float duration);
  void Replay();
  void Stop();

  std::vector<engine::Ref<engine::ParticleSystem>> EffectList;
  bool removeFlag = false;
  float curTime = 0;

 protected:
  // Room for the systems is made with the copy, so that its first start gathers them into room
  // it already has.
  void Prepare() override;
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  std::vector<engine::ParticleSystem*> gathered_;
  bool enabledOnce = false;
};

}  // namespace CollectLogic
