#pragma once
// When the game goes to the background and comes back: while the window is minimised or
// hidden, and around a gap in the wall clock (the computer slept, or the process was stopped).
// Either is the Home key and then a pause: the game hears the key first, then App::Pause and
// App::Resume in pairs, each with the wall clock set as it should read it.
#include <functional>

#include "engine/runtime/app.h"
#include "engine/scene/world.h"

namespace desktop {

class Lifecycle {
 public:
  // More than this many seconds between two frames counts as a gap.
  static constexpr double kGapSeconds = 2.0;

  // `home` presses the Home key and delivers what it answers, before each pause.
  Lifecycle(engine::App& app, engine::World& world, std::function<void()> home = {})
      : app_(app), world_(world), home_(std::move(home)) {}

  // Once a frame, before the step, with this frame's reading. Across a gap the pause sees the
  // last reading before it and the resume this one. Sets the world's wall clock.
  void BeginFrame(double wall_clock);
  // The window went away (Home key) and came back; the clock is read at that moment.
  void Minimise(double wall_clock);
  void Restore(double wall_clock);

  bool paused() const { return paused_; }

 private:
  void Pause(double wall_clock);

  engine::App& app_;
  engine::World& world_;
  std::function<void()> home_;
  bool paused_ = false;
  bool have_reading_ = false;
  double last_reading_ = 0;
};

}  // namespace desktop
