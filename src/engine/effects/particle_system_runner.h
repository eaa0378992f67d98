#pragma once
// Steps every particle system on an active node once a frame, in the particles phase.
#include <cstddef>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRunner : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Particles;
  explicit ParticleSystemRunner(World&) {}

  void Step(float dt) override;
  std::size_t active_count() const { return active_.size(); }

 private:
  friend class ParticleSystem;
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  std::vector<ParticleSystem*> active_;
};

}  // namespace engine
