/*
 * Turns SDL events into touches, wheel steps and back presses on engine::Input. Handle sorts the
 * events, and Mouse and Finger convert their positions and keep track of what is held down. A
 * press must land on the game's screen to count, while later moves and the lift are clamped to it,
 * so a touch that began always gets its end. BeginFrame comes before the frame's events and
 * carries out a cancel requested earlier.
 */
#include "desktop/input_router.h"

#include <SDL_touch.h>

#include <algorithm>

namespace desktop {

void InputRouter::BeginFrame(engine::Input& input) {
  // The exchange clears the request, so one CancelAll cancels once. Forgetting the fingers here
  // also means that a late lift finds no match and is ignored.
  if (std::exchange(cancel_pending_, false)) {
    if (mouse_down_) input.TouchCancel(kMouseFinger);
    mouse_down_ = false;
    for (const TouchFinger& t : touches_) input.TouchCancel(t.id);
    touches_.clear();
  }
  pinch_.Feed(input);
}

std::optional<engine::Vec2> InputRouter::ToScreen(engine::Vec2 window_point, const WindowView& view,
                                                  bool clamp) const {
  return WindowToScreen(window_point, view.letterbox, screen_, clamp);
}

void InputRouter::Handle(const SDL_Event& event, const WindowView& view, engine::Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      Mouse(event, view, input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event.tfinger, view, input);
      return;
    case SDL_KEYDOWN:
      // Holding the key down sends repeats; only the first press counts.
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        input.PressBack();
      }
      return;
    default:
      return;
  }
}

void InputRouter::Mouse(const SDL_Event& event, const WindowView& view, engine::Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // A touch screen's fingers arrive as fingers; their copies as mouse events are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const auto at = ToScreen({event.button.x, event.button.y}, view, false);
      if (!at || mouse_down_) return;  // a press on the bars is no touch
      mouse_ = *at;
      mouse_down_ = true;
      input.TouchDown(kMouseFinger, at->x, at->y);
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      // A press that began on the bars or was cancelled has no touch to end.
      if (!mouse_down_) return;
      mouse_ = ToScreen({event.button.x, event.button.y}, view, true).value_or(mouse_);
      mouse_down_ = false;
      input.TouchUp(kMouseFinger, mouse_.x, mouse_.y);
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // A finger held down follows the mouse to the edge of the screen and stays there.
      mouse_ = ToScreen({event.motion.x, event.motion.y}, view, true).value_or(mouse_);
      // The position above is kept even with the button up, since the wheel pinches around it.
      if (mouse_down_) input.TouchMove(kMouseFinger, mouse_.x, mouse_.y);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      float steps = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so -1.5 becomes 1.5.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps == 0) return;
      input.AddWheel(steps);
      pinch_.AddSteps(steps, mouse_);
      return;
    }
    default:
      return;
  }
}

void InputRouter::Finger(const SDL_TouchFingerEvent& event, const WindowView& view,
                         engine::Input& input) {
  // Finger positions are fractions of the window.
  const engine::Vec2 window_point(event.x * float(view.width), event.y * float(view.height));
  // Matched by device as well as finger, since two touch devices may use the same finger number.
  auto known = std::find_if(touches_.begin(), touches_.end(), [&](const TouchFinger& t) {
    return t.device == event.touchId && t.finger == event.fingerId;
  });
  if (event.type == SDL_FINGERDOWN) {
    const auto at = ToScreen(window_point, view, false);
    if (!at || known != touches_.end()) return;
    const int id = FreeTouchId();
    touches_.push_back({event.touchId, event.fingerId, id});
    input.TouchDown(id, at->x, at->y);
    return;
  }
  if (known == touches_.end()) return;
  const engine::Vec2 at = ToScreen(window_point, view, true).value_or(engine::Vec2(0));
  if (event.type == SDL_FINGERMOTION) {
    input.TouchMove(known->id, at.x, at.y);
  } else {
    input.TouchUp(known->id, at.x, at.y);
    // Erased last: the lift still reads the id through this iterator, and erasing frees the id for
    // the next finger.
    touches_.erase(known);
  }
}

// With ids 1 and 3 held, the next finger gets 2. The search ends because n held fingers can block
// at most n ids.
int InputRouter::FreeTouchId() const {
  for (int id = kMouseFinger + 1;; ++id) {
    const bool taken = std::any_of(touches_.begin(), touches_.end(),
                                   [id](const TouchFinger& t) { return t.id == id; });
    if (!taken) return id;
  }
}

}  // namespace desktop
