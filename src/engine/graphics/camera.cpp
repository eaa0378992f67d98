/*
 * Derives the matrices, layer mask and pixel rectangle of a view from the camera's fields and its
 * node's placement. All of it is computed afresh on each call except the layer mask, which is
 * cached. The viewport shapes the projection through aspect(), and both screen conversions combine
 * view_projection() with PixelRect().
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

std::uint32_t Camera::culling_mask() const {
  if (culling.empty()) return kEverything;
  // Layer names are looked up again only when the list differs from the one the mask was made
  // from, so changing culling needs no notice.
  if (culling != resolved_) {
    std::uint32_t mask = 0;
    for (const std::string& name : culling) mask |= World::LayerMask(world().LayerIndex(name));
    mask_ = mask;
    resolved_ = culling;
  }
  return mask_;
}

bool Camera::IsCanvasCamera() const {
  if (canvas) return true;
  const std::uint32_t mask = culling_mask();
  return mask != kEverything && (mask & World::LayerMask(world().LayerIndex(kUiLayer))) != 0;
}

Vec4 Camera::PixelRect() const {
  const Vec2 screen = world().screen_size();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
          viewport.w * screen.y};
}

float Camera::aspect() const {
  const Vec4 rect = PixelRect();
  return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Mat4 Camera::view() const {
  // The camera's placement without scale, inverted: +z looks forward.
  const Mat4 placement = glm::translate(Mat4(1), node().position()) *
                         glm::mat4_cast(glm::normalize(node().rotation()));
  return glm::inverse(placement);
}

Mat4 Camera::projection_matrix() const {
  const float a = aspect();
  // Keeps the planes apart and in front of the camera, as equal planes would divide by zero: near
  // 5 and far 5 become 5 and 5.001.
  const float n = std::max(near, 1e-4f);
  const float f = std::max(far, n + 1e-3f);
  if (projection == Projection::Orthographic) {
    const float h = orthographic_size;
    return glm::ortho(-h * a, h * a, -h, h, n, f);
  }
  return glm::perspective(glm::radians(std::clamp(fov, 1.0f, 179.0f)), a, n, f);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec4 rect = PixelRect();
  // Maps the camera's rectangle to -1..1: pixel 270 in a rectangle 1080 wide starting at 0 gives
  // -0.5. The floor of one pixel avoids dividing by an empty rectangle.
  const Vec2 ndc{(screen.x - rect.x) / std::max(rect.z, 1.0f) * 2 - 1,
                 (screen.y - rect.y) / std::max(rect.w, 1.0f) * 2 - 1};
  const Mat4 inverse = glm::inverse(view_projection());
  const Vec4 a = inverse * Vec4(ndc, -1, 1);
  const Vec4 b = inverse * Vec4(ndc, 1, 1);
  const Vec3 from = Vec3(a) / a.w;
  const Vec3 to = Vec3(b) / b.w;
  return Ray{from, glm::normalize(to - from)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 rect = PixelRect();
  const Vec4 clip = view_projection() * Vec4(world, 1);
  const float depth = (view() * Vec4(world, 1)).z;
  // A point level with a perspective camera has no projection, so the middle of the rectangle
  // stands in for it.
  if (clip.w == 0) return {rect.x + rect.z / 2, rect.y + rect.w / 2, depth};
  const Vec3 ndc = Vec3(clip) / clip.w;
  return {rect.x + (ndc.x + 1) / 2 * rect.z, rect.y + (ndc.y + 1) / 2 * rect.w, depth};
}

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("projection", &Camera::projection)
      .Field("fov", &Camera::fov)
      .Field("orthographic_size", &Camera::orthographic_size)
      .Field("near", &Camera::near)
      .Field("far", &Camera::far)
      .Field("depth", &Camera::depth)
      .Field("culling", &Camera::culling)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      .Field("viewport", &Camera::viewport)
      .Field("canvas", &Camera::canvas);
}

}  // namespace engine
