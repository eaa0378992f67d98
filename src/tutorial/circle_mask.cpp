/*
 * Moves and resizes the round hole by writing two properties of the material that HoleMaterial()
 * looks up anew for each call. The placing calls write at once; the animated ones go on to
 * TweenTo, which runs one tween for the centre and one for the radius. Without the child "circle"
 * or its image, the hole's setters do nothing and its getters return zero.
 */
#include "tutorial/circle_mask.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/scene_node_helper.h"
#include "screens/screen_display.h"

namespace GameProject {
namespace {

constexpr const char* kCenter = "_Center";
constexpr const char* kRadius = "_Silder";

}  // namespace

void CircleMask::Awake() { ScreenDisplay::Apply(*this); }

engine::Material* CircleMask::HoleMaterial() const {
  engine::Node* circle = GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "circle");
  engine::Image* image = circle != nullptr ? circle->GetComponent<engine::Image>() : nullptr;
  return image != nullptr ? &image->material : nullptr;
}

void CircleMask::KillAnim() {
  if (engine::Material* material = HoleMaterial()) engine::Tween::KillTweensOf(material);
}

void CircleMask::SetPosAndSize(engine::Vec2 pos, float radius, bool stopAnim) {
  if (stopAnim) KillAnim();
  engine::Material* material = HoleMaterial();
  if (material == nullptr) return;
  material->SetVector(kCenter, engine::Vec4(pos, 0, 0));
  material->SetFloat(kRadius, radius);
}

// TweenTo gives its tweens no start value, just getters that read the material, so the start has
// to be written there before they are made.
void CircleMask::SetPosAndSizeAnim(engine::Vec2 posSt, float radiusST, engine::Vec2 posEnd,
                                   float radiusEnd, float time) {
  SetPosAndSize(posSt, radiusST, false);
  KillAnim();
  TweenTo(posEnd, radiusEnd, time);
}

void CircleMask::SetPosAndSizeAnimTo(engine::Vec2 posEnd, float radiusEnd, float time) {
  KillAnim();
  TweenTo(posEnd, radiusEnd, time);
}

void CircleMask::TweenTo(engine::Vec2 posEnd, float radiusEnd, float time) {
  engine::Material* material = HoleMaterial();
  if (material == nullptr) return;
  // The setters look the material up again through this Ref on each step, so a step that comes
  // after the form is gone writes nothing.
  const engine::Ref<CircleMask> self(*this);
  const auto holeOf = [self]() -> engine::Material* {
    CircleMask* mask = self.get();
    return mask != nullptr ? mask->HoleMaterial() : nullptr;
  };
  // Both tweens take the material as their target, because that is what KillAnim passes to
  // KillTweensOf; a tween without it would run on against the next one.
  engine::Tween::To(
      *this, [material] { return engine::Vec2(material->GetVector(kCenter)); },
      [holeOf](engine::Vec2 c) {
        if (engine::Material* m = holeOf()) m->SetVector(kCenter, engine::Vec4(c, 0, 0));
      },
      posEnd, time)
      .SetTarget(material);
  engine::Tween::To(
      *this, [material] { return material->GetFloat(kRadius); },
      [holeOf](float r) {
        if (engine::Material* m = holeOf()) m->SetFloat(kRadius, r);
      },
      radiusEnd, time)
      .SetTarget(material);
}

void CircleMask::SetBgSize(engine::Vec2 size) {
  if (auto* rect = node().GetComponent<engine::RectTransform>()) {
    // The y is negated because offsets grow upwards: a size of (0, 480) gives (0, -480), which
    // lowers the top edge by 480.
    rect->set_offset_max({size.x, -size.y});
  }
}

engine::Vec2 CircleMask::Center() const {
  const engine::Material* material = HoleMaterial();
  return material != nullptr ? engine::Vec2(material->GetVector(kCenter)) : engine::Vec2(0);
}

float CircleMask::Radius() const {
  const engine::Material* material = HoleMaterial();
  return material != nullptr ? material->GetFloat(kRadius) : 0;
}

}  // namespace GameProject
