/*
 * Draws a sprite as one quad and holds the fill bar parameters that can be set by name. Draw takes
 * the rectangle from QuadOf, cuts it when the material is a partly filled bar, moves the corners
 * by the node's matrix, and appends the vertices together with one DrawItem that refers to them.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {

// A known name also switches the material to FillBar, so setting the amount is enough to turn a
// plain sprite into a bar; an unknown name leaves both as they were.
void SpriteRenderer::SetFloat(std::string_view name, float value) {
  if (name != kFillAmount) {
    LogWarning("sprite material on " + node().name() + " has no float " + std::string(name));
    return;
  }
  fill_amount = value;
  material = SpriteMaterial::FillBar;
}

void SpriteRenderer::SetColor(std::string_view name, Color value) {
  if (name != kFillColor) {
    LogWarning("sprite material on " + node().name() + " has no colour " + std::string(name));
    return;
  }
  fill_color = value;
  material = SpriteMaterial::FillBar;
}

// An unknown name reads as 0 without a warning, unlike in SetFloat.
float SpriteRenderer::GetFloat(std::string_view name) const {
  return name == kFillAmount ? fill_amount : 0.0f;
}

Color SpriteRenderer::GetColor(std::string_view name) const {
  return name == kFillColor ? fill_color : Color(0);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (!sprite || !ctx.list) return;
  const bool fill_bar = material == SpriteMaterial::FillBar;
  if (fill_bar && fill_amount <= 0) return;
  DrawList& list = *ctx.list;
  SpriteQuad quad = QuadOf(sprite, pixels_per_unit);
  if (fill_bar && fill_amount < 1) {
    // The bar is cut here, its picture with it, so the renderer only tints it.
    quad.max.x = glm::mix(quad.min.x, quad.max.x, fill_amount);
    // At a fill of 0.25 a quad from x -1 to 1 ends at -0.5 and a u range of 0 to 1 ends at 0.25;
    // cutting both by the same fraction keeps the picture from being squeezed.
    quad.uv_max.x = glm::mix(quad.uv_min.x, quad.uv_max.x, fill_amount);
  }
  const Mat4& m = node().local_to_world();
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  const Vec3 corners[4] = {at(quad.min.x, quad.min.y), at(quad.max.x, quad.min.y),
                           at(quad.max.x, quad.max.y), at(quad.min.x, quad.max.y)};
  DrawItem item;
  item.material = fill_bar ? DrawMaterial::FillBar : DrawMaterial::Sprite;
  item.pass = ctx.pass;
  item.texture = sprite->texture_data;
  item.clip = ctx.clip;
  item.depth_test = !ctx.in_canvas;
  if (fill_bar) {
    item.params[0] = Vec4(std::min(fill_amount, 1.0f), 0, 0, 0);
    item.params[1] = fill_color;
  }
  // Taken before AppendQuad grows the vertex list, so that the item starts at this quad's first
  // vertex.
  item.first_vertex = static_cast<std::uint32_t>(list.vertices.size());
  AppendQuad(list, corners, quad.uv_min, quad.uv_max,
             PackColor(Color(Vec3(color), color.a * ctx.alpha)));
  item.vertex_count = 6;
  list.items.push_back(item);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("material", &SpriteRenderer::material)
      .Field("fill_amount", &SpriteRenderer::fill_amount)
      .Field("fill_color", &SpriteRenderer::fill_color)
      .Field("pixels_per_unit", &SpriteRenderer::pixels_per_unit)
      .Field("sorting_order", &SpriteRenderer::sorting_order);
}

}  // namespace engine
