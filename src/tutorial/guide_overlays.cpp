/*
 * Runs the tutorial's overlay forms: each fits itself to the screen in Awake, then in Start sets
 * its text or begins looping animations on children found by name. A child that is not there just
 * leaves its part out. The swipe and rotate forms keep their sequences and kill them in OnDestroy,
 * because these loop without end and their callbacks hold raw pointers to the children's parts.
 */
#include "tutorial/guide_overlays.h"

#include <functional>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "merge/state/merge_def.h"
#include "screens/screen_display.h"

namespace GameProject {
namespace {

namespace SceneNodeHelper = GameFrameWork::SceneNodeHelper;

// The image is looked up once, when the sequence is built, and the sprite is loaded when the
// callback runs. The name is kept as a bare pointer, so it has to outlive the loop, as a string
// literal does.
std::function<void()> SetSprite(engine::Node* node, const char* sprite) {
  engine::Image* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
  return [image, sprite] {
    if (image == nullptr) return;
    image->sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
        "merge_ui_tex", "game_mergetex_1", sprite, false, true, false);
  };
}

// Two pictures in turn, the first for a second and the second for half a second.
engine::Sequence Flip(engine::Node& node, const char* first, const char* second) {
  engine::Sequence loop = engine::Tween::Sequence(node);
  loop.AppendCallback(SetSprite(&node, first))
      .AppendInterval(1)
      .AppendCallback(SetSprite(&node, second))
      .AppendInterval(0.5f)
      .Loops(-1);
  return loop;
}

}  // namespace

void GuidecoinTip::Awake() { ScreenDisplay::Apply(*this); }

void GuidecoinTip::Start() {
  engine::Node* text = SceneNodeHelper::FindTheChildNode(node(), "tip_str_1");
  if (text != nullptr) {
    if (auto* label = text->GetComponent<engine::Text>()) {
      label->text = GameFrameWork::LauguageMgr::GetInstance().ShowText("guide_tip_4");
    }
  }
  // The text is already set by now, so this return skips just the scale and the two positions
  // meant for the full-screen layout.
  const MergeDef& def = MergeDef::GetInstance();
  if (!def.IsFuLLScreen) return;
  node().set_local_scale(def.FullScreenScale);
  if (text != nullptr) text->set_local_position({-302, -290, 0});
  if (engine::Node* tip = SceneNodeHelper::FindTheChildNode(node(), "tip_1")) {
    tip->set_local_position({-298, -272, 0});
  }
}

void GuideSwipeScene::Awake() { ScreenDisplay::Apply(*this); }

void GuideSwipeScene::Start() {
  engine::Node* hand = SceneNodeHelper::FindTheChildNode(node(), "hand");
  if (hand == nullptr) return;
  // The place to return to after each round of 1 + 0.5 + 1 = 2.5 seconds. The move ends at a fixed
  // p.x + 400, so without the jump back the hand would stand still from the second round on.
  const engine::Vec3 p = hand->local_position();
  engine::Sequence loop = engine::Tween::Sequence(*hand);
  loop.AppendCallback(SetSprite(hand, "click_2"))
      .AppendInterval(1)
      .AppendCallback(SetSprite(hand, "click_1"))
      .AppendInterval(0.5f)
      .Append(engine::Tween::LocalMove(*hand, {p.x + 400, p.y, p.z}, 1))
      .AppendCallback([hand, p] { hand->set_local_position(p); })
      .Loops(-1);
  handTween = loop;
}

void GuideSwipeScene::OnDestroy() {
  if (handTween) handTween->Kill();
  handTween.reset();
}

void GuideRotateScene::Awake() { ScreenDisplay::Apply(*this); }

void GuideRotateScene::Start() {
  if (engine::Node* hand = SceneNodeHelper::FindTheChildNode(node(), "hand")) {
    handTween = Flip(*hand, "zoom_1", "zoom_2");
  }
  if (engine::Node* icon = SceneNodeHelper::FindTheChildNode(node(), "icon")) {
    scTween = Flip(*icon, "zoom_4", "zoom_3");
  }
}

void GuideRotateScene::OnDestroy() {
  if (handTween) handTween->Kill();
  if (scTween) scTween->Kill();
  handTween.reset();
  scTween.reset();
}

}  // namespace GameProject
