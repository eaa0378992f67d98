/*
 * Checks a font atlas through the glyphs it hands out: their metrics, the distance values stored
 * in its pages, and a version counter that rises when a glyph is rendered. Each test loads the
 * font first and skips if that fails. The last test goes through the world's GlyphAtlases system,
 * whose steps render glyphs ahead of need, and tells a rendering from a mere lookup by whether the
 * version moved.
 */
#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "font_fixture.h"

namespace engine::testing {
namespace {

// Reads one stored distance value. The point counts texels from the glyph's own corner, which
// texels.x and texels.y place in the page. Rows are page_size() long, so in a page of 128 a glyph
// at x 10, y 2 starts at index 266.
std::uint8_t Texel(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g, Vec2 at) {
  const int x = static_cast<int>(g.texels.x + at.x), y = static_cast<int>(g.texels.y + at.y);
  return atlas.page(g.page).pixels[static_cast<std::size_t>(y) * atlas.page_size() + x];
}

TEST(GlyphAtlas, HoldsDistanceFieldsThatAreHalfwayOnTheOutline) {
  FontData font;
  REQUIRE_TEST_FONT(font);
  GlyphAtlas atlas(font);
  ASSERT_TRUE(atlas.valid());
  EXPECT_GT(atlas.ascender(), 0);
  EXPECT_LT(atlas.descender(), 0);
  EXPECT_GT(atlas.line_height(), atlas.ascender());

  const GlyphAtlas::Glyph& o = atlas.GetGlyph(U'O');
  ASSERT_TRUE(o.has_bitmap);
  EXPECT_GT(o.advance, 20);
  // The spread surrounds the ink: the corner is far outside, the ring of the O inside, its
  // counter outside again.
  EXPECT_EQ(Texel(atlas, o, {0, 0}), 0);
  const Vec2 mid = Vec2(o.texels.z, o.texels.w) / 2.0f;
  EXPECT_LT(Texel(atlas, o, mid), 128) << "the counter of the O";
  int inside = 0;
  // Walks the middle row through both sides of the ring; values above 128 lie inside the ink, so
  // the counter adds nothing.
  for (int x = 0; x < o.texels.z; ++x) inside += Texel(atlas, o, {x, mid.y}) > 128;
  EXPECT_GT(inside, 4);
  EXPECT_LE(o.offset.x, -GlyphAtlas::kSpread + 4) << "the bitmap starts a spread before the ink";

  const GlyphAtlas::Glyph& space = atlas.GetGlyph(U' ');
  EXPECT_FALSE(space.has_bitmap);
  EXPECT_GT(space.advance, 0);
  EXPECT_LT(atlas.Kerning(U'A', U'V'), 0) << "the font's kerning is read";
  EXPECT_EQ(atlas.GetGlyph(U'\u4E00').index, 0u) << "a character the font lacks";
}

TEST(GlyphAtlas, GrowsPagesAndCountsVersionsOnlyForNewGlyphs) {
  FontData font;
  REQUIRE_TEST_FONT(font);
  GlyphAtlas atlas(font, 128);
  // Taken as a copy, so that the end of the test compares with what this first call returned.
  const GlyphAtlas::Glyph first = atlas.GetGlyph(U'W');
  const std::uint64_t after_one = atlas.version();
  EXPECT_GT(after_one, 0u);
  atlas.GetGlyph(U'W');
  EXPECT_EQ(atlas.version(), after_one) << "a glyph is rendered once";

  std::uint64_t page0_version = 0;
  for (char32_t c = U'A'; c <= U'Z' && atlas.page_count() < 3; ++c) {
    const std::uint64_t before = atlas.version();
    atlas.GetGlyph(c);
    // W was rendered before the loop, so the version need not rise for it.
    if (c != U'W') {
      EXPECT_GT(atlas.version(), before);
    }
    // Keeps the last version page 0 had while it was the only page; glyphs that go to later pages
    // must leave it as it is.
    if (atlas.page_count() == 1) page0_version = atlas.page_version(0);
  }
  ASSERT_GE(atlas.page_count(), 2) << "small pages fill up";
  EXPECT_EQ(atlas.page_version(0), page0_version) << "a full page is not touched again";
  const GlyphAtlas::Glyph& again = atlas.GetGlyph(U'W');
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.texels, first.texels) << "glyphs never move";
}

// An atlas in use renders the rest of the printable ASCII glyphs a few a step, so that texts
// made later find them: none is rendered again, and nothing beyond ASCII is rendered ahead.
TEST(GlyphAtlas, AnAtlasInUseRendersThePrintableAsciiGlyphsAFewAStep) {
  FontData font;
  REQUIRE_TEST_FONT(font);
  World world(WorldSettings{{540, 960}});
  GlyphAtlases& atlases = world.System<GlyphAtlases>();
  GlyphAtlas& atlas = atlases.For(font);
  atlas.GetGlyph(U'W');
  const std::uint64_t one = atlas.version();
  atlases.Step(0);
  EXPECT_GT(atlas.version(), one);
  EXPECT_LE(atlas.version(), one + GlyphAtlases::kWarmPerStep) << "a few a step, not all at once";
  // With the step above, 31 steps have to cover the 95 characters from space to tilde.
  for (int i = 0; i < 30; ++i) atlases.Step(0);
  const std::uint64_t warmed = atlas.version();
  for (char32_t c = U' '; c <= U'~'; ++c) atlas.GetGlyph(c);
  EXPECT_EQ(atlas.version(), warmed) << "every printable ASCII glyph was rendered ahead";
  atlas.GetGlyph(U'\u00E9');
  EXPECT_GT(atlas.version(), warmed) << "beyond ASCII a glyph is rendered when a text needs it";
}

}  // namespace
}  // namespace engine::testing
