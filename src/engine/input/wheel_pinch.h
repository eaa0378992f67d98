#pragma once
// The desktop's stand-in for a two-finger pinch: wheel steps become two synthetic fingers that
// come down around the mouse, spread apart (wheel away from the user) or close in over a few
// frames, and lift. The game reads the distance between its first two fingers, so one step
// changes that distance by pixels_per_step in all.
//
//   each frame: input.BeginFrame(); pinch.Feed(input); ...deliver the mouse...; world.Step(dt);
//   on a wheel event: pinch.AddSteps(steps, mouse_position);
//
// A gesture only starts while no other finger is down; steps that come while it runs extend it,
// and those that come as its fingers lift start the next one after a frame without them.
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class WheelPinch {
 public:
  struct Settings {
    float pixels_per_step = 8;  // change of the fingers' distance per wheel step
    int frames = 6;             // frames over which one burst of steps is spread
    float start_gap = 240;      // distance between the fingers when they come down
    float min_gap = 24;         // the fingers never come closer than this
    int first_id = 9000;        // ids of the two synthetic fingers: first_id, first_id + 1
  };

  WheelPinch() = default;
  explicit WheelPinch(Settings settings) : settings_(settings) {}

  void AddSteps(float steps, Vec2 mouse);
  // Delivers this frame's finger events; call right after Input::BeginFrame.
  void Feed(Input& input);
  // Whether its fingers are down, lifting, or waiting to come down again.
  bool active() const {
    return stage_ != Stage::Idle && !(stage_ == Stage::Resting && carried_ == 0);
  }

 private:
  enum class Stage { Idle, Starting, Moving, Lifting, Resting };
  void Begin(Vec2 mouse);
  void Place(Input& input, float gap, bool down);

  Settings settings_;
  Stage stage_ = Stage::Idle;
  Vec2 centre_{0};
  float gap_ = 0;
  float pending_ = 0;  // spread still to apply, pixels
  int frames_left_ = 0;
  float carried_ = 0;  // steps that came as the fingers lifted
  Vec2 carried_mouse_{0};
};

}  // namespace engine
