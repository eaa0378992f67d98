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

// Where an item's triangles lie in its view, as -1 to 1 both ways, a little widened so that
// items whose boxes do not meet share no sample.
struct Box {
  Vec2 low{-kEverywhere};
  Vec2 high{kEverywhere};
  static constexpr float kEverywhere = 1e30f;
  bool Meets(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

Box BoxOf(const DrawList& list, const DrawItem& item) {
  // A 4000th of the view's width, far more than a renderer's snapping of vertices moves them.
  constexpr float kWiden = 5e-4f;
  const Mat4& view_projection = list.passes[std::size_t(item.pass)].view_projection;
  Box box{Vec2(Box::kEverywhere), Vec2(-Box::kEverywhere)};
  const std::uint32_t end = item.first_vertex + item.vertex_count / 3 * 3;
  for (std::uint32_t i = item.first_vertex; i < end; ++i) {
    const Vec4 clip = view_projection * Vec4(list.vertices[i].position, 1);
    if (clip.w <= 0) return Box{};  // reaches behind the eye
    const Vec2 at = Vec2(clip) / clip.w;
    box.low = glm::min(box.low, at);
    box.high = glm::max(box.high, at);
  }
  box.low -= kWiden;
  box.high += kWiden;
  return box;
}

struct Placed {
  const DrawItem* item;
  std::uint32_t batch;
  std::uint8_t slot;
  Box box;
};

// Whether a text item's work would reach a sprite's area, with the item in the batch.
bool Apart(const Batch& batch, bool text, float share, float apart_share) {
  if (text) return !batch.text && batch.sprite_share >= apart_share;
  return batch.text && share >= apart_share;
}

// The batch the item joins, or -1 for a new one. The last batch takes it when it can without
// mixing text and sprites of size; else the latest open batch of its kind that can, when the
// item overlaps nothing painted in the batches after it; else the last batch when it can and
// the item is small enough to give the text's work to.
int Target(const std::vector<Batch>& batches, std::size_t open, const std::vector<Placed>& placed,
           const std::vector<std::size_t>& first_placed, const DrawItem& item, bool large,
           bool text, float share, float apart_share, const Box& box) {
  if (batches.size() <= open) return -1;
  const std::size_t last = batches.size() - 1;
  const bool joins_last = CanJoin(batches[last], item, large);
  if (joins_last && batches[last].text == text) return int(last);
  constexpr std::size_t kFurthest = 8;  // batches looked back past
  for (std::size_t b = last; b-- > open && last - b <= kFurthest;) {
    // Everything in the batches after b was placed after b's first item.
    bool meets = false;
    for (std::size_t p = first_placed[b]; p < placed.size() && !meets; ++p) {
      meets = placed[p].batch > b && placed[p].box.Meets(box);
    }
    if (meets) break;
    if (batches[b].text == text && CanJoin(batches[b], item, large)) return int(b);
  }
  return joins_last && !Apart(batches[last], text, share, apart_share) ? int(last) : -1;
}

}  // namespace

float ShareOf(const DrawList& list, const DrawItem& item, float most) {
  const Mat4& view_projection = list.passes[std::size_t(item.pass)].view_projection;
  // The view spans -1 to 1 both ways: an area of 4.
  const float large = 4 * most;
  float area = 0;
  const std::uint32_t end = item.first_vertex + item.vertex_count / 3 * 3;
  for (std::uint32_t i = item.first_vertex; i < end; i += 3) {
    Vec2 corner[3];
    for (int k = 0; k < 3; ++k) {
      const Vec4 clip = view_projection * Vec4(list.vertices[i + std::uint32_t(k)].position, 1);
      if (clip.w <= 0) return most;  // reaches behind the eye
      corner[k] = Vec2(clip) / clip.w;
    }
    const Vec2 a = corner[1] - corner[0], b = corner[2] - corner[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
    if (area >= large) return most;
  }
  return area / 4;
}

bool IsLarge(const DrawList& list, const DrawItem& item, float share) {
  return ShareOf(list, item, share) >= share;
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
                  std::vector<FlatVertex>& staged, float apart_share) {
  batches.clear();
  staged.clear();
  // Where each item went, in painting order; reused from frame to frame.
  static thread_local std::vector<Placed> placed;
  static thread_local std::vector<std::size_t> first_placed;  // of each batch
  placed.clear();
  first_placed.clear();
  // Items arrive grouped by pass; a list that interleaves passes is walked once per pass.
  bool grouped = true;
  for (std::size_t i = 1; i < list.items.size(); ++i) {
    grouped = grouped && list.items[i - 1].pass <= list.items[i].pass;
  }
  const int passes = grouped ? 1 : static_cast<int>(list.passes.size());
  // Batches from `open` on may still take items that come later in painting order.
  std::size_t open = 0;
  for (int pass = 0; pass < passes; ++pass) {
    for (const DrawItem& item : list.items) {
      if ((!grouped && item.pass != pass) || !Usable(list, item)) continue;
      if (!batches.empty() && batches.back().pass != item.pass) open = batches.size();
      if (item.material == DrawMaterial::Mesh) {
        Batch batch;
        batch.pass = item.pass;
        batch.item = &item;
        batch.first_vertex = static_cast<std::uint32_t>(staged.size());
        batches.push_back(batch);
        first_placed.push_back(placed.size());
        open = batches.size();  // nothing passes a figure
        continue;
      }
      const float share = ShareOf(list, item, std::max(large_share, apart_share));
      const bool large = share >= large_share;
      const bool text = item.material == DrawMaterial::Text;
      const Box box = BoxOf(list, item);
      const int target =
          Target(batches, open, placed, first_placed, item, large, text, share, apart_share, box);
      if (target < 0) {
        Batch batch;
        batch.pass = item.pass;
        batch.item = &item;
        batches.push_back(batch);
        first_placed.push_back(placed.size());
      }
      const std::size_t b = target < 0 ? batches.size() - 1 : std::size_t(target);
      Batch& batch = batches[b];
      const BatchTexture picture = PictureOf(item);
      int slot = SlotOf(batch, picture);
      if (slot < 0) {
        slot = batch.texture_count++;
        batch.textures[static_cast<std::size_t>(slot)] = picture;
      }
      batch.text = batch.text || text;
      batch.large = batch.large || large;
      if (!text) batch.sprite_share += share;
      batch.vertex_count += item.vertex_count / 3 * 3;
      placed.push_back(
          {&item, static_cast<std::uint32_t>(b), static_cast<std::uint8_t>(slot), box});
    }
  }
  // Each batch's vertices side by side, its items in painting order.
  std::uint32_t next = 0;
  for (Batch& batch : batches) {
    if (batch.item->material == DrawMaterial::Mesh) continue;
    batch.first_vertex = next;
    next += batch.vertex_count;
  }
  staged.resize(next);
  static thread_local std::vector<std::uint32_t> cursor;
  cursor.resize(batches.size());
  for (std::size_t b = 0; b < batches.size(); ++b) cursor[b] = batches[b].first_vertex;
  for (const Placed& p : placed) {
    const DrawItem& item = *p.item;
    FlatVertex v = Template(item);
    v.slot = p.slot;
    const std::uint32_t triangles = item.vertex_count / 3 * 3;
    std::uint32_t& at = cursor[p.batch];
    for (std::uint32_t i = 0; i < triangles; ++i) {
      const DrawVertex& from = list.vertices[item.first_vertex + i];
      v.position = from.position;
      v.uv = from.uv;
      v.color = from.color;
      staged[at++] = v;
    }
  }
  for (Batch& batch : batches) OrderSlots(batch, staged);
}

}  // namespace engine
