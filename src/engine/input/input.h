#pragma once
// The raw input of one frame, as the host delivers it: touches with their phases, the pointer
// movement axes, the back key and the mouse wheel.
//
// Each frame the host calls BeginFrame, then delivers what happened since the last frame
// (TouchDown/TouchMove/TouchUp, PressBack, AddWheel), then steps the world. Positions are screen
// pixels of the game's fixed screen, measured from the bottom left.
//
// A finger changes phase at most once a frame. An event that would change it a second time (a
// down and an up between two frames, a move right after the down) waits in the finger's queue
// and is applied at the next BeginFrame, so a very quick click still shows a Began frame and
// an Ended frame. Moves that follow one another in a frame merge into one Moved phase. A touch
// still counts, with its last position, in the frame it ends; it is gone the frame after.
#include <deque>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  // screen pixels from the bottom left
  Vec2 delta{0};     // movement in this frame, pixels
  bool ending() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

class Input : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Pointer;
  // Movement axes are 0.1 per pixel of a screen this many pixels wide.
  static constexpr float kAxisReferenceWidth = 1080;
  static constexpr float kAxisPerPixel = 0.1f;

  explicit Input(World& world) : world_(world) {}
  void Step(float) override {}  // the host fills it; it has nothing to do in the frame

  // --- Host side, once a frame in this order.
  void BeginFrame();
  void TouchDown(int id, float x, float y);
  void TouchMove(int id, float x, float y);
  void TouchUp(int id, float x, float y);
  void TouchUp(int id);  // at the last position
  void TouchCancel(int id);
  void PressBack() { back_pressed_ = true; }
  void AddWheel(float steps) { wheel_ += steps; }

  // --- Game side.
  // Touches in the order they began, ended ones included in their last frame.
  std::span<const Touch> touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(index); }
  const Touch* FindTouch(int id) const;
  // Movement of the first touch in this frame, 0.1 per pixel of a 1080-wide screen.
  float axis_x() const { return AxisScale() * FirstDelta().x; }
  float axis_y() const { return AxisScale() * FirstDelta().y; }
  // The back key went down in this frame.
  bool back_pressed() const { return back_pressed_; }
  // Wheel steps in this frame (positive away from the user).
  float wheel() const { return wheel_; }
  // A finger with events still waiting for a later frame.
  bool HasQueued(int id) const;

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct Event {
    EventKind kind;
    Vec2 position;
  };
  struct Finger {
    int id = 0;
    bool changed = false;  // changed phase in this frame
    std::deque<Event> queue;
  };

  void Deliver(int id, Event event);
  bool CanApply(const Touch* touch, const Finger& finger, const Event& event) const;
  void Apply(Finger& finger, const Event& event);
  Finger& FingerFor(int id);
  Touch* FindTouchMutable(int id);
  Vec2 FirstDelta() const { return touches_.empty() ? Vec2(0) : touches_.front().delta; }
  float AxisScale() const;

  World& world_;
  std::vector<Touch> touches_;
  std::vector<Finger> fingers_;
  bool back_pressed_ = false;
  float wheel_ = 0;
};

}  // namespace engine
