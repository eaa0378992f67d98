#pragma once
// Which items of a DrawList share a draw call. Neighbours in painting order with the same pass,
// material, picture, clip, parameters and depth test merge; figures never do, each has its own
// placement and joints. Nothing is reordered, except that items are taken pass by pass.
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

struct Batch {
  int pass = 0;
  const DrawItem* item = nullptr;  // the first item; its state stands for all
  // 2D materials: triangles in the staged vertices.
  std::uint32_t first_vertex = 0;
  std::uint32_t vertex_count = 0;
};

bool CanMerge(const DrawItem& a, const DrawItem& b);

// Fills batches pass by pass and copies the vertices of each batch side by side into staged.
// Items whose vertices lie outside the list, Text items without an atlas and Mesh items without
// a mesh are left out. Reuses the vectors' storage.
void BuildBatches(const DrawList& list, std::vector<Batch>& batches,
                  std::vector<DrawVertex>& staged);

}  // namespace engine
