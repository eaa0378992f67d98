/*
 * Checks which drawables each camera paints and in what order, using markers that leave their id
 * in the draw list instead of a picture. The fixture builds cameras and markers, and Painted runs
 * CollectDraws and turns the list back into ids grouped by pass. Each expected value is therefore
 * a list of passes in painting order, with the ids inside each. A separate test checks the
 * triangle count of a list filled by hand.
 */
#include "engine/graphics/collect_draws.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Paints one item tagged with its id in params[0].x.
class Marker : public SortedDrawable {
 public:
  int id = 0;
  bool opaque = false;
  void Draw(DrawContext& ctx) override {
    DrawItem item;
    // CollectDraws does not know the marker's own flag; the item's material is what tells it
    // opaque from transparent.
    item.material = opaque ? DrawMaterial::Mesh : DrawMaterial::Sprite;
    item.pass = ctx.pass;
    item.params[0].x = static_cast<float>(id);
    ctx.list->items.push_back(item);
  }
};

class CollectDrawsTest : public ::testing::Test {
 protected:
  // An empty culling list leaves the camera seeing every layer.
  Camera& NewCamera(const char* name, float depth, std::vector<std::string> culling = {}) {
    Node& node = world.NewNode(name);
    node.set_position({0, 0, -10});
    Camera& camera = node.AddComponent<Camera>();
    camera.depth = depth;
    camera.culling = std::move(culling);
    return camera;
  }
  Marker& NewMarker(int id, const char* layer = "Default", float z = 0, Node* parent = nullptr) {
    std::string name = "marker ";
    name += std::to_string(id);
    Node& node = world.NewNode(name, parent);
    node.set_layer(world.LayerIndex(layer));
    node.set_position({0, 0, z});
    Marker& marker = node.AddComponent<Marker>();
    marker.id = id;
    return marker;
  }
  // Ids painted in each pass, in painting order.
  std::vector<std::vector<int>> Painted() {
    DrawList list;
    CollectDraws(world, list);
    // Sized by the passes and not by the items, so a pass that paints nothing still shows up as an
    // empty list.
    std::vector<std::vector<int>> out(list.passes.size());
    for (const DrawItem& item : list.items) {
      // at() throws if an item names a pass that is not in the list.
      out.at(item.pass).push_back(static_cast<int>(item.params[0].x));
    }
    return out;
  }

  testing_support::LogGuard log_guard;
  World world;
};

TEST_F(CollectDrawsTest, PassesRunByCameraDepthAndSeeTheirLayers) {
  // Made out of depth order on purpose: the passes must come out as -1, 2, 5.
  NewCamera("chests only", 5, {"ChestBox"});
  NewCamera("everything", -1);
  NewCamera("default only", 2, {"Default"});
  NewMarker(1, "Default");
  NewMarker(2, "ChestBox");
  Marker& hidden = NewMarker(3, "Default");
  // Marker 3 is hidden through its node and marker 4 through its component; neither may appear in
  // a pass.
  hidden.node().SetActive(false);
  NewMarker(4, "Default").set_enabled(false);
  const std::vector<std::vector<int>> expected = {{1, 2}, {1}, {2}};
  EXPECT_EQ(Painted(), expected);

  DrawList list;
  CollectDraws(world, list);
  ASSERT_EQ(list.passes.size(), 3u);
  EXPECT_FALSE(list.passes[0].canvas);
}

TEST_F(CollectDrawsTest, OpaqueFirstThenTransparentBackToFront) {
  NewCamera("camera", 0);  // at z = -10 looking along +z
  NewMarker(1, "Default", 5);
  NewMarker(2, "Default", 20);
  NewMarker(3, "Default", 1).opaque = true;
  NewMarker(4, "Default", 10);
  Marker& lifted = NewMarker(5, "Default", 30);
  lifted.sorting_order = 1;  // a higher order paints later whatever its distance
  NewMarker(6, "Default", 40).opaque = true;
  // The opaque 3 and 6 lead. The transparent ones follow by distance from z -10: 2 at 30, 4 at 20,
  // 1 at 15. Marker 5 is at 40 but comes last through its order.
  const std::vector<std::vector<int>> expected = {{3, 6, 2, 4, 1, 5}};
  EXPECT_EQ(Painted(), expected);
}

TEST_F(CollectDrawsTest, CanvasesPaintAtTheUiCameraAndKeepTheirDrawablesToThemselves) {
  NewCamera("scene", 0, {"Default"});
  NewCamera("dialog figures", 20, {"Dialog"});
  Camera& ui = NewCamera("ui", 10, {"UI"});
  Node& canvas = world.NewNode("Canvas");
  canvas.AddComponent<Canvas>();
  NewMarker(1);
  NewMarker(2, "Default", 0, &canvas);  // on the board: not the scene camera's
  NewMarker(3, "Dialog");
  // Depths 0, 10 and 20 put the canvas pass between the two scene passes.
  std::vector<std::vector<int>> expected = {{1}, {2}, {3}};
  EXPECT_EQ(Painted(), expected);
  DrawList list;
  CollectDraws(world, list);
  ASSERT_EQ(list.passes.size(), 3u);
  EXPECT_TRUE(list.passes[1].canvas);

  // A popup raises the UI camera over the other cameras.
  ui.depth += 50;
  expected = {{1}, {3}, {2}};
  EXPECT_EQ(Painted(), expected);
  // Without a UI camera the canvases paint over everything.
  world.Destroy(&ui.node());
  EXPECT_EQ(Painted(), expected);
}

TEST(DrawListTest, CountsTrianglesOfEveryItemAndMeshLevel) {
  MeshData mesh;
  // Only the number of indices matters for the count: three to a triangle, so 40 fine and 10
  // coarse ones.
  mesh.fine.indices.assign(3 * 40, 0);
  mesh.coarse.indices.assign(3 * 10, 0);
  DrawList list;
  DrawItem fine;
  fine.material = DrawMaterial::Mesh;
  fine.mesh = &mesh;
  DrawItem coarse = fine;
  coarse.coarse = true;
  DrawItem quads;
  // Without a mesh the vertices count: five quads of six vertices are 30, or 10 triangles.
  quads.vertex_count = 6 * 5;
  list.items = {fine, coarse, quads};
  EXPECT_EQ(list.TriangleCount(), 40u + 10u + 10u);
  list.Clear();
  EXPECT_EQ(list.TriangleCount(), 0u);
}

}  // namespace
}  // namespace engine
