/*
 * Checks what an Image paints and which touches it takes. A test sets up an image on the canvas,
 * calls Paint, and compares the resulting draw item's bounds, area, vertices and material
 * parameters with values worked out by hand. Canvas positions have y running up from the centre,
 * while texture v runs down from the top. The last tests set the same state by other routes: JSON
 * content, cloning, and the interfaces that animation clips write through.
 */
#include "engine/ui/image.h"

#include <set>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Supplies a sprite that fills only part of its texture, so that wrong uv arithmetic shows. In a
// 256 x 128 texture the rectangle {64, 32, 64, 64} spans u 0.25 to 0.5 and v 0.25 to 0.75. The
// image and the sprite are linked by plain pointers to the members here.
class ImageTest : public UiTest {
 protected:
  ImageTest() {
    texture.width = 256;
    texture.height = 128;
    sprite.rect = {64, 32, 64, 64};  // x, y from the top, w, h
    sprite.texture_data = &texture;
  }
  // One image of 200 x 100 at the canvas centre.
  Image& MakeImage() {
    Image& image = BoxWith<Image>("image", nullptr, {0, 0}, {200, 100});
    image.sprite = &sprite;
    return image;
  }
  // The reference points into the list, so the list must outlive it; a temporary from Paint()
  // would leave it dangling. With no items, at(0) throws and ends the test instead of reading past
  // the end.
  const DrawItem& OnlyItem(const DrawList& list) {
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.at(0);
  }
  TextureData texture;
  SpriteData sprite;
};

TEST_F(ImageTest, SimpleImageIsOneQuadOverItsRectangleWithTheSpritesUv) {
  MakeImage();
  const DrawList list = Paint();
  const DrawItem& item = OnlyItem(list);
  EXPECT_EQ(item.material, DrawMaterial::Sprite);
  EXPECT_EQ(item.texture, &texture);
  EXPECT_EQ(item.vertex_count, 6u);
  EXPECT_EQ(Bounds(list, item), Rect::FromMinMax({-100, -50}, {100, 50}));
  // The lower-left corner samples the sprite's lower-left texel; v runs down the texture.
  const DrawVertex& first = list.vertices[item.first_vertex];
  EXPECT_EQ(Vec2(first.position), Vec2(-100, -50));
  EXPECT_EQ(first.uv, Vec2(0.25f, 0.75f));
  // The third vertex is the opposite, upper-right corner: u has reached 128 / 256 and v has
  // dropped to 32 / 128.
  EXPECT_EQ(list.vertices[item.first_vertex + 2].uv, Vec2(0.5f, 0.25f));
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
  sprite.border = {8, 4, 16, 12};  // left, bottom, right, top
  Image& image = MakeImage();
  image.image_type = ImageType::Sliced;
  DrawList list = Paint();
  const DrawItem& item = OnlyItem(list);
  // The borders cut the rectangle into three columns and three rows, nine quads of two triangles
  // each.
  EXPECT_EQ(item.vertex_count, 9u * 6u);
  // Sets drop the repeats among the 54 vertices and leave just the grid lines.
  std::set<float> xs, ys, us;
  for (std::uint32_t i = 0; i < item.vertex_count; ++i) {
    const DrawVertex& v = list.vertices[item.first_vertex + i];
    xs.insert(v.position.x);
    ys.insert(v.position.y);
    us.insert(v.uv.x);
  }
  // The borders keep their size in units: -100 + 8 = -92 on the left and 100 - 16 = 84 on the
  // right.
  EXPECT_EQ(xs, (std::set<float>{-100, -92, 84, 100}));
  EXPECT_EQ(ys, (std::set<float>{-50, -46, 38, 50}));
  // The same borders in texels, inside the sprite's 64 to 128: 64 + 8 = 72 and 128 - 16 = 112.
  EXPECT_EQ(us, (std::set<float>{64 / 256.f, 72 / 256.f, 112 / 256.f, 128 / 256.f}));

  image.fill_center = false;
  list = Paint();
  EXPECT_EQ(OnlyItem(list).vertex_count, 8u * 6u);

  // A rectangle narrower than its borders shrinks them alike.
  image.fill_center = true;
  // The side borders need 8 + 16 = 24 units but have 12, so both are halved to 4 and 8. The inner
  // edges then meet at -6 + 4 = 6 - 8 = -2, which leaves three distinct x values instead of four.
  image.rect_transform().set_size_delta({12, 100});
  list = Paint();
  xs.clear();
  for (std::uint32_t i = 0; i < OnlyItem(list).vertex_count; ++i) {
    xs.insert(list.vertices[OnlyItem(list).first_vertex + i].position.x);
  }
  EXPECT_EQ(xs, (std::set<float>{-6, -2, 6}));
}

