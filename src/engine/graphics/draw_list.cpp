/*
 * Counts triangles from the indices of a mesh item's chosen level of detail, or from an item's
 * vertices, three to each triangle.
 */
#include "engine/graphics/draw_list.h"

namespace engine {

std::size_t DrawList::TriangleCount() const {
  std::size_t triangles = 0;
  for (const DrawItem& item : items) {
    if (item.material == DrawMaterial::Mesh && item.mesh) {
      const MeshLod& lod = item.coarse ? item.mesh->coarse : item.mesh->fine;
      triangles += lod.indices.size() / 3;
    } else {
      triangles += item.vertex_count / 3;
    }
  }
  return triangles;
}

}  // namespace engine
