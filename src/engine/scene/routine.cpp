/*
 * Records in a coroutine's promise what it waits for and links awaiting routines into a parent and
 * child chain, which World::RunRoutines follows to the innermost one to test its wait and resume
 * it.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
std::uint64_t CurrentFrame() {
  World* world = World::Current();
  return world ? world->frame() : 0;
}
}  // namespace

// The exception ends only this routine: it then reaches final_suspend, and a routine awaiting it
// goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("exception in a routine: ") + e.what());
  } catch (...) {
    LogError("unknown exception in a routine");
  }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& p = self.promise();
  p.done = true;
  if (Handle parent = p.parent) {
    // Unlinked first, or RunRoutines would still pick the finished child to resume.
    parent.promise().child = {};
    return parent;  // the awaiting routine goes on in the same pass
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  handle_.promise().parent = awaiting;
  awaiting.promise().child = handle_;
  return handle_;  // run the awaited routine up to its first wait now
}

void Seconds::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.wait_seconds = value;
  // RunRoutines skips a wait begun in the current frame, so this frame's dt is not counted.
  p.wait_began = CurrentFrame();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  auto& p = handle.promise();
  p.wait_frame = true;
  p.wait_began = CurrentFrame();
}

void WaitUntil::await_suspend(Routine::Handle handle) noexcept {
  auto& p = handle.promise();
  p.until = std::move(condition);
  p.wait_began = CurrentFrame();
}

}  // namespace engine