TEST_F(ImageTest, FilledImageCoversItsFillAmount) {
  struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect bounds;
    // Needed beside the bounds, because different fills can share a box: an eighth of a turn and a
    // whole quadrant both span 100 x 50, but cover 2500 and 5000.
    float area;
  };
  // Radial fills run clockwise about the centre. The eighth from the right ends exactly at the
  // lower-right corner, although the rectangle is twice as wide as high: the fill divides each
  // quadrant by its diagonal, not by a true angle of 45 degrees, which would cover only 1250.
  const FillCase cases[] = {
      {"half from the left", FillMethod::Horizontal, fill_origin::kLeft, 0.5f,
       Rect::FromMinMax({-100, -50}, {0, 50}), 10000},
      {"a quarter from the right", FillMethod::Horizontal, fill_origin::kRight, 0.25f,
       Rect::FromMinMax({50, -50}, {100, 50}), 5000},
      {"a fifth from the top", FillMethod::Vertical, fill_origin::kTop, 0.2f,
       Rect::FromMinMax({-100, 30}, {100, 50}), 4000},
      {"a quarter turn from the top, clockwise", FillMethod::Radial360, fill_origin::kRadialTop,
       0.25f, Rect::FromMinMax({0, 0}, {100, 50}), 5000},
      {"half a turn from the bottom", FillMethod::Radial360, fill_origin::kRadialBottom, 0.5f,
       Rect::FromMinMax({-100, -50}, {0, 50}), 10000},
      {"an eighth reaches the corner", FillMethod::Radial360, fill_origin::kRadialRight, 0.125f,
       Rect::FromMinMax({0, -50}, {100, 0}), 2500},
      {"full turn", FillMethod::Radial360, fill_origin::kRadialLeft, 1.0f,
       Rect::FromMinMax({-100, -50}, {100, 50}), 20000},
  };
  // One image serves all the cases, so each case has to set the method, the origin and the amount.
  Image& image = MakeImage();
  image.image_type = ImageType::Filled;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill_method = c.method;
    image.fill_origin = c.origin;
    image.fill_amount = c.amount;
    const DrawList list = Paint();
    const DrawItem& item = OnlyItem(list);
    const Rect b = Bounds(list, item);
    EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-3);
    EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-3);
    EXPECT_NEAR(b.max().x, c.bounds.max().x, 1e-3);
    EXPECT_NEAR(b.max().y, c.bounds.max().y, 1e-3);
    EXPECT_NEAR(Area(list, item), c.area, 0.5);
  }
  // The cut carries the texture along: half a horizontal fill ends half way across the sprite.
  image.fill_method = FillMethod::Horizontal;
  image.fill_origin = fill_origin::kLeft;
  image.fill_amount = 0.5f;
  const DrawList list = Paint();
  float max_u = 0;
  for (std::uint32_t i = 0; i < list.items[0].vertex_count; ++i) {
    max_u = std::max(max_u, list.vertices[list.items[0].first_vertex + i].uv.x);
  }
  // Half of the sprite's 64 texels past its left edge: 64 + 32 = 96.
  EXPECT_FLOAT_EQ(max_u, 96 / 256.f);

  image.fill_amount = 0;
  EXPECT_TRUE(Paint().items.empty());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  Image& image = MakeImage();  // a square sprite in a 200 x 100 rectangle
  image.preserve_aspect = true;
  const DrawList list = Paint();
  // The square is limited by the height of 100 and stays centred, leaving 50 units free on either
  // side.
  EXPECT_EQ(Bounds(list, OnlyItem(list)), Rect::FromMinMax({-50, -50}, {50, 50}));
  // Resizes the node itself to the sprite's 64 x 64, where preserve_aspect only changes what is
  // painted.
  image.SetNativeSize();
  EXPECT_EQ(image.rect_transform().size(), Vec2(64, 64));
}

// Here the material makes the cut, with the image type left at its default. An amount of 0.5 moves
// the right edge of the 200 wide quad from 100 to 0, and the amount and the tint also travel in
// the item's parameters.
TEST_F(ImageTest, FillBarMaterialIsCutAtItsAmountAndCarriesItsTint) {
  Image& image = MakeImage();
  image.material.shader = DrawMaterial::FillBar;
  image.material.SetFloat("_FillAmount", 0.5f);
  image.material.SetColor("_Color", {1, 0, 0, 1});
  const DrawList list = Paint();
  const DrawItem& item = OnlyItem(list);
  EXPECT_EQ(item.material, DrawMaterial::FillBar);
  EXPECT_EQ(Bounds(list, item), Rect::FromMinMax({-100, -50}, {0, 50}));
  EXPECT_EQ(item.params[0].x, 0.5f);
  EXPECT_EQ(item.params[1], Color(1, 0, 0, 1));
}

