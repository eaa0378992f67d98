/*
 * Keeps an unordered array of systems to step, in which every system remembers its own slot, so
 * adding and removing need no search.
 */
#include "engine/effects/particle_system_runner.h"

#include "engine/effects/particle_system.h"

namespace engine {

void ParticleSystemRunner::Step(float dt) {
  for (ParticleSystem* system : active_) system->Simulate(dt);
}

void ParticleSystemRunner::Add(ParticleSystem& system) {
  if (system.runner_slot_ >= 0) return;
  system.runner_slot_ = static_cast<int>(active_.size());
  active_.push_back(&system);
}

void ParticleSystemRunner::Remove(ParticleSystem& system) {
  const int slot = system.runner_slot_;
  if (slot < 0) return;
  ParticleSystem* last = active_.back();
  active_[slot] = last;
  last->runner_slot_ = slot;
  active_.pop_back();
  // Comes last, because a system in the final slot has just been given its slot again.
  system.runner_slot_ = -1;
}

}  // namespace engine
