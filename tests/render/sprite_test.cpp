#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

void ExpectColor(Rgb got, Rgb want, int tolerance = 3) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

using SpriteTest = RenderTest;

TEST_F(SpriteTest, QuadPaintsItsRectangleAndBlendsHalfAlphaOverWhatIsBehind) {
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {40, 20}, {100, 60}, kRed);
  AddQuad(list, DrawMaterial::Sprite, {120, 20}, {180, 60}, kWhite);
  AddQuad(list, DrawMaterial::Sprite, {150, 20}, {180, 60}, {0, 0, 1, 0.5f});
  const Picture p = Paint(list);

  ExpectColor(PixelAt(p, 41, 21), {255, 0, 0});
  ExpectColor(PixelAt(p, 99, 59), {255, 0, 0});
  for (auto [x, y] : {std::pair{39, 30}, {100, 30}, {70, 19}, {70, 60}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    ExpectColor(PixelAt(p, x, y), {0, 0, 0});
  }
  ExpectColor(PixelAt(p, 130, 40), {255, 255, 255});
  ExpectColor(PixelAt(p, 165, 40), {128, 128, 255});
}

TEST_F(SpriteTest, TextureRunsDownFromItsTopRowAndIsTintedByVertexColour) {
  // Top row red, bottom row half-transparent green; left and right columns alike.
  const TextureData texture =
      MakeTexture(2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 128, 0, 255, 0, 128});
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {200, 160}, kWhite);
  // uv (0, 0) at the quad's top left.
  AddQuad(list, DrawMaterial::Sprite, {20, 20}, {60, 100}, kWhite, &texture);
  AddQuad(list, DrawMaterial::Sprite, {100, 20}, {140, 100}, {0.5f, 1, 1, 1}, &texture);
  const Picture p = Paint(list);

  ExpectColor(PixelAt(p, 40, 95), {255, 0, 0});
  ExpectColor(PixelAt(p, 40, 25), {127, 255, 127}, 4);  // half green over white
  ExpectColor(PixelAt(p, 120, 95), {128, 0, 0});
}

TEST_F(SpriteTest, ClipKeepsEverythingInsideItsRectangle) {
  struct Case {
    const char* name;
    Vec4 viewport;
    Vec4 clip;      // in the pass's units
    Vec4 expected;  // pixels: x, y, width, height
    Vec4 target{0, 0, kWidth, kHeight};
  };
  // The pass's units span the viewport: a clip at (50, 40) of a half viewport on the right
  // lands at 100 + 25 pixels.
  const Case cases[] = {
      {"whole target", {0, 0, 1, 1}, {50, 40, 60, 30}, {50, 40, 60, 30}},
      {"right half", {0.5f, 0, 0.5f, 1}, {50, 40, 60, 30}, {125, 40, 30, 30}},
      {"beyond the edge", {0, 0, 1, 1}, {150, 100, 100, 100}, {150, 100, 50, 60}},
      {"offset target", {0, 0, 1, 1}, {50, 40, 60, 30}, {125, 100, 30, 15}, {100, 80, 100, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.passes.push_back(PixelPass());
    list.passes.back().viewport = c.viewport;
    AddQuad(list, DrawMaterial::Sprite, {-50, -50}, {300, 300}, kRed).clip = c.clip;
    const Picture p = Paint(list, c.target);
    int red = 0, leaked = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = x >= c.expected.x && x < c.expected.x + c.expected.z &&
                            y >= c.expected.y && y < c.expected.y + c.expected.w;
        const bool is_red = PixelAt(p, x, y).r > 128;
        red += inside && is_red;
        leaked += !inside && is_red;
      }
    }
    EXPECT_EQ(red, int(c.expected.z * c.expected.w));
    EXPECT_EQ(leaked, 0);
  }
}

