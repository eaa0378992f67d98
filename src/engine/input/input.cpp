/*
 * Turns finger events from the host into touches whose phases advance frame by frame. Deliver
 * applies an event at once if nothing waits for that finger and CanApply allows it; otherwise the
 * event joins the finger's queue, which BeginFrame tries again in order. A Finger holds the
 * waiting events and a Touch holds what the game reads; the id links the two.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

enum class Verdict { Apply, Queue, Drop };

}  // namespace

void Input::BeginFrame() {
  // Ended touches go first: a queued down for the same id then finds no touch in its way and can
  // begin a new one below.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.ending(); }),
      touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = Vec2(0);
  }
  back_pressed_ = false;
  wheel_ = 0;
  for (Finger& f : fingers_) {
    f.changed = false;
    // A down, a move and an up delivered in one frame come out as Began, Moved and Ended over
    // three frames: the move passes here once the touch is Stationary, but the up then meets a
    // Moved touch and stops the loop.
    while (!f.queue.empty()) {
      const Event front = f.queue.front();
      if (!CanApply(FindTouchMutable(f.id), f, front)) break;
      f.queue.pop_front();
      Apply(f, front);
    }
  }
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(),
                     [this](const Finger& f) { return f.queue.empty() && !FindTouch(f.id); }),
      fingers_.end());
}

void Input::TouchDown(int id, float x, float y) { Deliver(id, {EventKind::Down, {x, y}}); }
void Input::TouchMove(int id, float x, float y) { Deliver(id, {EventKind::Move, {x, y}}); }
void Input::TouchUp(int id, float x, float y) { Deliver(id, {EventKind::Up, {x, y}}); }

void Input::TouchUp(int id) {
  Finger& f = FingerFor(id);
  const Touch* t = FindTouch(id);
  // The newest waiting event has the latest position; with neither a queue nor a touch there is
  // nothing to lift.
  if (!f.queue.empty()) {
    Deliver(id, {EventKind::Up, f.queue.back().position});
  } else if (t) {
    Deliver(id, {EventKind::Up, t->position});
  }
}

void Input::TouchCancel(int id) {
  Finger& f = FingerFor(id);
  const Touch* t = FindTouch(id);
  const Vec2 at = !f.queue.empty() ? f.queue.back().position : t ? t->position : Vec2(0);
  Deliver(id, {EventKind::Cancel, at});
}

const Touch* Input::FindTouch(int id) const {
  for (const Touch& t : touches_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

Touch* Input::FindTouchMutable(int id) {
  for (Touch& t : touches_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

bool Input::HasQueued(int id) const {
  for (const Finger& f : fingers_) {
    if (f.id == id) return !f.queue.empty();
  }
  return false;
}

// The reference holds only until fingers_ next grows or is erased from, as the vector may move its
// elements.
Input::Finger& Input::FingerFor(int id) {
  for (Finger& f : fingers_) {
    if (f.id == id) return f;
  }
  fingers_.push_back(Finger{id, false, {}});
  return fingers_.back();
}

void Input::Deliver(int id, Event event) {
  Finger& f = FingerFor(id);
  if (!f.queue.empty()) {
    // Behind an event that waits: keep the order, and merge consecutive moves.
    if (event.kind == EventKind::Move && f.queue.back().kind == EventKind::Move) {
      f.queue.back().position = event.position;
    } else {
      f.queue.push_back(event);
    }
    return;
  }
  if (CanApply(FindTouchMutable(id), f, event)) {
    Apply(f, event);
  } else {
    f.queue.push_back(event);
  }
}

// Whether the event can change the finger now; an event that makes no sense (a move or an up
// of a finger that is not down, a second down) is applied as nothing.
bool Input::CanApply(const Touch* touch, const Finger& finger, const Event& event) const {
  auto verdict = [&]() {
    switch (event.kind) {
      case EventKind::Down:
        if (!touch) return Verdict::Apply;
        // A finished touch keeps its id until the next BeginFrame, so a new down has to wait for
        // it.
        return touch->ending() ? Verdict::Queue : Verdict::Drop;
      case EventKind::Move:
        if (!touch) return Verdict::Drop;
        if (touch->ending() || touch->phase == TouchPhase::Began) return Verdict::Queue;
        return Verdict::Apply;  // Stationary becomes Moved; Moved merges
      case EventKind::Up:
      case EventKind::Cancel:
        if (!touch || touch->ending()) return Verdict::Drop;
        return touch->phase == TouchPhase::Stationary && !finger.changed ? Verdict::Apply
                                                                         : Verdict::Queue;
    }
    return Verdict::Drop;
  }();
  // A dropped event counts as applied, so that it leaves the queue.
  return verdict != Verdict::Queue;
}

// CanApply lets dropped events through as well, so the early returns here turn them into nothing
// and leave changed untouched.
void Input::Apply(Finger& finger, const Event& event) {
  Touch* t = FindTouchMutable(finger.id);
  switch (event.kind) {
    case EventKind::Down:
      if (t) return;
      touches_.push_back(Touch{finger.id, TouchPhase::Began, event.position, Vec2(0)});
      break;
    case EventKind::Move:
      if (!t || t->ending()) return;
      // Deltas add up within a frame: moves from x 10 to 13 and on to 15 give 5.
      t->delta += event.position - t->position;
      t->position = event.position;
      t->phase = TouchPhase::Moved;
      break;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!t || t->ending()) return;
      t->delta += event.position - t->position;
      t->position = event.position;
      t->phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      break;
  }
  finger.changed = true;
}

float Input::AxisScale() const {
  // A screen 540 wide gives 0.2 per pixel, so a swipe over the same share of the width gives the
  // same value at either size; a width of 0 gives 0 instead of a division by zero.
  const float width = world_.screen_size().x;
  return width > 0 ? kAxisPerPixel * kAxisReferenceWidth / width : 0.0f;
}

}  // namespace engine
