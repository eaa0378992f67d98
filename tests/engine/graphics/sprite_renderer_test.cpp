#include "engine/graphics/sprite_renderer.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

class SpriteRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page.width = 256;
    page.height = 128;
    bar.rect = {64, 32, 100, 20};  // 1 x 0.2 units at 100 pixels a unit
    bar.pivot = {0, 0.5f};
    bar.texture_data = &page;
    renderer.sprite = &bar;
  }
  DrawList Drawn() {
    DrawList list;
    list.passes.emplace_back();
    DrawContext ctx;
    ctx.list = &list;
    renderer.Draw(ctx);
    return list;
  }

  testing_support::LogGuard log_guard;
  World world;
  TextureData page;
  SpriteData bar;
  SpriteRenderer& renderer = world.NewNode("bar").AddComponent<SpriteRenderer>();
};

TEST_F(SpriteRendererTest, DrawsItsRectangleFromThePivotWithItsPartOfThePage) {
  renderer.node().set_position({5, 0, 0});
  const DrawList list = Drawn();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].material, DrawMaterial::Sprite);
  EXPECT_EQ(list.items[0].texture, &page);
  ASSERT_EQ(list.vertices.size(), 6u);
  const DrawVertex& bottom_left = list.vertices[0];
  const DrawVertex& top_right = list.vertices[2];
  EXPECT_FLOAT_EQ(bottom_left.position.x, 5);
  EXPECT_FLOAT_EQ(bottom_left.position.y, -0.1f);
  EXPECT_FLOAT_EQ(top_right.position.x, 6);
  EXPECT_FLOAT_EQ(top_right.position.y, 0.1f);
  // Texture rows run from the top of the page.
  EXPECT_FLOAT_EQ(bottom_left.uv.x, 64.0f / 256);
  EXPECT_FLOAT_EQ(bottom_left.uv.y, 52.0f / 128);
  EXPECT_FLOAT_EQ(top_right.uv.y, 32.0f / 128);
}

TEST_F(SpriteRendererTest, FillParametersByNameCutTheBarAndTintIt) {
  const Color red{0.98f, 0.26f, 0.27f, 1};
  renderer.SetFloat("_FillAmount", 0.25f);
  renderer.SetColor("_Color", red);
  DrawList list = Drawn();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.material, DrawMaterial::FillBar);
  EXPECT_FLOAT_EQ(item.params[0].x, 0.25f);
  EXPECT_EQ(item.params[1], red);
  EXPECT_FLOAT_EQ(renderer.GetFloat("_FillAmount"), 0.25f);
  // A quarter of the bar, and a quarter of its picture.
  const DrawVertex& top_right = list.vertices[2];
  EXPECT_FLOAT_EQ(top_right.position.x, 0.25f);
  EXPECT_FLOAT_EQ(top_right.uv.x, (64.0f + 25) / 256);

  // Past full it shows all of it; once the time has run out the fill goes below zero and
  // nothing of the bar shows.
  renderer.SetFloat("_FillAmount", 1.5f);
  EXPECT_FLOAT_EQ(Drawn().vertices[2].position.x, 1);
  renderer.SetFloat("_FillAmount", -0.1f);
  EXPECT_TRUE(Drawn().items.empty());
}

}  // namespace
}  // namespace engine
