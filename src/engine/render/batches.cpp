#include "engine/render/batches.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Usable(const DrawList& list, const DrawItem& item) {
  if (item.pass < 0 || item.pass >= static_cast<int>(list.passes.size())) return false;
  if (item.material == DrawMaterial::Mesh) return item.mesh != nullptr;
  if (item.material == DrawMaterial::Text && !item.glyphs) return false;
  const std::uint64_t end = std::uint64_t(item.first_vertex) + item.vertex_count;
  return item.vertex_count >= 3 && end <= list.vertices.size();
}

BatchTexture PictureOf(const DrawItem& item) {
  if (item.material == DrawMaterial::Text) return {nullptr, item.glyphs, item.glyph_page};
  return {item.texture, nullptr, 0};
}

// The slot of the batch that holds the picture, or -1.
int SlotOf(const Batch& batch, const BatchTexture& picture) {
  for (int i = 0; i < batch.texture_count; ++i) {
    if (batch.textures[static_cast<std::size_t>(i)] == picture) return i;
  }
  return -1;
}

// What the flat program needs of an item, on each of its vertices.
FlatVertex Template(const DrawItem& item) {
  FlatVertex v;
  switch (item.material) {
    case DrawMaterial::FillBar:
      v.tint = item.params[1];
      break;
    case DrawMaterial::Particle:
      if (item.params[0].x >= 0.5f) v.kind = FlatKind::Additive;
      break;
    case DrawMaterial::Text:
      v.kind = FlatKind::Text;
      v.tint = item.params[1];
      v.outline = Vec2(item.params[0]);
      break;
    default:
      break;
  }
  return v;
}

// Puts a batch's pictures before its glyph pages, keeping the order within each, and renames
// the slots its vertices name to match. Which picture a vertex reads is unchanged; what changes
// is that draws binding the same kinds of texture bind them in the same order, so a renderer
// that builds its pipeline for each arrangement of texture kinds meets few of them.
void OrderSlots(Batch& batch, std::vector<FlatVertex>& staged) {
  constexpr std::size_t renamed_size = kBatchTextures;
  const auto count = std::min(static_cast<std::size_t>(batch.texture_count), renamed_size);
  std::array<std::uint8_t, kBatchTextures> renamed{};
  std::array<BatchTexture, kBatchTextures> ordered{};
  std::size_t next = 0;
  for (const bool glyphs : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      if ((batch.textures[i].glyphs != nullptr) != glyphs) continue;
      renamed[i] = static_cast<std::uint8_t>(next);
      ordered[next++] = batch.textures[i];
    }
  }
  bool moved = false;
  for (std::size_t i = 0; i < count; ++i) moved = moved || renamed[i] != i;
  if (!moved) return;
  batch.textures = ordered;
  const std::size_t end = std::size_t(batch.first_vertex) + batch.vertex_count;
  for (std::size_t v = batch.first_vertex; v < end; ++v) staged[v].slot = renamed[staged[v].slot];
}

}  // namespace

bool IsLarge(const DrawList& list, const DrawItem& item, float share) {
  const Mat4& view_projection = list.passes[std::size_t(item.pass)].view_projection;
  // The view spans -1 to 1 both ways: an area of 4.
  const float large = 4 * share;
  float area = 0;
  const std::uint32_t end = item.first_vertex + item.vertex_count / 3 * 3;
  for (std::uint32_t i = item.first_vertex; i < end; i += 3) {
    Vec2 corner[3];
    for (int k = 0; k < 3; ++k) {
      const Vec4 clip = view_projection * Vec4(list.vertices[i + std::uint32_t(k)].position, 1);
      if (clip.w <= 0) return true;  // reaches behind the eye
      corner[k] = Vec2(clip) / clip.w;
    }
    const Vec2 a = corner[1] - corner[0], b = corner[2] - corner[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
    if (area >= large) return true;
  }
  return false;
}

bool CanJoin(const Batch& batch, const DrawItem& item, bool large) {
  const DrawItem& first = *batch.item;
  if (first.material == DrawMaterial::Mesh || item.material == DrawMaterial::Mesh) return false;
  if (first.pass != item.pass || first.depth_test != item.depth_test) return false;
  if (first.clip != item.clip) return false;
  const bool spotlight = first.material == DrawMaterial::Spotlight;
  if (spotlight != (item.material == DrawMaterial::Spotlight)) return false;
  if (spotlight) {
    return first.params[0] == item.params[0] && first.params[1] == item.params[1] &&
           first.texture == item.texture;
  }
  if (SlotOf(batch, PictureOf(item)) >= 0) return true;
  // A new picture would be read all over the large item, or the large item would read it.
  if (batch.large || large) return false;
  return batch.texture_count < kBatchTextures;
}

void BuildBatches(const DrawList& list, float large_share, std::vector<Batch>& batches,
                  std::vector<FlatVertex>& staged) {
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
      const bool large = item.material != DrawMaterial::Mesh && IsLarge(list, item, large_share);
      if (batches.empty() || !CanJoin(batches.back(), item, large)) {
        Batch batch;
        batch.pass = item.pass;
        batch.item = &item;
        batch.first_vertex = static_cast<std::uint32_t>(staged.size());
        batches.push_back(batch);
      }
      if (item.material == DrawMaterial::Mesh) continue;
      Batch& batch = batches.back();
      const BatchTexture picture = PictureOf(item);
      int slot = SlotOf(batch, picture);
      if (slot < 0) {
        slot = batch.texture_count++;
        batch.textures[static_cast<std::size_t>(slot)] = picture;
      }
      batch.text = batch.text || item.material == DrawMaterial::Text;
      batch.large = batch.large || large;
      FlatVertex v = Template(item);
      v.slot = static_cast<std::uint8_t>(slot);
      const std::uint32_t triangles = item.vertex_count / 3 * 3;
      for (std::uint32_t i = 0; i < triangles; ++i) {
        const DrawVertex& from = list.vertices[item.first_vertex + i];
        v.position = from.position;
        v.uv = from.uv;
        v.color = from.color;
        staged.push_back(v);
      }
      batch.vertex_count += triangles;
    }
  }
  for (Batch& batch : batches) OrderSlots(batch, staged);
}

}  // namespace engine
