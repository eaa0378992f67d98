/*
 * Decides whether a batch needs a picture's top level by projecting the triangles that name it and
 * solving for their texel gradients. ReadsTopLevel stops at the first triangle under the
 * threshold. Perspective counts as a yes, a triangle without area as a no.
 */
#include "engine/render/texel_density.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Two texels a pixel, less a little for the rounding of the renderer's own estimate: from there
// down the top level is read.
constexpr float kTopLevelBelow = 2.0f * (1.0f - 1e-3f);

// Matrices index by column, so these are the x, y and z terms of clip w; with all zero, w is the
// same at each corner.
bool HasPerspective(const Mat4& m) { return m[0][3] != 0 || m[1][3] != 0 || m[2][3] != 0; }

}  // namespace

float TexelsPerPixel(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                     const Mat4& view_projection, const PixelRect& viewport, Vec2 texels) {
  if (HasPerspective(view_projection)) return 0;
  const Vec2 to_pixels(0.5f * float(viewport.width), 0.5f * float(viewport.height));
  auto pixel = [&](const FlatVertex& v) {
    const Vec4 clip = view_projection * Vec4(v.position, 1);
    return Vec2(clip) / clip.w * to_pixels;
  };
  const Vec2 p0 = pixel(a), e1 = pixel(b) - p0, e2 = pixel(c) - p0;
  const Vec2 t1 = (b.uv - a.uv) * texels, t2 = (c.uv - a.uv) * texels;
  // Cramer's rule on the two edges. A 100-texel picture over 50 pixels has edges of 50 and texel
  // steps of 100: 100 * 50 / 2500 = 2, just above the threshold.
  const float det = e1.x * e2.y - e2.x * e1.y;
  if (std::abs(det) < 1e-6f) return std::numeric_limits<float>::max();
  const float ux = (t1.x * e2.y - t2.x * e1.y) / det, uy = (t2.x * e1.x - t1.x * e2.x) / det;
  const float vx = (t1.y * e2.y - t2.y * e1.y) / det, vy = (t2.y * e1.x - t1.y * e2.x) / det;
  return std::max({std::abs(ux), std::abs(uy), std::abs(vx), std::abs(vy)});
}

bool ReadsTopLevel(const Batch& batch, const FlatVertex* staged, int slot,
                   const Mat4& view_projection, const PixelRect& viewport, Vec2 texels) {
  const FlatVertex* v = staged + batch.first_vertex;
  for (std::uint32_t i = 0; i + 2 < batch.vertex_count; i += 3, v += 3) {
    if (v[0].slot != slot) continue;
    if (TexelsPerPixel(v[0], v[1], v[2], view_projection, viewport, texels) < kTopLevelBelow) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
