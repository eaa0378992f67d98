#include "mesh_fixture.h"
#include "render_fixture.h"

#include "engine/render/batches.h"
#include "engine/scene/asset_index.h"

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

// Neighbours in painting order share a draw whatever their pictures and 2D materials, as long as
// one draw can bind the pictures; a figure, a spotlight or a change of clip between them splits
// the run. Each quad shows as it would alone.
TEST_F(SpriteTest, ARunOfFlatNeighboursIsOneDrawAndWhatBreaksTheOrderSplitsIt) {
  std::vector<TextureData> pictures;
  for (int i = 0; i <= kBatchTextures; ++i) pictures.push_back(MakeTexture(1, 1, {255, 0, 0, 255}));
  MeshData ball = WithJoints({}, 1);
  AddBall(ball, 4, kRed, 0, 4, 6);
  enum class Kind {
    Sprite,
    OtherPicture,
    Particle,
    Additive,
    FillBar,
    Clipped,
    Figure,
    Spotlight,
    Large,  // another picture over much of the view
  };
  struct Case {
    const char* name;
    std::vector<Kind> run;
    int draws;
  };
  using K = Kind;
  const Case cases[] = {
      {"sprites of one picture", {K::Sprite, K::Sprite, K::Sprite, K::Sprite}, 1},
      {"several pictures and back", {K::Sprite, K::OtherPicture, K::Sprite, K::OtherPicture}, 1},
      {"sprites, particles and fill bars",
       {K::Sprite, K::Particle, K::Additive, K::FillBar, K::Particle},
       1},
      {"a figure between", {K::Sprite, K::Sprite, K::Figure, K::Sprite}, 3},
      {"a spotlight between", {K::Sprite, K::Spotlight, K::Sprite}, 3},
      {"a change of clip", {K::Sprite, K::Sprite, K::Clipped, K::Sprite}, 3},
      // Its draw would read every other picture all over it: it draws alone.
      {"a large picture between", {K::Sprite, K::OtherPicture, K::Large, K::Sprite}, 3},
      {"large ones of one picture", {K::Large, K::Large}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.passes.push_back(PixelPass());
    float x = 0;
    int quads = 0, figures = 0;
    for (const Kind kind : c.run) {
      const Vec2 lo{x, 0}, hi{x + 10, 10};
      x += 20;
      if (kind == Kind::Figure) {
        AddFigure(list, ball, glm::translate(Mat4(1), Vec3(x - 15, 5, 0)));
        ++figures;
        continue;
      }
      ++quads;
      if (kind == Kind::Large) {
        // Above the small ones' row.
        AddQuad(list, DrawMaterial::Sprite, {0, 20}, {kWidth, kHeight}, kWhite, &pictures[2]);
        continue;
      }
      const TextureData* picture = kind == Kind::OtherPicture ? &pictures[1] : &pictures[0];
      const DrawMaterial material = kind == Kind::Particle || kind == Kind::Additive
                                        ? DrawMaterial::Particle
                                    : kind == Kind::FillBar   ? DrawMaterial::FillBar
                                    : kind == Kind::Spotlight ? DrawMaterial::Spotlight
                                                              : DrawMaterial::Sprite;
      DrawItem& item = AddQuad(list, material, lo, hi, kWhite, picture);
      if (kind == Kind::Additive) item.params[0].x = 1;
      if (kind == Kind::FillBar) item.params[1] = kWhite;
      if (kind == Kind::Clipped) item.clip = {0, 0, 200, 100};
    }
    const Picture p = Paint(list);
    EXPECT_EQ(renderer->stats().draws, c.draws);
    EXPECT_GE(renderer->stats().triangles, 2 * quads + figures);
    for (std::size_t i = 0; i < c.run.size(); ++i) {
      if (c.run[i] == Kind::Figure || c.run[i] == Kind::Large) continue;
      EXPECT_EQ(PixelAt(p, int(20 * i + 5), 5).r, 255) << "item " << i;
    }
  }

  // More pictures than a draw binds: the run goes on in a second draw.
  DrawList list;
  list.passes.push_back(PixelPass());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    AddQuad(list, DrawMaterial::Sprite, {20.0f * i, 0}, {20.0f * i + 10, 10}, kWhite, &pictures[i]);
  }
  const Picture p = Paint(list);
  EXPECT_EQ(renderer->stats().draws, 2);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(PixelAt(p, int(20 * i + 5), 5).r, 255) << "picture " << i;
  }
}

