/*
 * Keeps the list of switched-on animators and advances the active ones in each Step. An animator's
 * system_index_ is its place in the list, or -1 when it is not listed, which turns a second Add or
 * Remove into a no-op. During a pass Remove only empties the place, so the indices being walked
 * stay put; Compact closes the gaps afterwards and renumbers.
 */
#include "engine/motion/animator_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) { animators_.reserve(64); }

void AnimatorSystem::Add(Animator& animator) {
  if (animator.system_index_ >= 0) return;
  animator.system_index_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
  ++count_;
}

void AnimatorSystem::Remove(Animator& animator) {
  if (animator.system_index_ < 0) return;
  animators_[animator.system_index_] = nullptr;
  animator.system_index_ = -1;
  --count_;
  holes_ = true;
  if (!stepping_) Compact();
}

void AnimatorSystem::Compact() {
  if (!holes_) return;
  animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    animators_[i]->system_index_ = static_cast<int>(i);
  }
  holes_ = false;
}

void AnimatorSystem::Step(float dt) {
  stepping_ = true;
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (!animator || !animator->active_and_enabled()) continue;
    // An animator that throws is logged, and the ones after it still step.
    try {
      animator->Advance(dt);
    } catch (const std::exception& e) {
      LogError("exception in the animator on " + animator->node().name() + ": " + e.what());
    }
  }
  stepping_ = false;
  Compact();
}

}  // namespace engine
