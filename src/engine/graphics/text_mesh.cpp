/*
 * Lays out a text once and turns its glyphs into quads on each draw. Layout rebuilds the cached
 * TextLayout only when the text, font, size or anchor differs from the stored key; Draw scales the
 * cached font units, places them by the node's matrix and emits the glyphs page by page. Colour,
 * outline and character size are not in the key, so changing them costs no new layout.
 */
#include "engine/graphics/text_mesh.h"

#include <algorithm>

#include "engine/graphics/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {

GlyphAtlas* TextMesh::Atlas() {
  if (!font) return nullptr;
  GlyphAtlas& atlas = world().System<GlyphAtlases>().For(*font);
  return atlas.valid() ? &atlas : nullptr;
}

const TextLayout* TextMesh::Layout() {
  GlyphAtlas* atlas = Atlas();
  if (!atlas) return nullptr;
  Key key{text, font, font_size, anchor};
  if (!have_layout_ || !(key == key_)) {
    TextSettings settings;
    // A size of 0 or less is laid out as 1; the key keeps the raw value, so it still matches on
    // the next call.
    settings.font_size = static_cast<float>(std::max(font_size, 1));
    settings.alignment = anchor;
    settings.wrap = false;
    // An empty rectangle at the origin: the anchor point is the node's origin.
    layout_ = LayoutText(*atlas, text, settings, Rect{});
    key_ = std::move(key);
    have_layout_ = true;
  }
  return &layout_;
}

void TextMesh::Draw(DrawContext& ctx) {
  if (!ctx.list || text.empty()) return;
  const TextLayout* layout = Layout();
  if (!layout || layout->glyphs.empty()) return;
  // Layout gives a result only when Atlas did, so the pointer is not null here.
  const GlyphAtlas& atlas = *Atlas();
  DrawList& list = *ctx.list;
  // With the default character size of 0.1 the scale is 0.01, so 40 font units become 0.4 units of
  // the node.
  const Mat4 m =
      node().local_to_world() * glm::scale(Mat4(1), Vec3(character_size * kUnitsPerFontUnit));
  const float page_size = static_cast<float>(atlas.page_size());
  const std::uint32_t rgba = PackColor(Color(Vec3(color), color.a * ctx.alpha));

  DrawItem item;
  item.material = DrawMaterial::Text;
  item.pass = ctx.pass;
  item.glyphs = &atlas;
  item.clip = ctx.clip;
  item.depth_test = !ctx.in_canvas;
  if (outline_width > 0) {
    // Font units to distance-field units at the size the glyphs are drawn.
    const float texels = outline_width * GlyphAtlas::kGlyphSize / layout->font_size;
    // The width becomes a fraction of twice kSpread, capped so that a very wide outline stays
    // below one half.
    item.params[0].x = std::min(texels / (2.0f * GlyphAtlas::kSpread), 0.49f);
    item.params[1] = Color(Vec3(outline_color), outline_color.a * ctx.alpha);
  }
  // One item per atlas page the text uses.
  for (int page = 0; page < atlas.page_count(); ++page) {
    item.glyph_page = page;
    item.first_vertex = static_cast<std::uint32_t>(list.vertices.size());
    for (const LaidGlyph& g : layout->glyphs) {
      if (g.page != page) continue;
      auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
      const Vec3 corners[4] = {at(g.lo.x, g.lo.y), at(g.hi.x, g.lo.y), at(g.hi.x, g.hi.y),
                               at(g.lo.x, g.hi.y)};
      const Vec2 uv_lo(g.texels.x / page_size, (g.texels.y + g.texels.w) / page_size);
      const Vec2 uv_hi((g.texels.x + g.texels.z) / page_size, g.texels.y / page_size);
      AppendQuad(list, corners, uv_lo, uv_hi, rgba);
    }
    // The vertices of one page lie together, so the count is the list's growth since first_vertex;
    // a page this text doesn't use adds no item.
    item.vertex_count = static_cast<std::uint32_t>(list.vertices.size()) - item.first_vertex;
    if (item.vertex_count > 0) list.items.push_back(item);
  }
}

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("font_size", &TextMesh::font_size)
      .Field("character_size", &TextMesh::character_size)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("outline_color", &TextMesh::outline_color)
      .Field("outline_width", &TextMesh::outline_width)
      .Field("sorting_order", &TextMesh::sorting_order);
}

}  // namespace engine
