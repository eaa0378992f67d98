/*
 * Checks that a figure turns its mesh's joint list into a tree of nodes, reads the pose back from
 * them and draws itself as one mesh item. The fixture registers the types and a three-joint mesh
 * named "hero", then Build instantiates a node with a Figure from JSON, optionally with children
 * already in place. The tests move, hide, clone or reparent those nodes and compare positions with
 * sums worked out from the rest pose. The last two look at the draw list, once through a camera
 * and once on a canvas.
 */
#include "engine/graphics/figure.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/collect_draws.h"
#include "engine/graphics/graphics_types.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Positions pass through chained rotations, so they are compared with a small tolerance.
bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f; }

// Looks for a joint in Prepare, as an animator binding its clips does.
class JointProbe : public Component {
 public:
  std::string path;
  bool found = false;
  // Lets the JSON templates set path; found stays out of it, as Prepare works it out.
  static void Describe(TypeBuilder<JointProbe>& t) { t.Field("path", &JointProbe::path); }

 protected:
  void Prepare() override { found = node().Find(path) != nullptr; }
};

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both types must be known before a template names them in Build.
    RegisterGraphicsTypes(world.types());
    world.types().Add<JointProbe>("JointProbe");
    world.set_strict(true);
    // Each joint gives its name, its parent's index (-1 for none), and its rest position, turn in
    // degrees and scale relative to that parent.
    mesh.joints = {
        {"root", -1, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}},
        {"Bone001", 0, {0, 0.5f, 0}, {0, 0, 90}, {1, 1, 1}},
        {"hand", 1, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    mesh.fine.indices.assign(3 * 12, 0);
    mesh.bounds_min = Vec3(-1);
    mesh.bounds_max = Vec3(1);
    // Registered by address: the draw test expects item.mesh to point at this very object.
    world.assets().Add<MeshData>("test", "hero", &mesh);
  }
  Figure& Build(nlohmann::json children = nlohmann::json::array()) {
    const nlohmann::json data = {
        {"name", "hero"},
        {"components", {{{"type", "Figure"}, {"mesh", "hero"}}}},
        {"children", children},
    };
    Node* node = world.Instantiate(data);
    EXPECT_NE(node, nullptr);
    return *node->GetComponent<Figure>();
  }

  testing_support::LogGuard log_guard;
  World world;
  MeshData mesh;
};

TEST_F(FigureTest, MakesANodePerJointAtRestThatFollowsTheFigure) {
  Figure& figure = Build();
  Node& hero = figure.node();
  Node* hand = hero.Find("root/Bone001/hand");
  ASSERT_NE(hand, nullptr);
  // Joint numbers follow the order of mesh.joints, so 2 is the hand.
  EXPECT_EQ(figure.joint_node(2), hand);
  // The elbow turns the hand a quarter about z: it ends up above the elbow.
  EXPECT_TRUE(Near(hand->position(), {0, 2.5f, 0}));

  Node& holder = world.NewNode("holder");
  holder.set_position({10, 0, 0});
  // With false the hero keeps its local position instead of its place in the world, so it moves to
  // the holder's x 10.
  hero.SetParent(&holder, false);
  EXPECT_TRUE(Near(hand->position(), {10, 2.5f, 0}));

  // Matrices stay relative to the figure; moving a joint moves what hangs below it.
  std::vector<Mat4> joints;
  figure.JointMatrices(joints);
  ASSERT_EQ(joints.size(), 3u);
  // Column 3 of a glm matrix is its translation. The holder's 10 must not appear in it.
  EXPECT_TRUE(Near(Vec3(joints[2][3]), {0, 2.5f, 0}));
  // The identity turn, w first: the hand's offset points along x again, from the elbow at 1.5.
  figure.joint_node(1)->set_local_rotation(Quat(1, 0, 0, 0));
  figure.JointMatrices(joints);
  EXPECT_TRUE(Near(Vec3(joints[2][3]), {1, 1.5f, 0}));
}

TEST_F(FigureTest, AJointSwitchedOffHidesItsPartsAndThoseBelowIt) {
  Figure& figure = Build();
  std::vector<Mat4> joints;
  figure.joint_node(1)->SetActive(false);
  figure.JointMatrices(joints);
  EXPECT_TRUE(Near(Vec3(joints[0][3]), {0, 1, 0}));
  // A zero matrix squeezes the vertices tied to the joint into one point, leaving nothing to see.
  // The hand gets one as well, though only its parent was switched off.
  EXPECT_EQ(joints[1], Mat4(0));
  EXPECT_EQ(joints[2], Mat4(0));
  figure.joint_node(1)->SetActive(true);
  figure.JointMatrices(joints);
  EXPECT_TRUE(Near(Vec3(joints[2][3]), {0, 2.5f, 0}));
}

