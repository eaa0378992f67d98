#pragma once
// The scene controller's own waiting work: the lake chest that arrives after a delay, and a new
// chest's tap hint that fades in before the chest can be tapped.
#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"
#include "mining/normal_event.h"

namespace engine {
class SpriteRenderer;
}

namespace CollectLogic {

class CollectSceneBase;
class ChestBoxBase;

// Puts the diamond chest into the lake slot once its delay has run out: 0.5 s for the first
// one, else 120 to 300 s.
class NormalEventLakeChest : public NormalEventBase {
 public:
  NormalEventLakeChest(CollectSceneBase& scene, bool isFirst);
  bool Run(float SecTime) override;
  float TimeLeft() const { return mTimer; }

 private:
  CollectSceneBase& mScene;
  float mTimer;
};

// Fades a placed chest's hint in over 0.6 s; then the chest answers taps, shows its life bar and
// counts its life. Ends early, changing nothing, when the chest left the scene meanwhile.
class NormalEventShowFinger : public NormalEventBase {
 public:
  static constexpr float kFadeSeconds = 0.6f;

  NormalEventShowFinger(engine::SpriteRenderer* sr, ChestBoxBase& chestBox);
  bool Run(float SecTime) override;

 private:
  engine::Ref<engine::SpriteRenderer> mSr;
  ChestBoxBase& mChestBox;
  Timer::clTimerBetweenValue mTimer{kFadeSeconds, 0, 1, false};
};

}  // namespace CollectLogic
