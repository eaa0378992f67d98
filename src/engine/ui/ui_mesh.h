#pragma once
// Triangles of a graphic in its node's own space, before they go to the draw list.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct UiVertex {
  Vec2 position;  // node space, canvas units
  Vec2 uv;        // 0..1 of the texture, v = 0 at the texture's top row
  Color color;
};

class UiMesh {
 public:
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }
  // A quad from its lower-left and upper-right corners; uv_min belongs to the lower-left one.
  void AddQuad(Vec2 lo, Vec2 hi, Vec2 uv_lo, Vec2 uv_hi, Color color);
  // Keeps only the part where position[axis] <= limit (keep_below) or >= limit, cutting
  // triangles and interpolating their uv and colour.
  void ClipToHalfPlane(int axis, float limit, bool keep_below);
};

}  // namespace engine
