/*
 * Paints glyphs offscreen and judges them by the pixels read back: how sharp the edges are, where
 * an outline lies, and whether texts and sprites can share a draw. The fixture adds a font and a
 * glyph atlas to RenderTest, and AddGlyph turns an atlas entry into a text quad that points back
 * at that atlas. The tests then scan single rows of the picture, telling ink, outline and
 * background apart by brightness or by one colour channel. One test also builds the batches
 * directly, to see the binding order that pixels alone cannot show.
 */
#include <optional>

#include <vector>

#include "engine/render/batches.h"
#include "engine/ui/font_fixture.h"
#include "engine/ui/glyph_atlas.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

class TextTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before going on to the font.
    if (IsSkipped() || HasFatalFailure()) return;
    REQUIRE_TEST_FONT(font);
    atlas.emplace(font);
  }

  // One glyph with its pen on the baseline at pen, font_size pixels per em, as texts lay them.
  DrawItem& AddGlyph(DrawList& list, char32_t c, Vec2 pen, float font_size, Color color = kWhite) {
    const GlyphAtlas::Glyph& g = atlas->GetGlyph(c);
    const float k = font_size / GlyphAtlas::kGlyphSize;
    const float size = static_cast<float>(atlas->page_size());
    const Vec2 lo = pen + g.offset * k, hi = lo + g.size * k;
    // AddQuad puts uv_lo at the bottom left, while texel rows count downwards, so uv_lo takes the
    // glyph's last row and uv_hi its first. On a page of 100 pixels, texels (10, 20, 30, 40) give
    // uv_lo (0.1, 0.6) and uv_hi (0.4, 0.2).
    const Vec2 uv_lo(g.texels.x / size, (g.texels.y + g.texels.w) / size);
    const Vec2 uv_hi((g.texels.x + g.texels.z) / size, g.texels.y / size);
    DrawItem& item = AddQuad(list, DrawMaterial::Text, lo, hi, color, nullptr, uv_lo, uv_hi);
    // The item keeps a bare pointer to the fixture's atlas, so a list must be painted while that
    // atlas is alive.
    item.glyphs = &*atlas;
    item.glyph_page = g.page;
    return item;
  }

  // Declared before the atlas, so the font is destroyed after it.
  FontData font;
  std::optional<GlyphAtlas> atlas;
};

struct Scan {
  int lit = 0;      // pixels at full brightness
  int between = 0;  // pixels on an edge, neither ink nor background
  int first_lit = -1;
};

Scan ScanRow(const Picture& p, int y) {
  Scan s;
  for (int x = 0; x < p.width; ++x) {
    const float b = Brightness(PixelAt(p, x, y));
    // Lit is above 204 and an edge is above 51 up to 204. Brightness averages the channels, so
    // pure blue, at 85, counts as an edge and not as ink.
    if (b > 0.8f * 255) {
      ++s.lit;
      if (s.first_lit < 0) s.first_lit = x;
    } else if (b > 0.2f * 255) {
      ++s.between;
    }
  }
  return s;
}

TEST_F(TextTest, GlyphEdgesStayCrispSmallAndLarge) {
  for (float font_size : {36.0f, 180.0f}) {
    SCOPED_TRACE(font_size);
    DrawList list;
    list.passes.push_back(PixelPass());
    AddGlyph(list, U'H', {20, 10}, font_size);
    const Picture p = Paint(list);
    // Through both stems, above the bar.
    const float cap = atlas->GetGlyph(U'H').size.y * font_size / GlyphAtlas::kGlyphSize;
    const Scan s = ScanRow(p, int(10 + cap * 0.25f));
    // The ink wanted grows with the font, over 5.4 pixels at 36 and over 27 at 180, while the edge
    // limit below stays at 8 for both. Blur that grew with the glyph would therefore fail at the
    // large size.
    EXPECT_GT(s.lit, font_size * 0.15f) << "the stems are inked";
    EXPECT_LE(s.between, 4 * 2) << "each of four edges within two pixels";
  }
}

TEST_F(TextTest, OutlineSurroundsTheFill) {
  DrawList list;
  list.passes.push_back(PixelPass());
  DrawItem& glyph = AddGlyph(list, U'H', {20, 10}, 150);
  glyph.params[0] = {0.25f, 0, 0, 0};  // four atlas pixels, about twelve on screen
  glyph.params[1] = {0, 0, 1, 1};
  const Picture p = Paint(list);
  const int y = 40;
  int edge = -1;
  for (int x = 0; x < kWidth && edge < 0; ++x) {
    // Red tells the white fill from the blue outline, so edge is the leftmost column of the fill,
    // not of the outline.
    if (PixelAt(p, x, y).r > 200) edge = x;
  }
  // Also stops the test when no fill was found, as edge is then -1.
  ASSERT_GT(edge, 12);
  // With an outline of about twelve pixels, 6 to the left of the fill is in its middle and 20 is
  // past it, on the background.
  const Rgb outline = PixelAt(p, edge - 6, y);
  EXPECT_GT(outline.b, 200);
  EXPECT_LT(outline.r, 30);
  EXPECT_EQ(Brightness(PixelAt(p, edge - 20, y)), 0);
}

