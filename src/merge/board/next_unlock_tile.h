#pragma once
// The marker on the next cell to open, attached under the cell's background as "lock". Its
// shimmer shows briefly when it is placed; when its cell opens the lock bursts with an effect,
// and the board then destroys the marker with everything under it.
#include "engine/motion/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"

namespace GameProject {

class NextUnlockTile : public engine::Component {
 public:
  float ItemScale = 1.25f;  // the board's item scale, set when it places the marker

  static void Describe(engine::TypeBuilder<NextUnlockTile>& t) {
    t.Field("ItemScale", &NextUnlockTile::ItemScale);
  }

  void ShowUnlockAnim();
  void PlayPar();

  static constexpr float kShimmerTime = 0.5f;
  static constexpr float kBurstDelay = 0.15f;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Node> lockobj;
  engine::Ref<engine::Animator> _LockAnimator;
  engine::Ref<engine::Node> _liuguangObj;
};

}  // namespace GameProject
