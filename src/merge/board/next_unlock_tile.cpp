/*
 * Shows the marker's shimmer for half a second after it starts, and plays the lock's burst on
 * request: trigger and sound at once, then the effect in place of the icon after a short delay.
 */
#include "merge/board/next_unlock_tile.h"

#include "engine/scene/world.h"
#include "merge/board/board_services.h"
#include "merge/state/game_def.h"

namespace GameProject {

void NextUnlockTile::Start() {
  if (engine::Node* icon = node().FindChild("lockicon")) {
    lockobj = icon;
    _LockAnimator = icon->GetComponent<engine::Animator>();
  }
  if (engine::Node* shimmer = node().FindChild("liuguang")) {
    _liuguangObj = shimmer;
    // ItemScale is read here, so it must be set before Start runs.
    shimmer->set_local_scale(shimmer->local_scale() * ItemScale);
    // The delayed call keeps its own reference to the shimmer and looks the world up again when it
    // fires.
    engine::Ref<engine::Node> held = shimmer;
    Invoke(kShimmerTime, [held] {
      if (engine::World* world = engine::World::Current()) world->Destroy(held);
    });
  }
}

void NextUnlockTile::ShowUnlockAnim() {
  if (_LockAnimator) _LockAnimator->SetTrigger("boom");
  BoardServices::GetInstance().PlaySound(GameDef::Audio_UI_Unlock_01);
  Invoke(kBurstDelay, [this] { PlayPar(); });
}

void NextUnlockTile::PlayPar() {
  float iconY = 0;
  if (engine::Node* icon = lockobj.get()) {
    iconY = icon->local_position().y;
    icon->SetActive(false);
  }
  engine::Node* effect =
      BoardServices::GetInstance().Templates().Make(kBoardEffectBundle, "merge_jiesuo", &node());
  if (effect == nullptr) return;
  effect->SetParent(&node(), false);
  // Takes the icon's height, or 0 when there is no icon.
  effect->set_local_position({0, iconY, 0});
  effect->set_local_scale(effect->local_scale() * ItemScale);
}

}  // namespace GameProject
