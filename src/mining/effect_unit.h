#pragma once
// A group of particle systems played, stopped or removed together: every system on its node and
// below it. With a removal countdown running it destroys its node when the time is up, so an
// effect copied from a template that removes itself needs no owner.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {
class ParticleSystem;
}

namespace CollectLogic {

class EffectUnit : public engine::Component {
 public:
  // Plays every system; with isDelete the node goes duration seconds later.
  void Play(bool isDelete, float duration);
  void Replay();
  void Stop();
  bool IsRemoving() const { return removeFlag; }

  // Content fields.
  bool isAutoRemove = false;
  float RemoveTime = 0;
  bool isAutoPlay = false;

  static void Describe(engine::TypeBuilder<EffectUnit>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Collect();
  std::vector<engine::Ref<engine::ParticleSystem>> EffectList;
  bool removeFlag = false;
  float curTime = 0;
  bool enabledOnce = false;
};

}  // namespace CollectLogic
