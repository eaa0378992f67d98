/*
 * Awake looks up three optional parts, puts each in its hidden state and starts the entrance. The
 * entrance and the exit then tween the same three values, mask colour, root scale and group alpha,
 * towards opposite ends. A missing part is skipped, and the returned length stays the same.
 */
#include "screens/in_out_show_anim.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/scene_node_helper.h"
#include "merge/state/merge_def.h"

namespace GameProject {
namespace {

engine::Color Black(float alpha) { return {0, 0, 0, alpha}; }

}  // namespace

void InOutShowAnim::Awake() {
  mask = node().GetComponent<engine::Image>();
  root = GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "root");
  rootGp = node().GetComponent<engine::CanvasGroup>();
  // InScene names only end values, so clear, zero-sized starting values must be set before it
  // runs; otherwise a popup built fully visible would have nothing to grow from.
  if (rootGp != nullptr) rootGp->alpha = 0;
  if (root != nullptr) root->set_local_scale(engine::Vec3(0));
  if (mask != nullptr) mask->color = Black(0);
  InScene();
}

float InOutShowAnim::InScene() {
  if (mask != nullptr) {
    engine::Tween::To(
        *this, [m = mask] { return m->color; }, [m = mask](engine::Color c) { m->color = c; },
        Black(kMaskAlpha), kInSeconds);
  }
  if (root != nullptr) {
    const MergeDef& def = MergeDef::GetInstance();
    // The end size is FullScreenScale or 1, never the scale the template's root had before Awake
    // zeroed it.
    const engine::Vec3 full = def.IsFuLLScreen ? def.FullScreenScale : engine::Vec3(1);
    engine::Tween::Scale(*root, full, kInSeconds).Ease(engine::Easing::OutQuart);
  }
  if (rootGp != nullptr) {
    engine::Tween::To(
        *this, [g = rootGp] { return g->alpha; }, [g = rootGp](float a) { g->alpha = a; }, 1.0f,
        kInSeconds);
  }
  return kInSeconds;
}

float InOutShowAnim::OutScene() {
  if (mask != nullptr) {
    engine::Tween::To(
        *this, [m = mask] { return m->color; }, [m = mask](engine::Color c) { m->color = c; },
        Black(0), kOutSeconds);
  }
  if (root != nullptr) {
    engine::Tween::Scale(*root, engine::Vec3(0), kOutSeconds).Ease(engine::Easing::InExpo);
  }
  if (rootGp != nullptr) {
    engine::Tween::To(
        *this, [g = rootGp] { return g->alpha; }, [g = rootGp](float a) { g->alpha = a; }, 0.0f,
        kOutSeconds);
  }
  return kOutSeconds;
}

}  // namespace GameProject
