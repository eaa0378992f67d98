/*
 * Builds quads as indexed triangles and clips a mesh against an axis-aligned line. Clipping
 * rebuilds the whole mesh, so vertex indices taken before it are no longer valid.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

// Corners run lower left, upper left, upper right, lower right; both triangles keep that winding.
void UiMesh::AddQuad(Vec2 lo, Vec2 hi, Vec2 uv_lo, Vec2 uv_hi, Color color) {
  const std::uint32_t a = AddVertex(lo, uv_lo, color);
  const std::uint32_t b = AddVertex({lo.x, hi.y}, {uv_lo.x, uv_hi.y}, color);
  const std::uint32_t c = AddVertex(hi, uv_hi, color);
  const std::uint32_t d = AddVertex({hi.x, lo.y}, {uv_hi.x, uv_lo.y}, color);
  AddTriangle(a, b, c);
  AddTriangle(c, d, a);
}

void UiMesh::ClipToHalfPlane(int axis, float limit, bool keep_below) {
  auto inside = [&](const UiVertex& v) {
    return keep_below ? v.position[axis] <= limit : v.position[axis] >= limit;
  };
  auto cut = [&](const UiVertex& a, const UiVertex& b) {
    // Called only for edges whose ends lie on different sides, so the divisor is not zero.
    const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
    return UiVertex{glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
                    glm::mix(a.color, b.color, t)};
  };
  UiMesh out;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const UiVertex tri[3] = {vertices[indices[i]], vertices[indices[i + 1]],
                             vertices[indices[i + 2]]};
    // One corner inside leaves a triangle, two leave a quad, so four places are enough.
    UiVertex poly[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      const UiVertex& a = tri[k];
      const UiVertex& b = tri[(k + 1) % 3];
      if (inside(a)) poly[count++] = a;
      if (inside(a) != inside(b)) poly[count++] = cut(a, b);
    }
    if (count < 3) continue;
    const std::uint32_t first = static_cast<std::uint32_t>(out.vertices.size());
    for (int k = 0; k < count; ++k) out.vertices.push_back(poly[k]);
    // A fan around the first corner splits a quad into two triangles.
    for (int k = 1; k + 1 < count; ++k) out.AddTriangle(first, first + k, first + k + 1);
  }
  *this = std::move(out);
}

}  // namespace engine
