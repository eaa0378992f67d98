/*
 * Makes one hand at a time from a template and drives it with an endlessly looping sequence. Show
 * and ShowDrag share Make, which records the node, and keep the sequence so that Remove can stop
 * it.
 */
#include "screens/kit/hint_hand.h"

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/resources_mgr.h"
#include "merge/board/board_services.h"
#include "merge/state/game_ui_def.h"

namespace GameProject::ScreenKit {
namespace {

constexpr float kFrameSeconds = 0.5f;
constexpr float kPressSeconds = 1;
constexpr float kSlideSeconds = 1;

// Puts a picture of the hands' atlas on the hand.
std::function<void()> SpriteSwap(engine::Node& hand, const char* sprite) {
  engine::Image* image = hand.GetComponent<engine::Image>();
  // A hand without an image still gets a callable step, so the sequence keeps its timing.
  if (image == nullptr) return [] {};
  // Looked up once: the loop swaps the two pictures for as long as the hand shows.
  const engine::SpriteData* picture = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
      "merge_ui_tex", "game_mergetex_1", sprite, false, true, false);
  return [image, picture] { image->sprite = picture; };
}

}  // namespace

engine::Node* HintHand::Make(engine::Node& parent, std::string_view templateName, engine::Vec3 at,
                             float scale) {
  engine::Node* hand = BoardServices::GetInstance().Templates().Make(GameUIDef::UILAYER_PATH_HOME,
                                                                     templateName, &parent);
  if (hand == nullptr) return nullptr;
  _guideHand = hand;
  hand->set_local_position(at);
  hand->set_local_scale(engine::Vec3(scale));
  return hand;
}

bool HintHand::Show(engine::Node& parent, std::string_view templateName, engine::Vec3 at,
                    float scale) {
  // The existing hand stays where it is; the new parent, place and scale are ignored.
  if (Exists()) return true;
  engine::Node* hand = Make(parent, templateName, at, scale);
  if (hand == nullptr) return false;
  engine::Sequence swap = engine::Tween::Sequence(*hand);
  // One round lasts a second. The template's own picture shows for the first half second;
  // afterwards click_2 carries over into the next round's first interval, so each picture stays
  // half a second.
  swap.AppendInterval(kFrameSeconds)
      .AppendCallback(SpriteSwap(*hand, "click_1"))
      .AppendInterval(kFrameSeconds)
      .AppendCallback(SpriteSwap(*hand, "click_2"))
      .Loops(-1);
  _guideHandTween = swap;
  return true;
}

bool HintHand::ShowDrag(engine::Node& parent, std::string_view templateName, engine::Vec3 from,
                        engine::Vec3 to) {
  if (Exists()) return true;
  engine::Node* hand = Make(parent, templateName, from, 1);
  if (hand == nullptr) return false;
  engine::Sequence loop = engine::Tween::Sequence(*hand);
  // One round lasts 2.5 seconds: click_2 for 1, click_1 for 0.5, then a slide of 1 still showing
  // click_1. The jump back closes the round; without it the next press would begin at the far end.
  loop.AppendCallback(SpriteSwap(*hand, "click_2"))
      .AppendInterval(kPressSeconds)
      .AppendCallback(SpriteSwap(*hand, "click_1"))
      .AppendInterval(kFrameSeconds)
      .Append(engine::Tween::LocalMove(*hand, to, kSlideSeconds))
      .AppendCallback([hand, from] { hand->set_local_position(from); })
      .Loops(-1);
  _guideHandTween = loop;
  return true;
}

void HintHand::Remove() {
  // Stopped before the node goes, because the callbacks hold bare pointers to the hand and its
  // image.
  if (_guideHandTween) _guideHandTween->Kill();
  _guideHandTween.reset();
  if (engine::World* world = engine::World::Current()) world->Destroy(_guideHand);
  // Exists turns false at once, so a new hand can be shown straight away.
  _guideHand = nullptr;
}

}  // namespace GameProject::ScreenKit
