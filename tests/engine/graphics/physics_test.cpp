/*
 * Checks ray casts against box colliders: the nearest hit, the layer mask, the reach, hidden
 * colliders and boxes that are turned and scaled. The fixture's Box places a collider on a layer,
 * and HitName reduces a cast to the name of the node it hit.
 */
#include "engine/graphics/physics.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/graphics/box_collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Raycast : public ::testing::Test {
 protected:
  BoxCollider& Box(const char* name, Vec3 position, int layer, Vec3 size = Vec3(2)) {
    Node& node = world.NewNode(name);
    node.set_position(position);
    node.set_layer(layer);
    BoxCollider& box = node.AddComponent<BoxCollider>();
    // The size is the full edge length, so the default box reaches one unit to each side of its
    // centre.
    box.size = size;
    return box;
  }
  std::string HitName(const Ray& ray, float distance, std::uint32_t mask) {
    auto hit = Physics::Raycast(world, ray, distance, mask);
    // A miss becomes an empty name, so hits and misses are compared alike.
    return hit ? hit->node->name() : "";
  }

  testing_support::LogGuard log_guard;
  World world;
  // Members are initialised in the order declared: the world must come before chests, and chests
  // before the mask made from it.
  int chests = world.LayerIndex("ChestBox");
  std::uint32_t chest_mask = World::LayerMask(chests);
  Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(Raycast, FindsTheNearestBoxOnTheLayerWithinReach) {
  Box("far chest", {0, 0, 30}, chests);
  Box("near chest", {0, 0, 20}, chests);
  Box("wall", {0, 0, 10}, 0);
  auto hit = Physics::Raycast(world, forward, 700, chest_mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->name(), "near chest");
  // The centre is at 20 and the near face one unit before it.
  EXPECT_NEAR(hit->distance, 19, 1e-4);
  EXPECT_NEAR(hit->point.z, 19, 1e-4);
  EXPECT_EQ(hit->collider, hit->node->GetComponent<BoxCollider>());
  EXPECT_EQ(HitName(forward, 700, Physics::kAllLayers), "wall");
  // The reach ends half a unit short of that face.
  EXPECT_EQ(HitName(forward, 18.5f, chest_mask), "");
  EXPECT_EQ(HitName({{0, 5, 0}, {0, 0, 1}}, 700, chest_mask), "");
}

TEST_F(Raycast, IgnoresInactiveAndDisabledColliders) {
  BoxCollider& hidden = Box("hidden", {0, 0, 10}, chests);
  BoxCollider& off = Box("off", {0, 0, 20}, chests);
  Box("shown", {0, 0, 30}, chests);
  // The two nearer boxes would win if they still took part.
  hidden.node().SetActive(false);
  off.set_enabled(false);
  EXPECT_EQ(HitName(forward, 700, chest_mask), "shown");
  hidden.node().SetActive(true);
  EXPECT_EQ(HitName(forward, 700, chest_mask), "hidden");
}

TEST_F(Raycast, BoxesTurnAndScaleWithTheirNode) {
  // A long thin box, turned a quarter about y so it lies across the ray, scaled three times.
  BoxCollider& bar = Box("bar", {0, 0, 10}, chests, {1, 1, 10});
  bar.node().set_euler_angles({0, 90, 0});
  bar.node().set_local_scale(Vec3(3));
  bar.center = {0, 0, 2};  // moves it along its own z, the world's x
  EXPECT_EQ(HitName({{0, 0, 0}, {0, 0, 1}}, 700, chest_mask), "bar");
  auto hit = Physics::Raycast(world, {{0, 0, 0}, {0, 0, 1}}, 700, chest_mask);
  // The turned box is 1 * 3 thick along the ray, so its near face lies at 10 - 1.5.
  EXPECT_NEAR(hit->distance, 8.5f, 1e-3);
  // The length is 10 * 3 = 30 and the centre moves 2 * 3 = 6 along x, so the bar spans -9 to 21.
  // Without the offset it would end at 15 and this ray would miss.
  EXPECT_EQ(HitName({{20, 0, 0}, {0, 0, 1}}, 700, chest_mask), "bar");
  EXPECT_EQ(HitName({{0, 2, 0}, {0, 0, 1}}, 700, chest_mask), "");
  // A ray that starts inside a box does not hit it.
  EXPECT_EQ(HitName({{0, 0, 10}, {0, 0, 1}}, 700, chest_mask), "");
}

}  // namespace
}  // namespace engine
