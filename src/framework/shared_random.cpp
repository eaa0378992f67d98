/*
 * The current World is looked up on each call and a fallback serves only when there is none, so a
 * result obtained before a World exists does not follow it.
 */
#include "framework/shared_random.h"

#include <chrono>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"

namespace GameFrameWork {

engine::Random& SharedRandom() {
  if (engine::World* world = engine::World::Current()) return world->random();
  return RunInstance<engine::Random>();
}

std::int64_t CurrentLocalSecond() {
  if (engine::World* world = engine::World::Current()) {
    // floor goes down where a bare cast goes towards zero: -0.5 gives -1, not 0.
    return static_cast<std::int64_t>(std::floor(world->wall_clock()));
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace GameFrameWork
