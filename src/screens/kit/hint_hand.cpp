#include "screens/kit/hint_hand.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/resources_mgr.h"
#include "merge/board/board_services.h"
#include "merge/state/game_ui_def.h"

namespace GameProject::ScreenKit {
namespace {

constexpr float kFrameSeconds = 0.5f;

}  // namespace

bool HintHand::Show(engine::Node& parent, std::string_view templateName, engine::Vec3 at,
                    float scale) {
  if (Exists()) return true;
  engine::Node* hand = BoardServices::GetInstance().Templates().Make(GameUIDef::UILAYER_PATH_HOME,
                                                                     templateName, &parent);
  if (hand == nullptr) return false;
  _guideHand = hand;
  hand->set_local_position(at);
  hand->set_local_scale(engine::Vec3(scale));
  engine::Image* image = hand->GetComponent<engine::Image>();
  const auto frame = [image](const char* sprite) {
    return [image, sprite] {
      if (image == nullptr) return;
      image->sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
          "merge_ui_tex", "game_mergetex_1", sprite, false, true, false);
    };
  };
  engine::Sequence swap = engine::Tween::Sequence(*hand);
  swap.AppendInterval(kFrameSeconds)
      .AppendCallback(frame("click_1"))
      .AppendInterval(kFrameSeconds)
      .AppendCallback(frame("click_2"))
      .Loops(-1);
  _guideHandTween = swap;
  return true;
}

void HintHand::Remove() {
  if (_guideHandTween) _guideHandTween->Kill();
  _guideHandTween.reset();
  if (engine::World* world = engine::World::Current()) world->Destroy(_guideHand);
  _guideHand = nullptr;
}

}  // namespace GameProject::ScreenKit
