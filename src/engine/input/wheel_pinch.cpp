/*
 * Turns wheel steps into touch events through a small state machine. AddSteps only books pixels
 * and frames; Feed does one stage's work per call, so the fingers go down, move and lift in
 * separate frames. When a real finger blocks a gesture, its booked steps are dropped, since the
 * next Begin clears them.
 */
#include "engine/input/wheel_pinch.h"

#include <algorithm>

namespace engine {

void WheelPinch::AddSteps(float steps, Vec2 mouse) {
  if (steps == 0) return;
  if (stage_ == Stage::Lifting || stage_ == Stage::Resting) {  // the next gesture takes them
    carried_ += steps;
    carried_mouse_ = mouse;
    return;
  }
  if (stage_ == Stage::Idle) Begin(mouse);
  pending_ += steps * settings_.pixels_per_step;
  // New steps restart the count for all that is pending: with the defaults one step moves 8/6
  // pixels a frame, and a second one after three frames spreads 4 + 8 = 12 pixels over six.
  frames_left_ = std::max(1, settings_.frames);
}

void WheelPinch::Begin(Vec2 mouse) {
  centre_ = mouse;
  gap_ = settings_.start_gap;
  pending_ = 0;
  stage_ = Stage::Starting;
}

void WheelPinch::Feed(Input& input) {
  switch (stage_) {
    case Stage::Idle:
      return;
    case Stage::Starting: {
      const int own = (input.FindTouch(settings_.first_id) ? 1 : 0) +
                      (input.FindTouch(settings_.first_id + 1) ? 1 : 0);
      if (input.touch_count() > own) {  // a real finger is down: no pinch
        stage_ = Stage::Idle;
        return;
      }
      Place(input, gap_, true);
      stage_ = Stage::Moving;
      return;
    }
    case Stage::Moving: {
      // The count is at least 1 here, and the last frame divides by 1, taking the whole remainder.
      const float step = pending_ / static_cast<float>(frames_left_);
      pending_ -= step;
      gap_ = std::max(settings_.min_gap, gap_ + step);
      Place(input, gap_, false);
      if (--frames_left_ <= 0) stage_ = Stage::Lifting;
      return;
    }
    case Stage::Lifting:
      input.TouchUp(settings_.first_id);
      input.TouchUp(settings_.first_id + 1);
      stage_ = Stage::Resting;
      return;
    case Stage::Resting:
      // A frame without the fingers, so that the game sees this pinch end before the next begins.
      stage_ = Stage::Idle;
      // The stage must already be Idle, or AddSteps would carry the steps again.
      if (carried_ != 0) {
        const float steps = carried_;
        carried_ = 0;
        AddSteps(steps, carried_mouse_);
      }
      return;
  }
}

void WheelPinch::Place(Input& input, float gap, bool down) {
  const Vec2 a = centre_ - Vec2(gap / 2, 0);
  const Vec2 b = centre_ + Vec2(gap / 2, 0);
  if (down) {
    input.TouchDown(settings_.first_id, a.x, a.y);
    input.TouchDown(settings_.first_id + 1, b.x, b.y);
  } else {
    input.TouchMove(settings_.first_id, a.x, a.y);
    input.TouchMove(settings_.first_id + 1, b.x, b.y);
  }
}

}  // namespace engine
