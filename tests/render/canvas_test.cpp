/*
 * Builds small UI scenes in a world, paints them and compares pixels to show that images, clips
 * and text land where their rectangles say. Each test hangs boxes under a shared canvas node, adds
 * components to them and calls PaintWorld, which gathers the world's draws into a list and paints
 * it. Boxes are given in pixels and scaled to canvas units, so expected pixels follow from their
 * offsets and sizes.
 */
#include "engine/ui/canvas.h"
#include "engine/graphics/collect_draws.h"
#include "engine/scene/world.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/font_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// The canvas is 1920 units high: 12 units to a pixel of the 160-pixel target.
constexpr float kUnitsPerPixel = 1920.0f / kHeight;

class CanvasTest : public RenderTest {
 protected:
  CanvasTest() : world(WorldSettings{{kWidth, kHeight}}) {
    world.set_strict(true);
    RegisterUiComponents(world.types());
    canvas_node = &world.NewNode("Canvas");
    canvas_node->AddComponent<Canvas>();
    sprite.rect = {0, 0, 2, 2};
    sprite.texture_data = &texture;
  }
  // A box of this size in pixels at this offset in pixels from its parent's centre.
  Node& Box(const char* name, Node* parent, Vec2 at, Vec2 size) {
    Node& n = world.NewNode(name, parent ? parent : canvas_node);
    n.AddComponent<RectTransform>().set_size_delta(size * kUnitsPerPixel);
    n.set_local_position({at * kUnitsPerPixel, 0});
    return n;
  }
  Picture PaintWorld() {
    DrawList list;
    CollectDraws(world, list);
    return Paint(list);
  }

  World world;
  Node* canvas_node = nullptr;
  // Opaque white texels, so an image shows its own color unchanged. The sprite points at this
  // member.
  TextureData texture = MakeTexture(2, 2, std::vector<std::uint8_t>(16, 255));
  SpriteData sprite;
};

TEST_F(CanvasTest, ImageAppearsWhereItsRectangleIsAndItsClipHoldsIt) {
  Image& image = Box("image", nullptr, {-40, 0}, {40, 40}).AddComponent<Image>();
  image.sprite = &sprite;
  image.color = {1, 0, 0, 1};
  Node& viewport = Box("viewport", nullptr, {40, 0}, {40, 40});
  viewport.AddComponent<ClipRect>();
  // The content spans pixels 90..190 across and 30..130 up, so each point probed just outside the
  // clip would be green if clipping failed.
  Image& inside = Box("content", &viewport, {0, 0}, {100, 100}).AddComponent<Image>();
  inside.sprite = &sprite;
  inside.color = {0, 1, 0, 1};

  const Picture p = PaintWorld();
  // The image spans pixels 40..80 across and 60..100 up; the clip 120..160 and 60..100.
  EXPECT_EQ(PixelAt(p, 41, 61).r, 255);
  EXPECT_EQ(PixelAt(p, 79, 99).r, 255);
  EXPECT_EQ(PixelAt(p, 38, 80).r, 0);
  EXPECT_EQ(PixelAt(p, 121, 61).g, 255);
  EXPECT_EQ(PixelAt(p, 159, 99).g, 255);
  for (auto [x, y] : {std::pair{118, 80}, {161, 80}, {140, 58}, {140, 101}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    EXPECT_EQ(PixelAt(p, x, y).g, 0) << "the clipped image leaks";
  }
}

TEST_F(CanvasTest, TextStandsUpright) {
  FontData font;
  REQUIRE_TEST_FONT(font);
  Text& text = Box("label", nullptr, {0, 0}, {150, 100}).AddComponent<Text>();
  text.font = &font;
  text.text = std::string(1, 'T');
  text.font_size = 80 * kUnitsPerPixel;
  text.alignment = TextAnchor::MiddleCenter;
  const Picture p = PaintWorld();
  // Lit pixels in each row, bottom up.
  std::vector<int> rows;
  for (int y = 0; y < kHeight; ++y) {
    int lit = 0;
    for (int x = 0; x < kWidth; ++x) lit += PixelAt(p, x, y).r > 200;
    if (lit > 0) rows.push_back(lit);
  }
  // This also guards the indices below: size() is unsigned, so size() - 4 would wrap round with
  // fewer than four rows.
  ASSERT_GT(rows.size(), 30u);
  // An upside-down T would have its wide bar at rows[3] and its stem at the other end.
  EXPECT_GT(rows[rows.size() - 4], 2 * rows[3]) << "the bar of the T is at the top";
}

}  // namespace
}  // namespace engine::testing