TEST_F(FigureTest, JointsExistBeforeAnyComponentOfTheTreePrepares) {
  // One probe sits above the figure and the other is listed before it on the same node, so joints
  // made in the figure's own turn to prepare could come too late for them.
  const nlohmann::json data = {
      {"name", "worker"},
      {"components", {{{"type", "JointProbe"}, {"path", "hero/root/Bone001/hand"}}}},
      {"children",
       {{{"name", "hero"},
         {"components",
          {{{"type", "JointProbe"}, {"path", "root/Bone001"}},
           {{"type", "Figure"}, {"mesh", "hero"}}}}}}}};
  Node* worker = world.Instantiate(data);
  ASSERT_NE(worker, nullptr);
  EXPECT_TRUE(worker->GetComponent<JointProbe>()->found);
  EXPECT_TRUE(worker->Find("hero")->GetComponent<JointProbe>()->found);
}

TEST_F(FigureTest, FindsJointNodesTheTemplateAlreadyHas) {
  // Content hangs an effect on the root joint; a copy of a live figure brings its joints along.
  const int errors_before = LoggedErrorCount();  // earlier tests may have expected some
  Figure& figure = Build({{{"name", "root"}, {"children", {{{"name", "spark"}}}}}});
  Node& hero = figure.node();
  // The template's root is taken over as the joint; a second one beside it would make two
  // children.
  ASSERT_EQ(hero.child_count(), 1);
  EXPECT_NE(hero.Find("root/spark"), nullptr);
  // The template gave root no position, so it receives the joint's rest position.
  EXPECT_TRUE(Near(hero.Find("root")->local_position(), {0, 1, 0}));

  Node* copy = world.Clone(hero);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->child_count(), 1);
  EXPECT_EQ(copy->Find("root")->child_count(), 2);  // Bone001 and spark, once each
  // The copy must point at the hand in its own tree, not at the original's.
  EXPECT_EQ(copy->GetComponent<Figure>()->joint_node(2), copy->Find("root/Bone001/hand"));
  EXPECT_EQ(LoggedErrorCount(), errors_before);
}

TEST_F(FigureTest, DrawsOneMeshItemWithItsJointsWhenInView) {
  Figure& figure = Build();
  Node& eye = world.NewNode("camera");
  eye.set_position({0, 0, -10});
  eye.AddComponent<Camera>();

  DrawList list;
  CollectDraws(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.material, DrawMaterial::Mesh);
  EXPECT_EQ(item.mesh, &mesh);
  EXPECT_TRUE(item.depth_test);
  // One matrix for each joint of the single figure drawn.
  EXPECT_EQ(list.joints.size(), 3u);
  EXPECT_EQ(list.TriangleCount(), 12u);

  figure.node().set_position({0, 0, -30});  // behind the camera
  // Removes the first item, so an empty list afterwards means that the figure was culled.
  list.Clear();
  CollectDraws(world, list);
  EXPECT_TRUE(list.items.empty());
}

TEST_F(FigureTest, DrawsOnACanvasInCanvasUnitsWithDepth) {
  // A board item: a figure a hundred canvas units tall, in front of the board.
  Figure& figure = Build();
  figure.node().set_position({500, 800, -300});
  figure.node().set_local_scale(Vec3(100));
  DrawList list;
  list.passes.emplace_back();
  DrawContext ctx;
  ctx.list = &list;
  ctx.in_canvas = true;
  ctx.alpha = 0.5f;
  // Maps z from -5000..5000 to -1..1, so the figure at -300 lands at -0.06. The projection is
  // orthographic, so w stays 1 and no division is needed.
  ctx.view_projection = glm::orthoLH_NO(0.0f, 1080.0f, 0.0f, 1920.0f, -5000.0f, 5000.0f);
  figure.Draw(ctx);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_TRUE(item.depth_test);
  EXPECT_FLOAT_EQ(item.tint.a, 0.5f);
  const Vec4 centre = ctx.view_projection * item.model * Vec4(0, 0, 0, 1);
  EXPECT_GT(centre.z, -1);
  EXPECT_LT(centre.z, 0);  // nearer than the board plane at z 0
}

}  // namespace
}  // namespace engine
