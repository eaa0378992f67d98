/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into its node's
 * local position and corners, and back. The fixture supplies a 1080 x 1920 canvas with its origin
 * at the centre, so its edges lie at -540 and 540 across and at -960 and 960 up. Values are set on
 * a RectTransform or loaded from JSON, then read from the node or through WorldCorners. The last
 * test builds its own World, to cover a screen smaller than the canvas.
 */
#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

namespace engine::testing {
namespace {

// The anchored position runs from the anchor point to the pivot. In the top right case the anchor
// is (540, 960), so the pivot lands at (530, 940), and a 100 x 50 box whose pivot is its own top
// right reaches down to (430, 890).
struct PlacementCase {
  const char* name;
  // The size delta is added to the span between the anchors. It is the plain size when they
  // coincide and a difference when they are apart: 1080 - 20 = 1060 wide for the full stretch,
  // from -530 to 530.
  Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
  Vec2 local;                    // expected local position
  Vec2 lower_left, upper_right;  // expected corners in canvas space
};

TEST_F(UiTest, AnchorsAndPivotPlaceARectangleInItsParent) {
  const PlacementCase cases[] = {
      {.name = "centred",
       .anchor_min = {0.5f, 0.5f},
       .anchor_max = {0.5f, 0.5f},
       .pivot = {0.5f, 0.5f},
       .size_delta = {100, 50},
       .anchored = {10, 20},
       .local = {10, 20},
       .lower_left = {-40, -5},
       .upper_right = {60, 45}},
      {.name = "top right corner, pivot at its own top right",
       .anchor_min = {1, 1},
       .anchor_max = {1, 1},
       .pivot = {1, 1},
       .size_delta = {100, 50},
       .anchored = {-10, -20},
       .local = {530, 940},
       .lower_left = {430, 890},
       .upper_right = {530, 940}},
      {.name = "bottom left, pivot at its own bottom left",
       .anchor_min = {0, 0},
       .anchor_max = {0, 0},
       .pivot = {0, 0},
       .size_delta = {200, 100},
       .anchored = {0, 0},
       .local = {-540, -960},
       .lower_left = {-540, -960},
       .upper_right = {-340, -860}},
      {.name = "stretched over the whole parent, 10 in from each side",
       .anchor_min = {0, 0},
       .anchor_max = {1, 1},
       .pivot = {0.5f, 0.5f},
       .size_delta = {-20, -20},
       .anchored = {0, 0},
       .local = {0, 0},
       .lower_left = {-530, -950},
       .upper_right = {530, 950}},
      {.name = "stretched along the top edge",
       .anchor_min = {0, 1},
       .anchor_max = {1, 1},
       .pivot = {0.5f, 1},
       .size_delta = {0, 150},
       .anchored = {0, -30},
       .local = {0, 930},
       .lower_left = {-540, 780},
       .upper_right = {540, 930}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node& n = world.NewNode(c.name, canvas_node);
    RectTransform& rt = n.AddComponent<RectTransform>();
    rt.set_anchors(c.anchor_min, c.anchor_max);
    rt.set_pivot(c.pivot);
    rt.set_size_delta(c.size_delta);
    rt.set_anchored_position(c.anchored);
    EXPECT_EQ(Vec2(n.local_position()), c.local);
    EXPECT_EQ(rt.anchored_position(), c.anchored);
    Vec3 corners[4];
    rt.WorldCorners(corners);
    EXPECT_EQ(Vec2(corners[0]), c.lower_left);
    EXPECT_EQ(Vec2(corners[2]), c.upper_right);
  }
}

TEST_F(UiTest, OffsetsAreTheCornersRelativeToTheAnchors) {
  Node& n = world.NewNode("panel", canvas_node);
  RectTransform& rt = n.AddComponent<RectTransform>();
  rt.set_anchors({0, 0}, {1, 1});
  // Offsets are measured from the anchor corners, here those of the canvas: -540 + 10 = -530 and
  // -960 + 20 = -940 at the lower left, 540 - 30 = 510 and 960 - 40 = 920 at the upper right.
  rt.set_offset_min({10, 20});
  rt.set_offset_max({-30, -40});
  Vec3 corners[4];
  rt.WorldCorners(corners);
  EXPECT_EQ(Vec2(corners[0]), Vec2(-530, -940));
  EXPECT_EQ(Vec2(corners[2]), Vec2(510, 920));
  EXPECT_EQ(rt.offset_min(), Vec2(10, 20));
  EXPECT_EQ(rt.offset_max(), Vec2(-30, -40));
}

TEST_F(UiTest, LocalPositionIsTheTruthAndAnchorsActWhenTheParentResizes) {
  Node& parent = Box("board", nullptr, {0, 0}, {400, 400});
  Node& item = world.NewNode("item", &parent);
  RectTransform& rt = item.AddComponent<RectTransform>();
  rt.set_anchors({1, 1}, {1, 1});
  rt.set_anchored_position({-50, -50});
  // The board's top right corner is 200 from its centre on both axes, and 200 - 50 = 150.
  EXPECT_EQ(Vec2(item.local_position()), Vec2(150, 150));

  // Game code moves the node by local position: nothing pulls it back.
  item.set_local_position({10, -20, -100});
  // The anchored position follows from the new place: 10 - 200 = -190 and -20 - 200 = -220.
  EXPECT_EQ(rt.anchored_position(), Vec2(-190, -220));
  EXPECT_EQ(item.local_position(), Vec3(10, -20, -100));

  // The parent grows by 200: the item keeps its place relative to its top-right anchor.
  parent.GetComponent<RectTransform>()->set_size_delta({600, 600});
  // The corner has moved from 200 to 300, so 300 - 190 = 110 and 300 - 220 = 80.
  EXPECT_EQ(item.local_position(), Vec3(110, 80, -100)) << "z is left alone";
  EXPECT_EQ(rt.anchored_position(), Vec2(-190, -220));
}

TEST_F(UiTest, StretchedChildrenFollowTheirParentsSize) {
  Node& parent = Box("panel", nullptr, {0, 0}, {400, 200});
  Node& child = world.NewNode("fill", &parent);
  RectTransform& rt = child.AddComponent<RectTransform>();
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({-20, -20});
  EXPECT_EQ(rt.size(), Vec2(380, 180));
  parent.GetComponent<RectTransform>()->set_size_delta({100, 100});
  EXPECT_EQ(rt.size(), Vec2(80, 80));
  rt.set_size({50, 50});
  // On a stretched rectangle a size is kept as a difference from the parent: 50 - 100 = -50.
  EXPECT_EQ(rt.size_delta(), Vec2(-50, -50));
}

// A root instantiated without a parent has no rectangle for its anchors to refer to, so its
// anchored position can become a local position only once SetParent gives it one.
TEST_F(UiTest, ContentPlacementWaitsUntilATemplateRootIsAttached) {
  const NodeData popup = nlohmann::json::parse(R"({
    "name": "popup",
    "components": [{"type": "RectTransform", "anchor_min": [0.5, 0], "anchor_max": [0.5, 0],
                    "pivot": [0.5, 0], "size_delta": [600, 400], "anchored_position": [0, 100]}],
    "children": [{
      "name": "close",
      "components": [{"type": "RectTransform", "anchor_min": [1, 1], "anchor_max": [1, 1],
                      "size_delta": [80, 80], "anchored_position": [-40, -40]}]
    }]
  })");
  Node* root = world.Instantiate(popup);
  ASSERT_NE(root, nullptr);
  root->SetParent(canvas_node, false);
  RectTransform& rt = *root->GetComponent<RectTransform>();
  EXPECT_EQ(Vec2(root->local_position()), Vec2(0, -860)) << "100 above the bottom edge";
  EXPECT_EQ(rt.anchored_position(), Vec2(0, 100));
  Node* close = root->FindChild("close");
  // The popup is 600 x 400 with its pivot at the bottom middle, so its top right corner is (300,
  // 400) from the pivot, and the child sits 40 in from there on both axes.
  EXPECT_EQ(Vec2(close->local_position()), Vec2(260, 360));

  // Instantiated straight under a parent it is placed at once; a clone keeps its place.
  Node* direct = world.Instantiate(popup, canvas_node);
  EXPECT_EQ(Vec2(direct->local_position()), Vec2(0, -860));
  Node* copy = world.Clone(*direct, canvas_node);
  EXPECT_EQ(Vec2(copy->local_position()), Vec2(0, -860));
  EXPECT_EQ(Vec2(copy->FindChild("close")->local_position()), Vec2(260, 360));
}

TEST_F(UiTest, ContentOffsetsStretchANodeBuiltFromATemplate) {
  const NodeData mask = nlohmann::json::parse(R"({
    "name": "mask",
    "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1],
                    "offset_min": [0, 0], "offset_max": [0, -300]}]
  })");
  Node* root = world.Instantiate(mask, canvas_node);
  RectTransform& rt = *root->GetComponent<RectTransform>();
  Vec3 corners[4];
  rt.WorldCorners(corners);
  EXPECT_EQ(Vec2(corners[0]), Vec2(-540, -960));
  // The negative upper offset lowers only the top edge: 960 - 300 = 660.
  EXPECT_EQ(Vec2(corners[2]), Vec2(540, 660));
}

// The height is fixed and the width follows the aspect ratio: 1920 * 1080 / 2340 = 886.15.
TEST(CanvasSize, Is1920HighAndAsWideAsTheScreensShape) {
  const struct {
    Vec2 screen, canvas;
  } cases[] = {
      {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}}, {{1080, 2340}, {886.15385f, 1920}}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Canvas::SizeFor(c.screen).x, c.canvas.x);
    EXPECT_FLOAT_EQ(Canvas::SizeFor(c.screen).y, c.canvas.y);
  }
  // This screen is half the canvas in both directions, so one pixel is two canvas units and the
  // screen's centre (270, 480) maps to the canvas origin.
  World world(WorldSettings{{540, 960}});
  Canvas& canvas = world.NewNode("Canvas").AddComponent<Canvas>();
  EXPECT_EQ(canvas.ScreenToCanvas({0, 0}), Vec2(-540, -960));
  EXPECT_EQ(canvas.ScreenToCanvas({270, 480}), Vec2(0, 0));
  EXPECT_EQ(canvas.CanvasToScreen({540, 960}), Vec2(540, 960));
  EXPECT_EQ(canvas.rect_transform().size(), Vec2(1080, 1920));
}

}  // namespace
}  // namespace engine::testing
