/*
 * Moves a content rectangle inside a viewport, by finger while dragging and by Update afterwards.
 * The drag handlers place the content from the finger's travel; Update springs or coasts it when
 * no drag is on, measures the speed during a drag, and tells listeners of changes. The steps share
 * view_bounds_ and content_bounds_, both in the viewport's own space, so UpdateBounds has to run
 * before CalculateOffset or any other use of them.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"

namespace engine {
namespace {

// How far content dragged beyond its edge moves: less and less the farther it goes.
float RubberDelta(float over, float view_size) {
  // Avoids dividing by zero for a view of no size. Otherwise the result stays below view_size: 100
  // over a view of 500 gives about 49.5.
  if (view_size <= 0) return over;
  return (1 - 1 / (std::abs(over) * 0.55f / view_size + 1)) * view_size * (over < 0 ? -1 : 1);
}

// A critically damped spring towards target, as content springs back.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The floor keeps omega finite when elasticity is 0.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame does not
  // make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; the content then rests
  // exactly there with no speed left.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movement_type", &ScrollView::movement_type)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("deceleration_rate", &ScrollView::deceleration_rate);
}

RectTransform* ScrollView::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return node().GetComponent<RectTransform>();
}

void ScrollView::Awake() {
  if (RectTransform* view = View(); view && !view->node().GetComponent<ClipRect>()) {
    view->node().AddComponent<ClipRect>();
  }
}

void ScrollView::OnDisable() {
  // With the flag down, further OnDrag calls do nothing until a new drag begins.
  dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::UpdateBounds() {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view || !c) return;
  view_bounds_ = view->rect();
  Vec3 corners[4];
  c->WorldCorners(corners);
  // Starting from the opposite extremes lets the first corner set both. Taking all four corners
  // gives the enclosing box even if the content is rotated against the view.
  Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Vec3& corner : corners) {
    const Vec2 p(view->node().InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  content_bounds_ = Rect::FromMinMax(lo, hi);
  // Content smaller than the view counts as big as the view, placed by its pivot.
  const Vec2 excess = view_bounds_.size - content_bounds_.size;
  const Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0) {
      // The pivot shares out the spare room: content 100 high in a view of 300 has its lower edge
      // dropped by 200 with pivot 1, keeping it at the top, or by 100 with pivot 0.5.
      content_bounds_.min[axis] -= excess[axis] * pivot[axis];
      content_bounds_.size[axis] = view_bounds_.size[axis];
    }
  }
}

// Returns the shift that would bring the content back over the view after moving by delta. If its
// left edge would stand 40 inside the view's, x is -40. UpdateBounds makes the content at least as
// big as the view, so only one edge per axis can be inside.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0);
  if (movement_type == MovementType::Unrestricted) return offset;
  const Vec2 lo = content_bounds_.min + delta, hi = content_bounds_.max() + delta;
  const Vec2 view_lo = view_bounds_.min, view_hi = view_bounds_.max();
  if (horizontal) {
    if (lo.x > view_lo.x) {
      offset.x = view_lo.x - lo.x;
    } else if (hi.x < view_hi.x) {
      offset.x = view_hi.x - hi.x;
    }
  }
  if (vertical) {
    if (hi.y < view_hi.y) {
      offset.y = view_hi.y - hi.y;
    } else if (lo.y > view_lo.y) {
      offset.y = view_lo.y - lo.y;
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  // A step over a view of no size (a list shown while its screen still grows from nothing) has
  // no meaning; taking it would leave the content nowhere for good.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    velocity_ = Vec2(0);
    return;
  }
  const Vec2 now = c->anchored_position();
  // A locked axis keeps its present position, whatever the caller worked out for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->set_anchored_position(position);
    UpdateBounds();
  }
}

// Ends coasting only; content beyond its edge still springs back in Update until a drag begins.
void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { velocity_ = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  RectTransform* view = View();
  if (!content || !view) return;
  UpdateBounds();
  // Measured in the viewport's space, which stays still while the content moves under the finger.
  if (!ScreenPointToLocal(view->node(), e.position, pointer_start_)) return;
  content_start_ = content->anchored_position();
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  RectTransform* view = View();
  if (!dragging_ || !content || !view) return;
  Vec2 local;
  if (!ScreenPointToLocal(view->node(), e.position, local)) return;
  UpdateBounds();
  // Counted from the start of the drag, not from the last frame, so the resistance added below
  // does not pile up.
  Vec2 position = content_start_ + (local - pointer_start_);
  const Vec2 offset = CalculateOffset(position - content->anchored_position());
  position += offset;
  if (movement_type == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        // The offset has already put the content at its edge; this lets part of the overshoot
        // back. Pulled 100 too far in a view of 500, the content shows about 49.5 beyond the edge.
        position[axis] -= RubberDelta(offset[axis], view_bounds_.size[axis]);
      }
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::Update(float dt) {
  RectTransform* c = content.get();
  if (!c || !View()) return;
  UpdateBounds();
  const Vec2 offset = CalculateOffset(Vec2(0));
  // Content that is out of bounds is handled even with no speed, and a zero dt moves nothing.
  if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
    Vec2 position = c->anchored_position();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_type == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 falls to about 367 after half a second. Speeds below 1 are cut to 0 so that
        // coasting ends.
        velocity_[axis] *= std::pow(deceleration_rate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_type == MovementType::Clamped) {
      position += CalculateOffset(position - c->anchored_position());
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Has to come before UpdatePrevious, which overwrites the position compared here. A finger
    // holding still measures 0, so the speed fades before release; at 60 frames a second each
    // frame blends in about a sixth.
    const Vec2 measured = (c->anchored_position() - previous_position_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10));
  }
  if (!has_previous_ || !(view_bounds_ == previous_view_) ||
      !(content_bounds_ == previous_content_) || c->anchored_position() != previous_position_) {
    // The first pass only records a baseline. Recording after the listeners means that a scroll
    // they make through set_vertical_normalized_position does not by itself cause another call
    // next frame.
    if (has_previous_) Notify();
    UpdatePrevious();
  }
}

void ScrollView::UpdatePrevious() {
  previous_view_ = view_bounds_;
  previous_content_ = content_bounds_;
  previous_position_ = content ? content->anchored_position() : Vec2(0);
  has_previous_ = true;
}

void ScrollView::Notify() {
  const Vec2 value = normalized_position();
  // Listeners added during the round wait for the next one, and removed ones still hear this one.
  const std::vector<Listener> listeners = listeners_;  // a listener may change the list
  for (const Listener& l : listeners) {
    try {
      l(value);
    } catch (const std::exception& e) {
      LogError(std::string("exception in a scroll view listener on ") + node().name() + ": " +
               e.what());
    }
  }
}

Vec2 ScrollView::normalized_position() {
  UpdateBounds();
  Vec2 out(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content_bounds_.size[axis] - view_bounds_.size[axis];
    if (hidden <= 0) {
      // With nothing hidden there is no range to divide by, so the answer is just one end or the
      // other.
      out[axis] = view_bounds_.min[axis] > content_bounds_.min[axis] ? 1.0f : 0.0f;
    } else {
      // With the view's lower edge at 0, 200 hidden and the content's lower edge at -50, this
      // gives 0.25. Content pulled past an edge gives values outside 0 to 1.
      out[axis] = (view_bounds_.min[axis] - content_bounds_.min[axis]) / hidden;
    }
  }
  return out;
}

void ScrollView::SetNormalized(int axis, float value) {
  RectTransform* c = content.get();
  if (!c || !View()) return;
  UpdateBounds();
  const float hidden = content_bounds_.size[axis] - view_bounds_.size[axis];
  const float wanted_min = view_bounds_.min[axis] - value * hidden;
  Vec2 position = c->anchored_position();
  // Shifts the anchored position by the distance the lower edge must travel: with the view at 0,
  // 200 hidden and value 0.25, an edge at -200 has to reach -50, so 150 is added. The value is not
  // clamped, and the horizontal and vertical switches are not consulted.
  const float target = position[axis] + wanted_min - content_bounds_.min[axis];
  if (std::abs(position[axis] - target) > 0.01f) {
    position[axis] = target;
    c->set_anchored_position(position);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

}  // namespace engine
