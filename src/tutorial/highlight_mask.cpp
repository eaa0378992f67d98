/*
 * Moves and resizes a form's mask picture over a rectangle, and separately draws a dark graphic
 * with a rectangular hole. For the graphic, SetTarget stores the target, Update measures its
 * bounds in the graphic's local space, and PopulateMesh and the touch test read those stored
 * bounds. The hole therefore follows a moving target frame by frame, while the mesh is rebuilt
 * only after it is marked dirty.
 */
#include "tutorial/highlight_mask.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "framework/scene_node_helper.h"
#include "screens/screen_display.h"

namespace GameProject {

void HighlightMaskLayer::Awake() { ScreenDisplay::Apply(*this); }

engine::Node* HighlightMaskLayer::MaskImage() const {
  return GameFrameWork::SceneNodeHelper::FindTheChildNode(node(), "maskImage");
}

void HighlightMaskLayer::SetPosAndSize(engine::Vec2 pos, engine::Vec2 size) {
  engine::Node* image = MaskImage();
  if (image == nullptr) return;
  // Only the resize needs a RectTransform; a picture without one is still moved.
  if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->set_size(size);
  const engine::Vec3 at = image->local_position();
  image->set_local_position({pos.x, pos.y, at.z});
}

void HighlightMaskLayer::SetPosAndSizeActionTo(engine::Vec2 pos, engine::Vec2 size, float time) {
  engine::Node* image = MaskImage();
  if (image == nullptr) return;
  const engine::Vec3 at = image->local_position();
  engine::Tween::LocalMove(*image, {pos.x, pos.y, at.z}, time);
  if (auto* rect = image->GetComponent<engine::RectTransform>()) {
    // Size has no ready-made tween here, so a getter and setter pair drives it, over the same time
    // as the move so that both end together.
    engine::Tween::To(
        *this, [rect] { return rect->size(); }, [rect](engine::Vec2 s) { rect->set_size(s); }, size,
        time);
  }
}

void HighlightMaskLayer::SetBgSize(engine::Vec2 size) {
  if (auto* rect = node().GetComponent<engine::RectTransform>()) {
    // The y is negated because an offset below the top edge is negative: a size of (0, 200) gives
    // an offset of (0, -200).
    rect->set_offset_max({size.x, -size.y});
  }
}

void HighlightMask::Awake() {
  engine::MeshGraphic::Awake();
  _cacheTrans = GetComponent<engine::RectTransform>();
}

void HighlightMask::SetTarget(engine::RectTransform* target) {
  _target = target;
  SetVerticesDirty();
}

void HighlightMask::Update(float) {
  engine::RectTransform* target = _target.get();
  if (target == nullptr) {
    // Two zero corners stand for "no target" and make PopulateMesh draw the plain rectangle.
    _targetMin = engine::Vec2(0);
    _targetMax = engine::Vec2(0);
    SetVerticesDirty();
    return;
  }
  engine::Vec3 corners[4];
  target->WorldCorners(corners);
  // Starting from the opposite extremes lets the first corner replace both values.
  engine::Vec2 lo(std::numeric_limits<float>::max());
  engine::Vec2 hi(std::numeric_limits<float>::lowest());
  for (const engine::Vec3& corner : corners) {
    // Taking the minimum and maximum over all four corners keeps the box upright in this node's
    // space, even when the target is rotated or scaled differently.
    const engine::Vec2 local(node().InverseTransformPoint(corner));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  // A target that stayed put relative to this node costs no mesh rebuild.
  if (lo == _targetMin && hi == _targetMax) return;
  _targetMin = lo;
  _targetMax = hi;
  SetVerticesDirty();
}

void HighlightMask::PopulateMesh(engine::UiMesh& mesh) {
  mesh.Clear();
  engine::LogInfo("sad");
  const engine::Rect own = rect();
  if (_targetMin == engine::Vec2(0) && _targetMax == engine::Vec2(0)) {
    mesh.AddQuad(own.min, own.max(), engine::Vec2(0), engine::Vec2(1), color);
    return;
  }
  // Corners from the top left, clockwise: the own rectangle's, then the target's.
  const engine::Vec2 outer[4] = {
      {own.min.x, own.max().y}, own.max(), {own.max().x, own.min.y}, own.min};
  const engine::Vec2 inner[4] = {
      {_targetMin.x, _targetMax.y}, _targetMax, {_targetMax.x, _targetMin.y}, _targetMin};
  for (const engine::Vec2& p : outer) mesh.AddVertex(p, engine::Vec2(0), color);
  for (const engine::Vec2& p : inner) mesh.AddVertex(p, engine::Vec2(0), color);
  // Each side of the frame is two triangles over outer vertices 0 to 3 and inner vertices 4 to 7.
  // The last side wraps round: i = 3 gives next = 0, hence (7, 3, 0) and (7, 0, 4).
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t next = (i + 1) % 4;
    mesh.AddTriangle(4 + i, i, next);
    mesh.AddTriangle(4 + i, next, 4 + next);
  }
}

bool HighlightMask::IsRaycastLocationValid(engine::Vec2 local_point) const {
  // Tested first because without a target the whole rectangle catches touches, whatever bounds are
  // still stored.
  if (_target.get() == nullptr) return true;
  const engine::Rect hole = engine::Rect::FromMinMax(_targetMin, _targetMax);
  return !hole.Contains(local_point);
}

void HighlightMask::Describe(engine::TypeBuilder<HighlightMask>& t) {
  engine::DescribeMeshGraphic(t);
}

}  // namespace GameProject
