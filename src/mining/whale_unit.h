#pragma once
// The whale of the lake: it waits hidden for a random time, then jumps ("jump" on its model's
// animator) at one of its spots drawn at random, splashing as the clip says, and hides again at a
// new spot. Changes nothing outside its own nodes.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class EffectUnit;

// On the whale's parent node; the model is the animator's node, hidden while the whale waits.
class WhaleUnit : public engine::Component {
 public:
  // Hides the model at a spot drawn at random and starts a wait of mMinTime to mMaxTime.
  void BeginTimer();
  bool IsRunning() const { return mIsRunning; }
  float TimeLeft() const { return mCurTime; }

  engine::Ref<engine::Animator> mAnimator;         // content
  float mMinTime = 0;                              // content, seconds
  float mMaxTime = 0;                              // content, seconds
  std::vector<engine::Ref<engine::Node>> mPoints;  // content: the jump spots

  static void Describe(engine::TypeBuilder<WhaleUnit>& t);

 protected:
  void Awake() override { BeginTimer(); }
  void Update(float dt) override;

 private:
  bool mIsRunning = false;
  float mCurTime = 0;
};

// On the whale model: its "jump" clip calls these to show and hide the splash.
class whaleAnimationEvent : public engine::Component {
 public:
  void PlayWater();
  void HideWater();

  engine::Ref<EffectUnit> effect;  // content

  static void Describe(engine::TypeBuilder<whaleAnimationEvent>& t);
};

}  // namespace CollectLogic