TEST_F(TextTest, GlyphsAddedToAPageAfterItWasDrawnShowToo) {
  DrawList first;
  first.passes.push_back(PixelPass());
  AddGlyph(first, U'H', {20, 10}, 100);
  Paint(first);

  DrawList later;
  later.passes.push_back(PixelPass());
  // Asked for only after the first Paint, so the page has already been drawn without this test
  // having requested W.
  const GlyphAtlas::Glyph& w = atlas->GetGlyph(U'W');
  // On another page W would not show whether a page that was already drawn gets its new glyphs.
  ASSERT_EQ(w.page, atlas->GetGlyph(U'H').page);
  AddGlyph(later, U'W', {20, 10}, 100);
  const Picture p = Paint(later);
  EXPECT_GT(ScanRow(p, 50).lit, 10);
}

// Labels on their cells, as the board paints them: sprite, text, sprite, text is one draw, and
// each text keeps its own outline.
TEST_F(TextTest, LabelsBetweenSpritesShareTheirDrawAndKeepTheirOutlines) {
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {95, 160}, {0.5f, 0.5f, 0.5f, 1});
  DrawItem& outlined = AddGlyph(list, U'H', {10, 10}, 100);
  outlined.params[0] = {0.25f, 0, 0, 0};
  outlined.params[1] = {0, 0, 1, 1};
  AddQuad(list, DrawMaterial::Sprite, {105, 0}, {200, 160}, {0.5f, 0.5f, 0.5f, 1});
  AddGlyph(list, U'H', {115, 10}, 100);
  renderer = MakeRenderer({.large_share = kNeverLarge});  // the cells are large in the small view
  const Picture p = Paint(list);
  EXPECT_EQ(renderer->stats().draws, 1);
  const auto blue_beside_ink = [&](int from) {
    const int y = 30;
    for (int x = from; x < from + 90; ++x) {
      // Red above 200 passes over both the grey cell (128) and the blue outline (0) and stops at
      // the white ink. At size 100 the outline is about eight pixels wide, so 4 to the left is
      // inside it; without an outline that pixel is grey, with blue at 128.
      if (PixelAt(p, x, y).r > 200) return PixelAt(p, x - 4, y).b > 200;
    }
    // Returning false alone would satisfy the EXPECT_FALSE below, so missing ink has to be
    // reported. A fatal assertion cannot be used in a lambda that returns a bool.
    ADD_FAILURE() << "no ink from " << from;
    return false;
  };
  EXPECT_TRUE(blue_beside_ink(0)) << "the first label is outlined";
  EXPECT_FALSE(blue_beside_ink(105)) << "the second is not";
}

// A draw binds its pictures before its glyph pages whatever order the items came in, and each
// item still reads its own.
TEST_F(TextTest, ADrawBindsPicturesBeforeGlyphPagesAndEachItemReadsItsOwn) {
  const TextureData red = MakeTexture(1, 1, {255, 0, 0, 255});
  const TextureData green = MakeTexture(1, 1, {0, 255, 0, 255});
  DrawList list;
  list.passes.push_back(PixelPass());
  AddGlyph(list, U'H', {5, 10}, 60);
  AddQuad(list, DrawMaterial::Sprite, {60, 0}, {100, 40}, kWhite, &red);
  AddGlyph(list, U'H', {105, 10}, 60);
  AddQuad(list, DrawMaterial::Sprite, {160, 0}, {200, 40}, kWhite, &green);

  std::vector<Batch> batches;
  std::vector<FlatVertex> staged;
  BuildBatches(list, kNeverLarge, batches, staged);
  // Fatal, as the lines below index into the batch and its textures.
  ASSERT_EQ(batches.size(), 1u);
  // Four items but three textures: both letters are the same glyph and share one page. The page
  // comes last although a text is the first item.
  ASSERT_EQ(batches[0].texture_count, 3);
  EXPECT_EQ(batches[0].textures[0].texture, &red);
  EXPECT_EQ(batches[0].textures[1].texture, &green);
  EXPECT_EQ(batches[0].textures[2].glyphs, &*atlas);

  renderer = MakeRenderer({.large_share = kNeverLarge});
  const Picture p = Paint(list);
  EXPECT_EQ(renderer->stats().draws, 1);
  EXPECT_GT(PixelAt(p, 80, 20).r, 250);
  EXPECT_LT(PixelAt(p, 80, 20).g, 5);
  EXPECT_GT(PixelAt(p, 180, 20).g, 250);
  EXPECT_LT(PixelAt(p, 180, 20).r, 5);
  const auto ink_in = [&](int from, int to) {
    int lit = 0;
    // The red and green quads average 85, well below 204, so only the white letters can count as
    // ink.
    for (int x = from; x < to; ++x) lit += Brightness(PixelAt(p, x, 30)) > 0.8f * 255;
    return lit;
  };
  EXPECT_GT(ink_in(0, 55), 0);
  EXPECT_GT(ink_in(100, 155), 0);
}

}  // namespace
}  // namespace engine::testing