TEST_F(SpriteTest, SpotlightDarkensOutsideItsHoleOnly) {
  struct Case {
    const char* name;
    float radius;
    int centre;  // brightness expected at the hole's centre
  };
  const Case cases[] = {{"hole", 30, 255}, {"no hole", 0, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.passes.push_back(PixelPass());
    AddQuad(list, DrawMaterial::Sprite, {0, 0}, {200, 160}, kWhite);
    DrawItem& shade = AddQuad(list, DrawMaterial::Spotlight, {0, 0}, {200, 160}, {0, 0, 0, 0.8f});
    shade.params[0] = {100, 80, c.radius, 0};
    const Picture p = Paint(list);
    EXPECT_NEAR(Brightness(PixelAt(p, 100, 80)), c.centre, 3);
    EXPECT_NEAR(Brightness(PixelAt(p, 100 + 25, 80)), c.centre, 3);
    EXPECT_NEAR(Brightness(PixelAt(p, 100 + 35, 80)), 51, 3);
    EXPECT_NEAR(Brightness(PixelAt(p, 5, 5)), 51, 3);
  }
}

TEST_F(SpriteTest, FillBarIsItsSpriteTintedByTheBarColour) {
  DrawList list;
  list.passes.push_back(PixelPass());
  DrawItem& bar = AddQuad(list, DrawMaterial::FillBar, {20, 20}, {120, 40}, kWhite);
  bar.params[0] = {0.5f, 0, 0, 0};
  bar.params[1] = {0, 1, 0, 1};
  const Picture p = Paint(list);
  ExpectColor(PixelAt(p, 60, 30), {0, 255, 0});
}

TEST_F(SpriteTest, AdditiveParticlesAddTheirColour) {
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {200, 160}, {0.5f, 0, 0, 1});
  AddQuad(list, DrawMaterial::Particle, {20, 20}, {60, 60}, {0, 0, 1, 0.5f}).params[0].x = 1;
  AddQuad(list, DrawMaterial::Particle, {100, 20}, {140, 60}, {0, 0, 1, 0.5f});
  const Picture p = Paint(list);
  ExpectColor(PixelAt(p, 40, 40), {128, 0, 128});
  ExpectColor(PixelAt(p, 120, 40), {64, 0, 128});
}

TEST_F(SpriteTest, NeighboursWithOneTextureShareADrawAndAChangeOfTextureSplitsThem) {
  const TextureData a = MakeTexture(1, 1, {255, 255, 255, 255});
  const TextureData b = MakeTexture(1, 1, {255, 255, 255, 255});
  const Vec4 clip{0, 0, 100, 100};
  struct Step {
    const TextureData* texture;
    DrawMaterial material = DrawMaterial::Sprite;
    bool clipped = false;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int draws;
  };
  const Case cases[] = {
      {"one texture", {{&a}, {&a}, {&a}}, 1},
      {"change of texture", {{&a}, {&a}, {&b}}, 2},
      {"and back: order is kept", {{&a}, {&b}, {&a}}, 3},
      {"change of clip", {{&a}, {&a, DrawMaterial::Sprite, true}}, 2},
      {"change of material", {{&a}, {&a, DrawMaterial::Particle}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.passes.push_back(PixelPass());
    float x = 0;
    for (const Step& s : c.steps) {
      DrawItem& item = AddQuad(list, s.material, {x, 0}, {x + 10, 10}, kWhite, s.texture);
      if (s.clipped) item.clip = clip;
      x += 20;
    }
    const Picture p = Paint(list);
    EXPECT_EQ(renderer->stats().draws, c.draws);
    EXPECT_EQ(renderer->stats().triangles, int(2 * c.steps.size()));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(PixelAt(p, int(20 * i + 5), 5).r, 255) << "quad " << i;
    }
  }
}

TEST_F(SpriteTest, ItemsPointingPastTheVerticesAreLeftOut) {
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {10, 10}, kWhite);
  DrawItem& broken = AddQuad(list, DrawMaterial::Sprite, {20, 0}, {30, 10}, kWhite);
  broken.vertex_count = 600;
  DrawItem& other_pass = AddQuad(list, DrawMaterial::Sprite, {40, 0}, {50, 10}, kWhite);
  other_pass.pass = 7;
  Paint(list);
  EXPECT_EQ(renderer->stats().triangles, 2);
}

}  // namespace
}  // namespace engine::testing
