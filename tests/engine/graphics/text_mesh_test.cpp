/*
 * Draws a text mesh into a hand-made draw list, checks the item, the glyph quads and their extent
 * around the node, then changes the text and draws again with the same mesh.
 */
#include "engine/graphics/text_mesh.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/font_fixture.h"
#include "support/log_guard.h"

namespace engine {
namespace {

TEST(TextMeshTest, GlyphsStandAroundTheNodeAtTheirCharacterSize) {
  testing_support::LogGuard log_guard;
  FontData font;
  REQUIRE_TEST_FONT(font);
  World world;
  Node& node = world.NewNode("coins");
  node.set_position({5, 2, 0});
  TextMesh& mesh = node.AddComponent<TextMesh>();
  mesh.font = &font;
  mesh.text = "+120";
  mesh.font_size = 40;
  mesh.character_size = 0.1f;
  mesh.outline_width = 2;

  DrawList list;
  list.passes.emplace_back();
  DrawContext ctx;
  ctx.list = &list;
  mesh.Draw(ctx);
  ASSERT_FALSE(list.items.empty());
  EXPECT_EQ(list.items[0].material, DrawMaterial::Text);
  EXPECT_NE(list.items[0].glyphs, nullptr);
  EXPECT_GT(list.items[0].params[0].x, 0);
  // Four characters at two triangles each give 24 vertices; the outline adds none.
  EXPECT_EQ(list.vertices.size(), 4u * 6u);
  Vec3 lo(INFINITY), hi(-INFINITY);
  for (const DrawVertex& v : list.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Centred on the node, and about font size x character size / 10 high.
  EXPECT_NEAR((lo.x + hi.x) / 2, 5, 0.05f);
  EXPECT_NEAR((lo.y + hi.y) / 2, 2, 0.1f);
  // The expected size is 40 x 0.1 / 10 = 0.4 units, with wide bounds because the height of the
  // digits depends on the font.
  EXPECT_GT(hi.y - lo.y, 0.2f);
  EXPECT_LT(hi.y - lo.y, 0.6f);

  // A new text is laid out again.
  mesh.text = "+1";
  // Emptied first, so that the count below covers the second draw alone.
  list.Clear();
  list.passes.emplace_back();
  mesh.Draw(ctx);
  EXPECT_EQ(list.vertices.size(), 2u * 6u);
}

}  // namespace
}  // namespace engine