// Inside one draw the later item still covers the earlier one, and each reads its own picture,
// tint and blending.
TEST_F(SpriteTest, OneDrawKeepsThePaintingOrderAndEachItemsLook) {
  const TextureData red = MakeTexture(1, 1, {255, 0, 0, 255});
  const TextureData green = MakeTexture(1, 1, {0, 255, 0, 255});
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {200, 160}, {0.5f, 0, 0, 1});
  AddQuad(list, DrawMaterial::Sprite, {20, 20}, {80, 80}, kWhite, &red);
  AddQuad(list, DrawMaterial::Sprite, {50, 20}, {110, 80}, kWhite, &green);
  AddQuad(list, DrawMaterial::Sprite, {60, 20}, {70, 80}, kWhite, &red);
  AddQuad(list, DrawMaterial::Particle, {120, 20}, {140, 60}, {0, 0, 1, 0.5f}).params[0].x = 1;
  AddQuad(list, DrawMaterial::Particle, {150, 20}, {170, 60}, {0, 0, 1, 0.5f});
  DrawItem& bar = AddQuad(list, DrawMaterial::FillBar, {120, 100}, {170, 120}, kWhite);
  bar.params[1] = {1, 1, 0, 1};
  // Its items are large in the small view; here they all share the draw.
  renderer = MakeRenderer({.large_share = kNeverLarge});
  const Picture p = Paint(list);
  EXPECT_EQ(renderer->stats().draws, 1);
  ExpectColor(PixelAt(p, 30, 50), {255, 0, 0});
  // The later picture covers the earlier, and the one after it covers that.
  ExpectColor(PixelAt(p, 55, 50), {0, 255, 0});
  ExpectColor(PixelAt(p, 65, 50), {255, 0, 0});
  // Additive adds, alpha blends, the bar is tinted by its colour.
  ExpectColor(PixelAt(p, 130, 40), {128, 0, 128});
  ExpectColor(PixelAt(p, 160, 40), {64, 0, 128});
  ExpectColor(PixelAt(p, 140, 110), {255, 255, 0});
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

// Pictures of loaded bundles are readied one a call, each once, and draw as if uploaded then.
TEST_F(SpriteTest, WarmingUploadsEachLoadedPictureOnceAndItDrawsTheSame) {
  const TextureData green = MakeTexture(1, 1, {0, 255, 0, 255});
  const TextureData blue = MakeTexture(1, 1, {0, 0, 255, 255});
  AssetIndex assets;
  assets.Add("bundle", "green", &green);
  assets.Add("bundle", "blue", &blue);
  EXPECT_TRUE(renderer->WarmOne(assets));
  EXPECT_TRUE(renderer->WarmOne(assets));
  EXPECT_FALSE(renderer->WarmOne(assets)) << "both are ready";

  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {0, 0}, {10, 10}, kWhite, &green);
  AddQuad(list, DrawMaterial::Sprite, {20, 0}, {30, 10}, kWhite, &blue);
  const Picture p = Paint(list);
  ExpectColor(PixelAt(p, 5, 5), {0, 255, 0});
  ExpectColor(PixelAt(p, 25, 5), {0, 0, 255});

  // A picture drawn before it was warmed is not uploaded again.
  const TextureData red = MakeTexture(1, 1, {255, 0, 0, 255});
  DrawList drawn;
  drawn.passes.push_back(PixelPass());
  AddQuad(drawn, DrawMaterial::Sprite, {0, 0}, {10, 10}, kWhite, &red);
  Paint(drawn);
  AssetIndex later;
  later.Add("other", "red", &red);
  EXPECT_FALSE(renderer->WarmOne(later));
}

}  // namespace
}  // namespace engine::testing
