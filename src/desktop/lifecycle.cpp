/*
 * Turns minimising and long gaps between frames into pairs of App::Pause and App::Resume, with
 * paused_ keeping repeated calls from unbalancing them.
 */
#include "desktop/lifecycle.h"

namespace desktop {

void Lifecycle::BeginFrame(double wall_clock) {
  if (have_reading_ && !paused_ && wall_clock - last_reading_ > kGapSeconds) {
    // Pausing at the old reading and resuming at the new one shows the game the whole gap; paused_
    // stays false because both happen here.
    Pause(last_reading_);
    world_.set_wall_clock(wall_clock);
    app_.Resume(world_);
  }
  world_.set_wall_clock(wall_clock);
  last_reading_ = wall_clock;
  have_reading_ = true;
}

void Lifecycle::Minimise(double wall_clock) {
  if (paused_) return;
  paused_ = true;
  Pause(wall_clock);
}

void Lifecycle::Pause(double wall_clock) {
  world_.set_wall_clock(wall_clock);
  if (home_) home_();
  app_.Pause(world_);
}

void Lifecycle::Restore(double wall_clock) {
  if (!paused_) return;
  paused_ = false;
  world_.set_wall_clock(wall_clock);
  app_.Resume(world_);
  // The time spent minimised is no gap of its own.
  last_reading_ = wall_clock;
  have_reading_ = true;
}

}  // namespace desktop
