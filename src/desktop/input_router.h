#pragma once
// Mouse, touch screen and keys as the game's fingers and back key. The left button is finger 0;
// each finger on a touch screen gets the lowest free id from 1; the wheel is a two-finger pinch
// around the mouse (engine::WheelPinch); Escape is the back key. Positions go through the
// letterbox into the game's screen pixels from the bottom left.
#include <SDL_events.h>

#include <vector>

#include "desktop/letterbox.h"
#include "engine/input/input.h"
#include "engine/input/wheel_pinch.h"

namespace desktop {

// Where the game's screen stands in the window, in window coordinates.
struct WindowView {
  PixelRect letterbox;
  int width = 0, height = 0;  // the whole window
};

class InputRouter {
 public:
  static constexpr int kMouseFinger = 0;

  explicit InputRouter(engine::Vec2 screen) : screen_(screen) {}

  // Once a frame, right after Input::BeginFrame and before this frame's events.
  void BeginFrame(engine::Input& input);
  // One SDL event; those that are no input are ignored.
  void Handle(const SDL_Event& event, const WindowView& view, engine::Input& input);
  // The game goes to the background: every finger down is cancelled at the next frame, since
  // its lifting may never arrive.
  void CancelAll() { cancel_pending_ = true; }

 private:
  struct TouchFinger {
    SDL_TouchID device;
    SDL_FingerID finger;
    int id;
  };
  std::optional<engine::Vec2> ToScreen(engine::Vec2 window_point, const WindowView& view,
                                       bool clamp) const;
  void Mouse(const SDL_Event& event, const WindowView& view, engine::Input& input);
  void Finger(const SDL_TouchFingerEvent& event, const WindowView& view, engine::Input& input);
  int FreeTouchId() const;

  engine::Vec2 screen_;
  engine::WheelPinch pinch_;
  bool mouse_down_ = false;
  engine::Vec2 mouse_{0};  // last mouse position, screen pixels
  std::vector<TouchFinger> touches_;
  bool cancel_pending_ = false;
};

}  // namespace desktop
