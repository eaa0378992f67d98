/*
 * Turns a sprite's pixel rectangle into a quad around its pivot, and writes quads as triangles
 * into a draw list. QuadOf works in the sprite's own units, so the caller has to place the corners
 * before handing them to AppendQuad.
 */
#include "engine/graphics/sprite_geometry.h"

#include <algorithm>

namespace engine {

SpriteQuad QuadOf(const SpriteData* sprite, float pixels_per_unit) {
  SpriteQuad quad;
  if (!sprite) return quad;
  const float ppu = pixels_per_unit > 0 ? pixels_per_unit : 100.0f;
  const Vec2 size{sprite->rect.z / ppu, sprite->rect.w / ppu};
  // The pivot is a fraction of the size: 200 x 100 pixels at 100 per unit with pivot (0.5, 0) span
  // (-1, 0) to (1, 1).
  quad.min = -sprite->pivot * size;
  quad.max = quad.min + size;
  if (const TextureData* page = sprite->texture_data; page && page->width > 0 && page->height > 0) {
    const float w = static_cast<float>(page->width);
    const float h = static_cast<float>(page->height);
    quad.uv_min = {sprite->rect.x / w, (sprite->rect.y + sprite->rect.w) / h};
    quad.uv_max = {(sprite->rect.x + sprite->rect.z) / w, sprite->rect.y / h};
  }
  return quad;
}

void AppendQuad(DrawList& list, const Vec3 (&corners)[4], Vec2 uv_min, Vec2 uv_max,
                std::uint32_t color) {
  const DrawVertex bl{corners[0], {uv_min.x, uv_min.y}, color};
  const DrawVertex br{corners[1], {uv_max.x, uv_min.y}, color};
  const DrawVertex tr{corners[2], {uv_max.x, uv_max.y}, color};
  const DrawVertex tl{corners[3], {uv_min.x, uv_max.y}, color};
  list.vertices.insert(list.vertices.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace engine
