/*
 * Draws a string as textured quads, one draw item for each atlas page its glyphs lie on. Drawing
 * and mesh building go through Layout(), which finds the font's atlas, compares the current fields
 * with a stored key and lays the text out again only when they differ. The public fields can
 * therefore be changed at any time without a notification. Without a font or a valid atlas,
 * nothing is drawn and the preferred size is zero.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <set>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Any field added to TextSettings must be compared here too, or a change to it would leave the old
// layout in use.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.font_size == b.font_size && a.alignment == b.alignment && a.wrap == b.wrap &&
         a.truncate == b.truncate && a.best_fit == b.best_fit && a.min_size == b.min_size &&
         a.max_size == b.max_size && a.line_spacing == b.line_spacing;
}

}  // namespace

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("font_size", &Text::font_size)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("truncate", &Text::truncate)
      .Field("best_fit", &Text::best_fit)
      .Field("min_size", &Text::min_size)
      .Field("max_size", &Text::max_size)
      .Field("line_spacing", &Text::line_spacing)
      .Field("outline", &Text::outline)
      .Field("outline_color", &Text::outline_color)
      .Field("outline_width", &Text::outline_width);
}

GlyphAtlas* Text::Atlas() {
  if (!font) return nullptr;
  GlyphAtlas& atlas = world().System<GlyphAtlases>().For(*font);
  return atlas.valid() ? &atlas : nullptr;
}

TextSettings Text::Settings() const {
  TextSettings s;
  s.font_size = font_size;
  s.alignment = alignment;
  s.wrap = wrap;
  s.truncate = truncate;
  s.best_fit = best_fit;
  s.min_size = min_size;
  s.max_size = max_size;
  s.line_spacing = line_spacing;
  return s;
}

const TextLayout* Text::Layout() {
  GlyphAtlas* atlas = Atlas();
  if (!atlas) return nullptr;
  const TextSettings settings = Settings();
  const Rect r = rect();
  // A change of colour or outline does not enter the key, because neither moves a glyph. The
  // returned pointer refers to layout_, so its contents change with the next rebuild.
  if (!have_layout_ || key_.text != text || key_.font != font ||
      !SameSettings(key_.settings, settings) || !(key_.rect == r)) {
    layout_ = LayoutText(*atlas, text, settings, r);
    key_ = Key{text, font, settings, r};
    have_layout_ = true;
  }
  return &layout_;
}

Vec2 Text::PreferredSize() {
  GlyphAtlas* atlas = Atlas();
  if (!atlas) return Vec2(0);
  TextSettings s = Settings();
  // With these three off, the default rectangle passed below cannot wrap, shrink or drop lines.
  // The cached layout is not touched.
  s.wrap = false;
  s.best_fit = false;
  s.truncate = false;
  return LayoutText(*atlas, text, s, Rect{}).size;
}

void Text::AddGlyphs(UiMesh& mesh, const TextLayout& layout, const GlyphAtlas& atlas,
                     int page) const {
  const float size = static_cast<float>(atlas.page_size());
  for (const LaidGlyph& g : layout.glyphs) {
    if (page >= 0 && g.page != page) continue;
    // Texel rows count down from the page's top while the quad's y grows upwards, so the lower
    // corner gets the larger v. On a 512-texel page, a bitmap at y 128 with height 48 gives v =
    // 176/512 at lo and 128/512 at hi.
    const Vec2 uv_lo(g.texels.x / size, (g.texels.y + g.texels.w) / size);
    const Vec2 uv_hi((g.texels.x + g.texels.z) / size, g.texels.y / size);
    mesh.AddQuad(g.lo, g.hi, uv_lo, uv_hi, color);
  }
}

void Text::PopulateMesh(UiMesh& mesh) {
  if (const TextLayout* layout = Layout()) AddGlyphs(mesh, *layout, *Atlas(), -1);
}

void Text::Draw(DrawContext& ctx) {
  // A fully transparent fill must still be drawn while a visible outline surrounds it.
  if (color.a * ctx.alpha <= 0 && !(outline && outline_color.a * ctx.alpha > 0)) return;
  const TextLayout* layout = Layout();
  if (!layout || layout->glyphs.empty()) return;
  GlyphAtlas* atlas = Atlas();
  DrawItem item;
  item.material = DrawMaterial::Text;
  item.glyphs = atlas;
  if (outline && outline_width > 0) {
    // Canvas units to distance-field units at the size the glyphs are drawn.
    const float texels = outline_width * GlyphAtlas::kGlyphSize / layout->font_size;
    // Twice the spread is the divisor, and the cap keeps the value below one half however wide the
    // outline is.
    item.params[0].x = std::min(texels / (2.0f * GlyphAtlas::kSpread), 0.49f);
    item.params[1] = {outline_color.r, outline_color.g, outline_color.b,
                      outline_color.a * ctx.alpha};
  }
  // One item per atlas page the text uses.
  std::set<int> pages;
  for (const LaidGlyph& g : layout->glyphs) pages.insert(g.page);
  // The set yields each page once in ascending order: glyphs on pages 0, 2, 0 make two items.
  // mesh_ is refilled for each one, so EmitMesh must run before the next Clear.
  for (int page : pages) {
    mesh_.Clear();
    AddGlyphs(mesh_, *layout, *atlas, page);
    item.glyph_page = page;
    EmitMesh(ctx, mesh_, item);
  }
}

}  // namespace engine
