#pragma once
// The tutorial's spotlight: a full-screen form darkened everywhere but a round hole over the
// control or cell the player is meant to touch. The hole lives in the material of the image on
// the form's child "circle": "_Center" (x, y in the form's own space, then 0, 0) and "_Silder"
// (the radius in the same units). Each operation sets the material at once; only the tweens run
// over the following frames, and a new animation first kills the running ones, so the last call
// wins. "CircleMask" covers the board and the HUD; "CircleMaskForShop" covers the shop's list
// and the boost dialog.
#include "engine/core/math.h"
#include "framework/base_ui_form.h"

namespace engine {
class Material;
}

namespace GameProject {

class CircleMask : public GameFrameWork::BaseUIForm {
 public:
  // Places the hole; with stopAnim the running animation is killed first.
  void SetPosAndSize(engine::Vec2 pos, float radius, bool stopAnim);
  // Jumps to the start, then tweens centre and radius to the end over `time` seconds.
  void SetPosAndSizeAnim(engine::Vec2 posSt, float radiusST, engine::Vec2 posEnd, float radiusEnd,
                         float time);
  // Tweens from where the hole is now to the end over `time` seconds.
  void SetPosAndSizeAnimTo(engine::Vec2 posEnd, float radiusEnd, float time);
  // Ends the darkened rectangle size.y units below the top of the screen (and size.x short of
  // its right edge); (0, 0) covers the whole screen again.
  void SetBgSize(engine::Vec2 size);

  engine::Vec2 Center() const;
  float Radius() const;

 protected:
  void Awake() override;

 private:
  engine::Material* HoleMaterial() const;
  void KillAnim();
  void TweenTo(engine::Vec2 posEnd, float radiusEnd, float time);
};

// The spotlight over a popup: shown beside it rather than stacked on it.
class CircleMaskForShop : public CircleMask {};

}  // namespace GameProject