TEST_F(ImageTest, SpotlightGoesToThePassSpaceAndLetsTouchesThroughItsHole) {
  Node& form = Box("mask", nullptr, {100, 0}, {1080, 1920});
  // The scale and the offset together show the conversion: the centre (10, 20) lands at (100 + 2 *
  // 10, 2 * 20) = (120, 40), and the radius of 50 becomes 100.
  form.set_local_scale(Vec3(2));
  Image& image = form.AddComponent<Image>();
  image.color = {0, 0, 0, 0.7f};
  image.material.shader = DrawMaterial::Spotlight;
  image.material.SetVector("_Center", {10, 20, 0, 0});
  image.material.SetFloat("_Silder", 50);
  const DrawList list = Paint();
  const DrawItem& item = OnlyItem(list);
  EXPECT_EQ(item.material, DrawMaterial::Spotlight);
  EXPECT_EQ(item.params[0], Vec4(120, 40, 100, 0));
  EXPECT_FALSE(image.HitTest({120, 40})) << "inside the hole";
  // One unit either side of the radius of 100 shows that hit testing uses the same converted
  // circle as the painting.
  EXPECT_FALSE(image.HitTest({120 + 99, 40}));
  EXPECT_TRUE(image.HitTest({120 + 101, 40}));
  image.material.SetFloat("_Silder", 0);
  EXPECT_TRUE(image.HitTest({120, 40})) << "radius 0 catches everything";
}

TEST_F(ImageTest, ColourAndGroupAlphaReachTheVertices) {
  Image& image = MakeImage();
  image.color = {1, 0.5f, 0, 0.5f};
  DrawList list = Paint();
  EXPECT_EQ(list.vertices[0].color, PackColor({1, 0.5f, 0, 0.5f}));
  image.color.a = 0;
  EXPECT_TRUE(Paint().items.empty()) << "invisible graphics paint nothing";
}

// The shader name and its properties sit side by side in one JSON object. A colour without alpha
// digits reads as opaque, and a clone carries the material's values with it.
TEST_F(ImageTest, MaterialReadsFromContent) {
  const NodeData data = nlohmann::json::parse(R"({
    "name": "circle",
    "components": [{"type": "RectTransform"},
                   {"type": "Image", "color": "#00000080", "image_type": "Filled",
                    "material": {"shader": "Spotlight", "_Center": [1, 2, 0, 0], "_Silder": 300,
                                 "_Color": "#FF0000"}}]
  })");
  Node* node = world.Instantiate(data, canvas_node);
  ASSERT_NE(node, nullptr);
  Image& image = *node->GetComponent<Image>();
  EXPECT_EQ(image.image_type, ImageType::Filled);
  EXPECT_EQ(image.material.shader, DrawMaterial::Spotlight);
  EXPECT_EQ(image.material.GetFloat("_Silder"), 300);
  EXPECT_EQ(image.material.GetVector("_Center"), Vec4(1, 2, 0, 0));
  EXPECT_EQ(image.material.GetColor("_Color"), Color(1, 0, 0, 1));
  Node* copy = world.Clone(*node, canvas_node);
  EXPECT_EQ(copy->GetComponent<Image>()->material.GetFloat("_Silder"), 300);
  EXPECT_EQ(copy->GetComponent<Image>()->material.GetColor("_Color"), Color(1, 0, 0, 1));
}

TEST_F(ImageTest, ClipsReachColourMaterialParametersAndTheFillAmount) {
  Image& image = MakeImage();
  // Reaches the image only through the interfaces, so that parameters are looked up by name.
  FloatParameterTarget& params = image;
  Tintable& tint = image;
  EXPECT_FALSE(params.HasFloatParameter("_FillAmount"));
  image.material.shader = DrawMaterial::FillBar;
  ASSERT_TRUE(params.HasFloatParameter("_FillAmount")) << "known to the shader before it is set";
  // Before anything sets it, the amount reads as 1, a full bar.
  EXPECT_EQ(params.GetFloatParameter("_FillAmount"), 1);
  params.SetFloatParameter("_FillAmount", 0.25f);
  EXPECT_EQ(image.material.GetFloat("_FillAmount"), 0.25f);
  // The name without the underscore is the image's own field, separate from the material's
  // _FillAmount set above.
  params.SetFloatParameter("fill_amount", 0.5f);
  EXPECT_EQ(image.fill_amount, 0.5f);
  tint.set_tint({0, 1, 0, 0.5f});
  EXPECT_EQ(image.color, Color(0, 1, 0, 0.5f));
}

}  // namespace
}  // namespace engine::testing
