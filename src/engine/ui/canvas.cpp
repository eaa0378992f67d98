/*
 * Converts between screen pixels and canvas units and makes a root canvas node's RectTransform
 * match the canvas rectangle. The conversions go through size(), which reads the world's current
 * screen size on each call, while Drive writes that size into the RectTransform when the component
 * wakes or is enabled.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) { t.Field("sorting_order", &Canvas::sorting_order); }

Vec2 Canvas::SizeFor(Vec2 screen) {
  if (screen.y <= 0) return {0, kHeight};
  // A 1080 x 2400 screen gives 1920 * 1080 / 2400 = 864 units of width.
  return {kHeight * screen.x / screen.y, kHeight};
}

Vec2 Canvas::size() const { return SizeFor(world().screen_size()); }

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
  const Vec2 screen = world().screen_size();
  if (screen.x <= 0 || screen.y <= 0) return Vec2(0);
  // Subtracting a half moves the origin from the corner to the centre: on an 864 unit wide canvas
  // pixel (0, 0) becomes (-432, -960).
  return (pixels / screen - 0.5f) * size();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
  const Vec2 s = size();
  if (s.x <= 0) return Vec2(0);
  return (point / s + 0.5f) * world().screen_size();
}

Mat4 Canvas::ViewProjection() const {
  const Vec2 half = size() * 0.5f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kDepth, kDepth) *
         node().world_to_local();
}

RectTransform& Canvas::rect_transform() const {
  if (RectTransform* rt = node().GetComponent<RectTransform>()) return *rt;
  return node().AddComponent<RectTransform>();
}

Canvas* Canvas::Of(const Node& node) {
  Canvas* found = nullptr;
  for (const Node* n = &node; n; n = n->parent()) {
    // Each hit overwrites the one below it, so the canvas nearest the root wins.
    if (Canvas* c = n->GetComponent<Canvas>()) found = c;
  }
  return found;
}

void Canvas::Awake() {
  Drive();
  world().System<PointerSystem>();  // touches reach every canvas once there is one
}

void Canvas::Drive() {
  RectTransform& rt = rect_transform();
  if (node().parent() && node().parent()->GetComponent<RectTransform>()) return;  // nested
  rt.set_anchors(Vec2(0.5f), Vec2(0.5f));
  rt.set_pivot(Vec2(0.5f));
  rt.set_size_delta(size());
  node().set_local_position(Vec3(0));
  node().set_local_rotation(Quat(1, 0, 0, 0));
  node().set_local_scale(Vec3(1));
}

bool PassPointToLocal(const Node& node, Vec2 pass_point, Vec2& local) {
  const Mat4 inverse = node.world_to_local();
  const Vec4 origin = inverse * Vec4(pass_point, 0, 1);
  const Vec4 along = inverse * Vec4(0, 0, 1, 0);
  // Near zero the line runs parallel to the node's plane and the division below would blow up; the
  // finite test catches the inverse of a node scaled to zero.
  if (!std::isfinite(along.z) || std::abs(along.z) < 1e-8f) return false;
  // Solves origin.z + t * along.z = 0, the node's plane being z = 0 in its own space.
  const float t = -origin.z / along.z;
  local = Vec2(origin) + Vec2(along) * t;
  return std::isfinite(local.x) && std::isfinite(local.y);
}

bool ScreenPointToLocal(const Node& node, Vec2 screen_pixels, Vec2& local) {
  const Canvas* canvas = Canvas::Of(node);
  if (!canvas) return false;
  const Vec2 on_canvas = canvas->ScreenToCanvas(screen_pixels);
  const Vec3 pass = canvas->node().TransformPoint({on_canvas, 0});
  return PassPointToLocal(node, Vec2(pass), local);
}

}  // namespace engine
