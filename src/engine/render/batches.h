#pragma once
// Which items of a DrawList share a draw call. Neighbours in painting order join while they
// share the pass, clip and depth test, and the draw can bind every picture they need: sprites,
// fill bars, particles and texts all go through one flat program that reads what differs
// between them (its picture, tint, additive blending, outline) from each vertex, so painting
// order inside a draw stays as the list gives it. Spotlights join only their like; figures never
// join, each has its own placement and joints. The program reads every picture its draw binds
// for each pixel, so an item that covers much of its view (a backdrop, a panel, a dimming mask)
// shares its draw only with items of its own picture. Nothing is reordered, except that items
// are taken pass by pass.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// Pictures one flat draw may bind. The flat program reads every picture of its draw for each
// pixel, which a renderer without a GPU pays for: four keep the busiest frames well under their
// budget of draws at little cost in pixels.
inline constexpr int kBatchTextures = 4;

// How the flat program paints a vertex's triangle.
enum class FlatKind : std::uint8_t {
  Sprite,    // picture times colour times tint (a fill bar's colour; else white)
  Additive,  // the same, adding to what is behind
  Text,      // signed-distance glyphs with the item's outline
};

// A DrawVertex as the flat program reads it.
struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  std::uint32_t color;  // RGBA8, straight alpha
  Color tint{1};        // sprites: multiplies the colour; text: the outline colour
  Vec2 outline{0};      // text: outline width in distance units, softness
  FlatKind kind = FlatKind::Sprite;
  std::uint8_t slot = 0;  // which of the batch's pictures
  std::uint8_t unused[2]{};
};

// A picture a batch binds: a texture, a glyph page, or neither for plain white.
struct BatchTexture {
  const TextureData* texture = nullptr;
  const GlyphAtlas* glyphs = nullptr;
  int glyph_page = 0;
  bool operator==(const BatchTexture&) const = default;
};

struct Batch {
  int pass = 0;
  const DrawItem* item = nullptr;  // the first item; its pass, clip and depth test stand for all
  // 2D materials: triangles in the staged vertices.
  std::uint32_t first_vertex = 0;
  std::uint32_t vertex_count = 0;
  std::array<BatchTexture, kBatchTextures> textures{};  // the slots the vertices name
  int texture_count = 0;
  bool text = false;   // whether it holds text, which only then the program's text part reads
  bool large = false;  // whether it holds a large item
};

// Whether the item (large or not) can be painted by the batch's draw, right after what it holds.
bool CanJoin(const Batch& batch, const DrawItem& item, bool large);
// Whether a flat item covers `share` of its pass's view or more (left uncut by the view's edges).
bool IsLarge(const DrawList& list, const DrawItem& item, float share);

// Fills batches pass by pass and copies the vertices of each batch side by side into staged.
// Items whose vertices lie outside the list, Text items without an atlas and Mesh items without
// a mesh are left out. Items covering `large_share` of their view or more are large. A batch
// binds its pictures (white included) before its glyph pages. Reuses the vectors' storage.
void BuildBatches(const DrawList& list, float large_share, std::vector<Batch>& batches,
                  std::vector<FlatVertex>& staged);

}  // namespace engine
