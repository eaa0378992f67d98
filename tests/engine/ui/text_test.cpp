/*
 * Checks text layout twice over: directly through LayoutText, and through a Text component painted
 * on the fixture's canvas. The layout tests pass settings and a rectangle, then compare line
 * positions, block size and chosen font size with values worked out from the atlas metrics. They
 * reuse one settings object within a test, so a changed field stays in force for the calls after
 * it. The component test looks at the vertices and parameters of the draw item instead.
 */
#include "engine/ui/text.h"

#include <optional>
#include "font_fixture.h"

#include "ui_fixture.h"

namespace engine::testing {
namespace {

constexpr const char* kSentence = "Merge two miners of the same level to hire a better one";

class TextTest : public UiTest {
 protected:
  void SetUp() override {
    REQUIRE_TEST_FONT(font);
    atlas.emplace(font);
  }
  // Every line's pen range lies within the rectangle's width, and the block within its height.
  static void ExpectInside(const TextLayout& layout, const Rect& r) {
    EXPECT_LE(layout.size.y, r.height() + 0.01f);
    for (const LaidLine& line : layout.lines) {
      EXPECT_GE(line.left, r.min.x - 0.01f);
      EXPECT_LE(line.left + line.width, r.max().x + 0.01f);
    }
  }
  FontData font;
  // Empty until SetUp has the font to build it from; the tests dereference it without a check.
  std::optional<GlyphAtlas> atlas;
};

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
  const Rect r{{-150, -300}, {300, 600}};
  TextSettings s;
  s.font_size = 40;
  const TextLayout layout = LayoutText(*atlas, kSentence, s, r);
  EXPECT_GT(layout.lines.size(), 2u);
  ExpectInside(layout, r);
  // Lines follow one another by the font's line height.
  const float line_height = atlas->line_height() * 40 / GlyphAtlas::kGlyphSize;
  // With y pointing up the first baseline is the higher one, so the difference is positive.
  EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, line_height, 1e-3);

  s.line_spacing = 1.5f;
  const TextLayout spaced = LayoutText(*atlas, kSentence, s, r);
  EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, line_height * 1.5f, 1e-3);

  s.wrap = false;
  const TextLayout one_line = LayoutText(*atlas, kSentence, s, r);
  EXPECT_EQ(one_line.lines.size(), 1u);
  EXPECT_GT(one_line.size.x, 300);

  // A word longer than the line is broken inside; "\n" always breaks.
  s.wrap = true;
  const TextLayout broken = LayoutText(*atlas, "Supercalifragilistic\nX", s, {{0, 0}, {120, 600}});
  // The newline alone gives two lines, so a third shows that the long word itself was split.
  EXPECT_GT(broken.lines.size(), 2u);
  ExpectInside(broken, {{0, 0}, {120, 600}});
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  const Rect r{{0, 0}, {300, 120}};
  TextSettings s;
  s.best_fit = true;
  s.min_size = 10;
  s.max_size = 80;
  const TextLayout layout = LayoutText(*atlas, kSentence, s, r);
  // A size strictly between the limits shows that the rectangle decided it, not min_size or
  // max_size.
  EXPECT_GT(layout.font_size, 10);
  EXPECT_LT(layout.font_size, 80);
  ExpectInside(layout, r);
  s.best_fit = false;
  s.font_size = layout.font_size + 1;
  const TextLayout bigger = LayoutText(*atlas, kSentence, s, r);
  // The text still wraps to the width at the larger size, so it is the height that overflows.
  EXPECT_GT(bigger.size.y, r.height()) << "one size more no longer fits";

  // Short texts stay at the largest size; nothing shrinks below the smallest.
  s.best_fit = true;
  EXPECT_EQ(LayoutText(*atlas, "12", s, r).font_size, 80);
  EXPECT_EQ(LayoutText(*atlas, kSentence, s, {{0, 0}, {40, 10}}).font_size, 10);
}

TEST_F(TextTest, AlignsTheBlockNineWays) {
  const Rect r{{-200, -100}, {400, 200}};
  TextSettings s;
  s.font_size = 30;
  for (int a = 0; a < 9; ++a) {
    s.alignment = static_cast<TextAnchor>(a);
    SCOPED_TRACE(a);
    const TextLayout layout = LayoutText(*atlas, "Level up", s, r);
    ASSERT_EQ(layout.lines.size(), 1u);
    const LaidLine& line = layout.lines[0];
    // The column is a % 3 and the row a / 3, counted from the top left. For a = 5 that is column
    // 2, row 1: the line ends at the right edge, 200, and the block is centred on y = 0, so its
    // top is half its height.
    const float expected_left[] = {-200, -line.width / 2, 200 - line.width};
    EXPECT_NEAR(line.left, expected_left[a % 3], 1e-3);
    const float ascent = atlas->ascender() * 30 / GlyphAtlas::kGlyphSize;
    const float top = line.baseline + ascent;
    const float expected_top[] = {100, layout.size.y / 2, -100 + layout.size.y};
    EXPECT_NEAR(top, expected_top[a / 3], 1e-3);
  }
}

TEST_F(TextTest, TruncateDropsTheLinesThatDoNotFit) {
  const Rect r{{0, 0}, {300, 90}};
  TextSettings s;
  s.font_size = 40;
  s.truncate = true;
  const TextLayout layout = LayoutText(*atlas, kSentence, s, r);
  // At this size and width the sentence needs more than two lines, but a height of 90 has room for
  // one whole line only.
  EXPECT_EQ(layout.lines.size(), 1u);
  ExpectInside(layout, r);
}

TEST_F(TextTest, TextComponentPaintsDistanceFieldGlyphsWithItsOutline) {
  Text& text = BoxWith<Text>("label", nullptr, {0, 0}, {600, 100});
  text.font = &font;
  text.text = "Shop";
  text.font_size = 60;
  text.alignment = TextAnchor::MiddleCenter;
  text.outline = true;
  text.outline_width = 4;
  text.outline_color = {0.1f, 0.1f, 0.2f, 1};
  const DrawList list = Paint();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.material, DrawMaterial::Text);
  ASSERT_NE(item.glyphs, nullptr);
  // A glyph is two triangles, so four letters make 24 vertices; the outline travels in the item's
  // parameters and adds none.
  EXPECT_EQ(item.vertex_count, 4u * 6u);
  // 4 canvas units at size 60 are 3.2 atlas pixels: 0.2 of the distance range.
  EXPECT_NEAR(item.params[0].x, 4.0f * 48 / 60 / 16, 1e-5);
  EXPECT_EQ(item.params[1], Color(0.1f, 0.1f, 0.2f, 1));
  // Centred: the ink sits around the middle of the rectangle.
  const Rect b = Bounds(list, item);
  // The slack is there because centring goes by pen advances, while the bounds come from the
  // painted quads.
  EXPECT_NEAR(b.center().x, 0, 12);
  EXPECT_LT(b.width(), 600);

  text.text = "Shop!";
  EXPECT_EQ(Paint().items[0].vertex_count, 5u * 6u) << "a changed text is laid out again";
  const Vec2 preferred = text.PreferredSize();
  EXPECT_GT(preferred.x, 60);
  EXPECT_LT(preferred.x, 300);
}

}  // namespace
}  // namespace engine::testing
