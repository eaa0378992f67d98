/*
 * Keeps the enabled flag and passes activation and routines on to the node's World.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

World& Component::world() const { return node_->world(); }

void Component::set_enabled(bool enabled) {
  if (enabled == enabled_ || destroyed()) return;
  enabled_ = enabled;
  // On an inactive node only the flag changes; the world is told nothing at this point.
  if (!node_->active_in_hierarchy()) return;
  if (enabled) {
    world().ActivateComponent(*this);
  } else {
    world().DeactivateComponent(*this);
  }
}

bool Component::active_and_enabled() const {
  return enabled_ && !destroyed() && node_->active_in_hierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  return world().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }

namespace {
// Both parameters are taken by value because they live in the coroutine's frame: a reference to
// the caller's function would dangle once the wait outlasts Invoke.
Routine DelayedCall(float delay, std::function<void()> fn) {
  co_await Seconds(delay);
  fn();
}
}  // namespace

RoutineId Component::Invoke(float delay, std::function<void()> fn) {
  return StartRoutine(DelayedCall(delay, std::move(fn)));
}

}  // namespace engine
