/*
 * Appends balls and cubes to a mesh's fine level and queues meshes in a draw list. The shapes
 * offset their indices by the vertices already present, so several can share one mesh, each on its
 * own joint. AddFigure then puts a mesh into the list's last pass along with its joint matrices.
 */
#pragma once
// Small figures built in code.
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/scene/asset_data.h"

namespace engine::testing {

inline void AddVertex(MeshLod& lod, Vec3 position, Vec3 normal, Color color, std::uint32_t joint) {
  lod.vertices.push_back({position, normal, PackColor(color), joint});
}

// A ball of this radius around the joint's origin.
inline void AddBall(MeshData& mesh, float radius, Color color, std::uint32_t joint = 0,
                    int rings = 16, int segments = 24) {
  MeshLod& lod = mesh.fine;
  const auto first = static_cast<std::uint32_t>(lod.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    const float theta = kPi * r / rings;
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * kPi * s / segments;
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi));
      AddVertex(lod, n * radius, n, color, joint);
    }
  }
  // A ring has segments + 1 vertices, the last repeating the first to close the seam. With 24
  // segments and first = 0, r = 1 and s = 2 give a = 27 and b = 52.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = first + r * row + s, b = a + row;
      for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) lod.indices.push_back(i);
    }
  }
}

// A cube with sides of this length around the joint's origin.
inline void AddCube(MeshData& mesh, float side, Color color, std::uint32_t joint) {
  MeshLod& lod = mesh.fine;
  const float h = side / 2;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = sign;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // Faces share no corners, since each needs its own normal: 24 vertices and 12 triangles a
      // cube.
      const auto first = static_cast<std::uint32_t>(lod.vertices.size());
      for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        AddVertex(lod, (n + u * c.x + v * c.y) * h, n, color, joint);
      }
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) lod.indices.push_back(first + i);
    }
  }
}

inline MeshData WithJoints(MeshData mesh, std::size_t count) {
  mesh.joints.resize(count);
  return mesh;
}

// A figure item drawing the mesh at model, its joints placed as given.
inline DrawItem& AddFigure(DrawList& list, const MeshData& mesh, const Mat4& model,
                           const std::vector<Mat4>& joints = {Mat4(1)}) {
  DrawItem item;
  item.material = DrawMaterial::Mesh;
  // The list must already hold a pass; without one this is -1.
  item.pass = static_cast<int>(list.passes.size()) - 1;
  // Only the address is kept, so the mesh must outlive the list's painting.
  item.mesh = &mesh;
  item.model = model;
  item.depth_test = true;
  // Taken before the insert: after a figure with six joints, the next starts at 6.
  item.first_joint = static_cast<std::uint32_t>(list.joints.size());
  list.joints.insert(list.joints.end(), joints.begin(), joints.end());
  list.items.push_back(item);
  return list.items.back();
}

}  // namespace engine::testing
