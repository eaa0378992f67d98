/*
 * Derives the tutorial and tall-screen flags from the save and the screen size, and reads the
 * clock through the current world.
 */
#include "app/player_state_standin.h"

#include <cmath>

#include "engine/scene/world.h"
#include "framework/run_scope.h"
#include "framework/user_file_data.h"

namespace GameProject {
namespace {

constexpr int kLastTutorialStep = 25;
constexpr float kTallScreen = 1.9f;

}  // namespace

PlayerStateStandIn& PlayerStateStandIn::GetInstance() {
  return GameFrameWork::RunInstance<PlayerStateStandIn>();
}

void PlayerStateStandIn::Init() {
  IfNewPlayerGuide =
      GameFrameWork::UserFileData::GetInstance().GetIntForKey("id_14", 1) <= kLastTutorialStep;
  // Without a world the flag keeps its default, false. A 1080 x 2340 screen has a ratio of 2.17
  // and counts as tall; 1080 x 1920, at 1.78, does not.
  if (const engine::World* world = engine::World::Current()) {
    const engine::Vec2 screen = world->screen_size();
    IsFuLLScreen = screen.y / screen.x >= kTallScreen;
  }
}

int PlayerStateStandIn::GetCurSec() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<int>(world->wall_clock()) : 0;
}

}  // namespace GameProject
