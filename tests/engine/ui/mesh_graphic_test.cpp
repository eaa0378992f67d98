/*
 * Checks that a MeshGraphic subclass can supply its own triangles and decide which points take
 * touches. The test paints a full-screen frame with a hole, taps through the hole and on the
 * frame, then moves the hole and counts how often the mesh was built.
 */
#include "engine/ui/mesh_graphic.h"

#include "pointer_fixture.h"

namespace engine::testing {
namespace {

// A dark frame around a hole, as a tutorial highlights one control.
class HoleFrame : public MeshGraphic {
 public:
  // In the same coordinates as rect(). Changing it does not rebuild the mesh; SetVerticesDirty has
  // to follow.
  Rect hole;
  int builds = 0;
  bool IsRaycastLocationValid(Vec2 p) const override { return !hole.Contains(p); }

 protected:
  void PopulateMesh(UiMesh& mesh) override {
    ++builds;
    const Rect r = rect();
    // Both rings run clockwise from the upper left, so outer corner i and inner corner i + 4
    // belong together.
    const Vec2 outer[4] = {{r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}, r.min};
    const Vec2 inner[4] = {
        {hole.min.x, hole.max().y}, hole.max(), {hole.max().x, hole.min.y}, hole.min};
    for (int i = 0; i < 4; ++i) mesh.AddVertex(outer[i], {0, 0}, color);
    for (int i = 0; i < 4; ++i) mesh.AddVertex(inner[i], {0, 0}, color);
    // Two triangles fill each side of the frame; {4, 0, 1} and {4, 1, 5} make the top strip.
    // Nothing covers 4 to 7, which is the hole.
    const std::uint32_t triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                           {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : triangles) mesh.AddTriangle(t[0], t[1], t[2]);
  }
};

TEST_F(PointerTest, AMeshGraphicPaintsItsOwnMeshAndLetsTouchesThroughWhereItSays) {
  Touchable("under hole", nullptr, {0, 0}, {100, 100}).AddComponent<Button>();
  Touchable("under frame", nullptr, {300, 0}, {100, 100}).AddComponent<Button>();
  HoleFrame& frame = BoxWith<HoleFrame>("frame", nullptr, {0, 0}, {1080, 1920});
  frame.color = {0, 0, 0, 0.6f};
  frame.hole = Rect::FromMinMax({-60, -60}, {60, 60});

  DrawList list = Paint();
  ASSERT_EQ(list.items.size(), 3u);
  // The two touchable images were made first and paint first, so the frame is the third item.
  const DrawItem& item = list.items[2];
  EXPECT_EQ(item.vertex_count, 24u);
  EXPECT_NEAR(Area(list, item), 1080.0f * 1920 - 120 * 120, 1);

  Down(0, {0, 0});
  Up(0);
  Frame();
  Frame();
  Down(0, {300, 0});
  Up(0);
  Frame();
  Frame();
  // The second tap landed on the frame, which takes the touch but has no handler, so the button
  // below it stays silent.
  EXPECT_EQ(Heard(), (Lines{"under hole:enter", "under hole:down", "under hole:up",
                            "under hole:click", "under hole:exit"}));

  // The mesh is kept until it is marked dirty (or the rectangle or colour change).
  Paint();
  EXPECT_EQ(frame.builds, 1);
  frame.hole = Rect::FromMinMax({240, -60}, {360, 60});
  frame.SetVerticesDirty();
  list = Paint();
  EXPECT_EQ(frame.builds, 2);
  EXPECT_EQ(Bounds(list, list.items[2]), Rect::FromMinMax({-540, -960}, {540, 960}));
}

}  // namespace
}  // namespace engine::testing
