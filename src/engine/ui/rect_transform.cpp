/*
 * Computes a node's rectangle from its parent's and moves the node when that parent rectangle has
 * changed. Sync is the centre: it compares the parent's rectangle with the one remembered in
 * placed_in_, and reading the rectangle or the anchored position runs it first, so a stale node is
 * corrected on reading. Setters that can change the size also push the change down with
 * SyncChildren. Const methods may therefore move nodes and write the mutable fields.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

bool IsSet(Vec2 v) { return !std::isnan(v.x) && !std::isnan(v.y); }

RectTransform* ParentRectTransform(const Node& node) {
  Node* parent = node.parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchor_min", &RectTransform::anchor_min_)
      .Field("anchor_max", &RectTransform::anchor_max_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("size_delta", &RectTransform::size_delta_)
      .Field("anchored_position", &RectTransform::content_anchored_)
      .Field("offset_min", &RectTransform::content_offset_min_)
      .Field("offset_max", &RectTransform::content_offset_max_);
}

void RectTransform::Prepare() {
  const bool has_min = IsSet(content_offset_min_), has_max = IsSet(content_offset_max_);
  if (has_min || has_max) {
    // A missing corner comes from the anchored position and size_delta. With pivot 0.5, size 100
    // and only offset_min 10 given, lo is 10 and hi is 50, so the size becomes 40 and the anchored
    // position 30.
    const Vec2 anchored = IsSet(content_anchored_) ? content_anchored_ : Vec2(0);
    const Vec2 lo = has_min ? content_offset_min_ : anchored - size_delta_ * pivot_;
    const Vec2 hi = has_max ? content_offset_max_ : anchored + size_delta_ * (1.0f - pivot_);
    size_delta_ = hi - lo;
    content_anchored_ = lo + size_delta_ * pivot_;
    content_offset_min_ = content_offset_max_ = Vec2(kUnset);
  }
  if (IsSet(content_anchored_)) {
    content_pending_ = true;
    // Kept so that ApplyContentPlacement can tell whether the node was moved in between.
    prepared_position_ = node().local_position();
  }
  Sync();
}

void RectTransform::OnParentChanged() {
  Sync();
  SyncChildren();
}

void RectTransform::SyncChildren() const {
  for (Node* child : node().children()) {
    // A child without a RectTransform ends the descent, since nodes below it have no parent
    // rectangle to follow.
    if (const RectTransform* rt = child->GetComponent<RectTransform>()) {
      rt->Sync();
      rt->SyncChildren();
    }
  }
}

void RectTransform::set_size_delta(Vec2 v) {
  size_delta_ = v;
  SyncChildren();
}

Vec2 RectTransform::ReferencePoint(const Rect& parent) const {
  const Vec2 anchor = glm::mix(anchor_min_, anchor_max_, pivot_);
  return parent.PointAt(anchor);
}

void RectTransform::Sync() const {
  Node* parent = node().parent();
  RectTransform* parent_rect = ParentRectTransform(node());
  if (!parent_rect) return;
  // The parent's rect() syncs the parent first, so changes higher up settle before this node is
  // measured.
  const Rect now = parent_rect->rect();
  if (!placed_ || !(placed_parent_ == parent->id())) {
    // A first or new parent is only recorded; the node stays where it is unless content placement
    // is waiting.
    placed_ = true;
    placed_parent_ = parent->id();
    placed_in_ = now;
    if (content_pending_) ApplyContentPlacement(now);
    return;
  }
  if (now == placed_in_) return;
  const Vec3 local = node().local_position();
  // Measured against the old rectangle, then put back against the new one. With anchors and parent
  // pivot at 0.5, 1 and 0.5, a parent growing from 100 to 200 wide moves the reference point from
  // 50 to 100, so a node at 40 goes to 90.
  const Vec2 anchored = Vec2(local) - ReferencePoint(placed_in_);
  placed_in_ = now;
  const Vec2 moved = ReferencePoint(now) + anchored;
  node().set_local_position({moved, local.z});
}

void RectTransform::ApplyContentPlacement(const Rect& parent) const {
  content_pending_ = false;
  const Vec3 local = node().local_position();
  const Vec2 anchored = content_anchored_;
  content_anchored_ = Vec2(kUnset);
  if (local != prepared_position_) return;  // game code placed it since
  node().set_local_position({ReferencePoint(parent) + anchored, local.z});
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent_rect = ParentRectTransform(node());
  return parent_rect ? parent_rect->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Sync();
  const Vec2 parent_size = ParentRect().size;
  const Vec2 size = (anchor_max_ - anchor_min_) * parent_size + size_delta_;
  return {-pivot_ * size, size};
}

void RectTransform::set_size(Vec2 size) {
  // Inverts the size formula in rect(): anchors 0 to 1 in a parent 300 wide need a size_delta of
  // -100 for a width of 200.
  set_size_delta(size - (anchor_max_ - anchor_min_) * ParentRect().size);
}

Vec2 RectTransform::anchored_position() const {
  Sync();
  if (content_pending_) return content_anchored_;
  return Vec2(node().local_position()) - ReferencePoint(ParentRect());
}

void RectTransform::set_anchored_position(Vec2 v) {
  // Takes up a parent change first; otherwise the next Sync would shift the newly set position as
  // well.
  Sync();
  content_pending_ = false;
  content_anchored_ = Vec2(kUnset);
  const Vec3 local = node().local_position();
  node().set_local_position({ReferencePoint(ParentRect()) + v, local.z});
}

void RectTransform::set_anchor_min(Vec2 v) { set_anchors(v, anchor_max_); }
void RectTransform::set_anchor_max(Vec2 v) { set_anchors(anchor_min_, v); }

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, because the reference point it is measured from
  // depends on them.
  const Vec2 anchored = anchored_position();
  anchor_min_ = min;
  anchor_max_ = max;
  set_anchored_position(anchored);
  SyncChildren();
}

void RectTransform::set_pivot(Vec2 v) {
  const Vec2 anchored = anchored_position();
  pivot_ = v;
  set_anchored_position(anchored);
  SyncChildren();
}

Vec2 RectTransform::offset_min() const { return anchored_position() - size_delta_ * pivot_; }
Vec2 RectTransform::offset_max() const {
  return anchored_position() + size_delta_ * (1.0f - pivot_);
}

void RectTransform::set_offset_min(Vec2 v) {
  // The opposite corner is read before the size changes, so it stays put. With pivot 0.5, size 100
  // and position 0, setting -20 keeps 50: the size becomes 70 and the position 15.
  const Vec2 hi = offset_max();
  size_delta_ = hi - v;
  set_anchored_position(v + size_delta_ * pivot_);
  SyncChildren();
}

void RectTransform::set_offset_max(Vec2 v) {
  const Vec2 lo = offset_min();
  size_delta_ = v - lo;
  set_anchored_position(lo + size_delta_ * pivot_);
  SyncChildren();
}

void RectTransform::WorldCorners(Vec3 out[4]) const {
  const Rect r = rect();
  const Vec2 lo = r.min, hi = r.max();
  out[0] = node().TransformPoint({lo.x, lo.y, 0});
  out[1] = node().TransformPoint({lo.x, hi.y, 0});
  out[2] = node().TransformPoint({hi.x, hi.y, 0});
  out[3] = node().TransformPoint({hi.x, lo.y, 0});
}

}  // namespace engine
