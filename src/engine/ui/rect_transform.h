#pragma once
// The rectangle of a node on the canvas.
//
// Local position is the truth. The node's pivot stands at node().local_position() in the parent's
// space, whose origin is the parent's pivot, so game code may move UI nodes by local position as
// it moves any node. Anchors only place a node when its parent's rectangle changes:
//
// - size = (anchor_max - anchor_min) * parent size + size_delta, always from the parent's current
//   rectangle, so stretched nodes follow their parent.
// - anchored position = local position - anchor reference point, where the reference point is
//   the point of the parent's rectangle at lerp(anchor_min, anchor_max, pivot).
// - When the parent's rectangle changes (same parent, new size or pivot), the node keeps its
//   anchored position: it moves with its anchors.
// - Moving a node under another parent keeps its local position as SetParent left it; its anchors
//   measure from the new parent's rectangle from then on.
// - The anchored position (or offsets) given by content is applied once the node first stands
//   under a parent rectangle: at once for a node built inside a template, on attaching for the
//   root of a template instantiated on its own; not if the local position was set meanwhile.
//
// offset_min / offset_max are the lower-left and upper-right corners relative to the anchor
// corners; content may give them instead of anchored_position and size_delta.
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size_delta() const { return size_delta_; }
  // Changing anchors or pivot keeps the anchored position, as content expects.
  void set_anchor_min(Vec2 v);
  void set_anchor_max(Vec2 v);
  void set_anchors(Vec2 min, Vec2 max);
  void set_pivot(Vec2 v);
  void set_size_delta(Vec2 v);

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 v);
  Vec2 offset_min() const;
  Vec2 offset_max() const;
  void set_offset_min(Vec2 v);
  void set_offset_max(Vec2 v);

  // The rectangle in the node's own space: min = -pivot * size.
  Rect rect() const;
  Vec2 size() const { return rect().size; }
  // Sets size_delta so that the size becomes this with the current anchors.
  void set_size(Vec2 size);
  // The four corners in world space: bottom left, top left, top right, bottom right.
  void WorldCorners(Vec3 out[4]) const;

  // The parent's rectangle in the parent's space (zero at the origin without a parent one).
  Rect ParentRect() const;

  static void Describe(TypeBuilder<RectTransform>& t);

 protected:
  void Prepare() override;
  void OnParentChanged() override;

 private:
  Vec2 ReferencePoint(const Rect& parent) const;
  void Sync() const;
  // Re-places the nodes below after this rectangle changed.
  void SyncChildren() const;
  void ApplyContentPlacement(const Rect& parent) const;

  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_delta_{100, 100};
  // What content asked for, applied once the node stands under a parent rectangle (NaN: none).
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
  mutable Vec2 content_anchored_{kUnset};
  Vec2 content_offset_min_{kUnset};
  Vec2 content_offset_max_{kUnset};

  mutable bool placed_ = false;     // measured against a parent rectangle yet
  mutable ObjectId placed_parent_;  // the parent it was measured against
  mutable Rect placed_in_;          // that parent's rectangle then
  mutable bool content_pending_ = false;
  mutable Vec3 prepared_position_{0};  // local position when content placement was taken
};

}  // namespace engine
