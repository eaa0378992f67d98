#include "engine/render/batches.h"

namespace engine {
namespace {

bool Usable(const DrawList& list, const DrawItem& item) {
  if (item.pass < 0 || item.pass >= static_cast<int>(list.passes.size())) return false;
  if (item.material == DrawMaterial::Mesh) return item.mesh != nullptr;
  if (item.material == DrawMaterial::Text && !item.glyphs) return false;
  const std::uint64_t end = std::uint64_t(item.first_vertex) + item.vertex_count;
  return item.vertex_count >= 3 && end <= list.vertices.size();
}

}  // namespace

bool CanMerge(const DrawItem& a, const DrawItem& b) {
  if (a.material == DrawMaterial::Mesh || b.material == DrawMaterial::Mesh) return false;
  if (a.material != b.material || a.pass != b.pass || a.depth_test != b.depth_test) return false;
  if (a.clip != b.clip || a.params[0] != b.params[0] || a.params[1] != b.params[1]) return false;
  if (a.material == DrawMaterial::Text) return a.glyphs == b.glyphs && a.glyph_page == b.glyph_page;
  return a.texture == b.texture;
}

void BuildBatches(const DrawList& list, std::vector<Batch>& batches,
                  std::vector<DrawVertex>& staged) {
  batches.clear();
  staged.clear();
  // Items arrive grouped by pass; a list that interleaves passes is walked once per pass.
  bool grouped = true;
  for (std::size_t i = 1; i < list.items.size(); ++i) {
    grouped = grouped && list.items[i - 1].pass <= list.items[i].pass;
  }
  const int passes = grouped ? 1 : static_cast<int>(list.passes.size());
  for (int pass = 0; pass < passes; ++pass) {
    for (const DrawItem& item : list.items) {
      if ((!grouped && item.pass != pass) || !Usable(list, item)) continue;
      const bool merge = !batches.empty() && CanMerge(*batches.back().item, item);
      if (!merge) {
        Batch batch;
        batch.pass = item.pass;
        batch.item = &item;
        batch.first_vertex = static_cast<std::uint32_t>(staged.size());
        batches.push_back(batch);
      }
      if (item.material == DrawMaterial::Mesh) continue;
      const std::uint32_t triangles = item.vertex_count / 3 * 3;
      const auto from = list.vertices.begin() + item.first_vertex;
      staged.insert(staged.end(), from, from + triangles);
      batches.back().vertex_count += triangles;
    }
  }
}

}  // namespace engine
