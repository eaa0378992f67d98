#pragma once
// Steps every active animator once a frame, at FramePhase::Animators (after tweens), in the
// order they were switched on. Animators switched on during the pass start in the next frame.
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Animator;

class AnimatorSystem final : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Animators;
  explicit AnimatorSystem(World& world);

  void Step(float dt) override;
  void Add(Animator& animator);
  void Remove(Animator& animator);
  int animator_count() const { return count_; }

 private:
  void Compact();

  std::vector<Animator*> animators_;  // nullptr where one was removed
  int count_ = 0;
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace engine
