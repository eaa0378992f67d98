#pragma once
// Quads for sprites, shared by the sprite, text and particle drawables.
// Texture coordinates: (0, 0) is the top left of the texture page (its first row of pixels),
// v grows downwards. Quads are two triangles, bottom-left, bottom-right, top-right, then
// bottom-left, top-right, top-left; they may be seen from either side.
#include <cstdint>

#include "engine/graphics/draw_list.h"
#include "engine/scene/asset_data.h"

namespace engine {

struct SpriteQuad {
  Vec2 min{-0.5f};  // corners in the sprite's own units, around its pivot
  Vec2 max{0.5f};
  Vec2 uv_min{0, 1};  // texture coordinates of the bottom-left corner
  Vec2 uv_max{1, 0};  // and of the top-right one
};

// A sprite's rectangle at pixels_per_unit pixels to the unit; the whole texture for a sprite
// without a page, and a unit square around the centre for no sprite.
SpriteQuad QuadOf(const SpriteData* sprite, float pixels_per_unit);

// Appends the two triangles of corners (bottom-left, bottom-right, top-right, top-left), already
// in the pass's space.
void AppendQuad(DrawList& list, const Vec3 (&corners)[4], Vec2 uv_min, Vec2 uv_max,
                std::uint32_t color);

}  // namespace engine
