/*
 * Converts viewports and clip rectangles to whole pixels by rounding their edges, then cuts them
 * to the area that holds them.
 */
#include "engine/render/pixel_rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far-off corners are held within int range.
int Round(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f) + 0.5f)); }

}  // namespace

// Rectangles that do not meet give a size of 0, never a negative one.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect ViewportPixels(const DrawPass& pass, int width, int height) {
  const Vec4& v = pass.viewport;
  // Edges are rounded, not sizes, so neighbours share an edge: on 101 pixels, two halves become 0
  // to 51 and 51 to 101.
  const int x0 = Round(v.x * width), y0 = Round(v.y * height);
  const int x1 = Round((v.x + v.z) * width), y1 = Round((v.y + v.w) * height);
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, width, height});
}

PixelRect ClipPixels(Vec4 clip, const Mat4& view_projection, const PixelRect& viewport) {
  auto to_pixels = [&](float x, float y) {
    const Vec4 c = view_projection * Vec4(x, y, 0, 1);
    const Vec2 ndc = std::abs(c.w) > 1e-12f ? Vec2(c) / c.w : Vec2(c);
    return Vec2(viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.width,
                viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.height);
  };
  const Vec2 a = to_pixels(clip.x, clip.y);
  const Vec2 b = to_pixels(clip.x + clip.z, clip.y + clip.w);
  // The view may flip an axis, so the corners are sorted.
  const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  // Edges at 10.4 and 12.6 become 10 and 13, keeping pixels 10 to 12, centred at 10.5 to 12.5.
  const int x0 = Round(lo.x), y0 = Round(lo.y);
  const int x1 = Round(hi.x), y1 = Round(hi.y);
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}.Intersect(viewport);
}

}  // namespace engine
