/*
 * Checks the geometry, scene, animation and random helpers of the two extension namespaces. Angles
 * are measured in the ground plane, with z as zero and clockwise turns towards x as positive. Node
 * helpers are checked by reading positions and angles back from a small world. The random helpers
 * are checked twice over: exactly, where weights or draws leave one possible answer, and by their
 * share over thousands of draws, where chance decides. The chance draw also depends on the world's
 * clock, so that test sets the time itself.
 */
#include "framework/extension.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "framework/random_extension.h"
#include "framework/shared_random.h"
#include "run_fixture.h"

namespace framework_test {
namespace {

namespace Extension = GameFrameWork::Extension;
namespace RandomExtension = GameFrameWork::RandomExtension;
using engine::Vec3;

// Compares each component with a small tolerance, as results that went through sines, cosines or
// matrices are rarely exact.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using Geometry = RunTest;

TEST_F(Geometry, AnglesInTheGroundPlaneAreSignedClockwise) {
  const struct {
    const char* name;
    Vec3 a, b;
    float unsigned_angle, signed_angle, full_turn;
  } cases[] = {
      {"x to z", {1, 0, 0}, {0, 0, 1}, 90, -90, 270},
      {"z to x", {0, 0, 1}, {1, 0, 0}, 90, 90, 90},
      {"opposite", {0, 0, 2}, {0, 0, -5}, 180, 180, 180},
      {"parallel", {0.3f, 0, 0.7f}, {0.6f, 0, 1.4f}, 0, 0, 0},
      {"with a zero vector", {0.000001f, 0, 0}, {1, 0, 0}, 90, 90, 90},
  };
  // The full turn is the signed angle with 360 added when it is negative: from x to z gives -90,
  // hence 270. In the last case both vectors point along x, yet the answer is 90, because a length
  // of 0.000001 counts as zero and leaves no direction to compare.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Extension::GetIncludedAngle(c.a, c.b), c.unsigned_angle, 0.05f);
    EXPECT_NEAR(Extension::GetIncludedAngleInXZ(c.a, c.b), c.signed_angle, 0.05f);
    EXPECT_NEAR(Extension::GetIncludedAngleInXZIn360(c.a, c.b), c.full_turn, 0.05f);
  }
  // Angle 0 lies on +z and 90 on +x. The height of the centre is kept: {1, 5, 1} with radius 1 and
  // angle 0 gives {1, 5, 2}.
  ExpectNear(Extension::GetCirclePosInXZ({0, 0, 0}, 2, 90), {2, 0, 0});
  ExpectNear(Extension::GetCirclePosInXZ({1, 5, 1}, 1, 0), {1, 5, 2});
  ExpectNear(Extension::RotateDirByClockwise({0, 1, 1}, 90), {1, 1, 0});
}

TEST_F(Geometry, PlacesAndTurnsNodes) {
  engine::World world;
  engine::Node& parent = world.NewNode("parent");
  parent.set_position({10, 0, 0});
  parent.set_local_scale(Vec3(2));
  engine::Node& item = world.NewNode("item");
  item.set_position({12, 4, 0});

  // With false the node keeps its place in the world although the parent is moved and scaled; with
  // true, further down, its local position and scale are reset, so it lands on the parent at {10,
  // 0, 0}.
  Extension::SetParent(item, &parent, false);
  ExpectNear(item.position(), {12, 4, 0});
  EXPECT_EQ(Extension::ExtFindChild(parent, "item"), &item);
  EXPECT_EQ(Extension::ExtFindChild(parent, "nothing"), nullptr);
  Extension::SetParent(item, &parent, true);
  ExpectNear(item.position(), {10, 0, 0});
  ExpectNear(item.local_scale(), Vec3(1));

  Extension::SetPosY(item, 3);
  ExpectNear(item.position(), {10, 3, 0});
  Extension::SetLocalRotateY(item, 30);
  // Turning about x afterwards must not lose the 30 degrees already set about y.
  Extension::SetLocalRotateX(item, 10);
  EXPECT_NEAR(item.local_euler_angles().y, 30, 1e-3f);
  EXPECT_NEAR(item.local_euler_angles().x, 10, 1e-3f);

  // Turning keeps the forward axis level, whatever the height of the point.
  engine::Node& walker = world.NewNode("walker");
  Extension::TurnDirectionByPoint(walker, {5, 100, 0});
  ExpectNear(walker.forward(), {1, 0, 0});
  // The y part is dropped before normalizing: {0, -3, -2} becomes {0, 0, -2} and then {0, 0, -1}.
  Extension::TurnDirectionByDir(walker, {0, -3, -2});
  ExpectNear(walker.forward(), {0, 0, -1});

  // Copies local values, not world ones. The item is 3 above a parent of scale 2, so the walker,
  // which has no parent, gets a local height of 1.5.
  Extension::CopyTransform(walker, item);
  ExpectNear(walker.local_position(), item.local_position());
  ExpectNear(walker.local_euler_angles(), item.local_euler_angles());
  // Channels are given as 0 to 255, so 51 / 255 = 0.2, and alpha is filled in as 1.
  const engine::Color color = Extension::CreateColorByInt(255, 0, 51);
  EXPECT_FLOAT_EQ(color.b, 0.2f);
  EXPECT_FLOAT_EQ(color.a, 1);
}

TEST_F(Geometry, ClipLengthsComeFromTheAnimatorsController) {
  engine::World world;
  engine::ClipData fire;
  fire.length = 1.25f;
  world.assets().Add<engine::ClipData>("collect_model/dragon", "fire", &fire);
  engine::ControllerData controller;
  controller.default_state = "Idle";
  controller.states.resize(2);
  controller.states[0].name = "Idle";
  controller.states[1].name = "Fire";
  controller.states[1].clip = "fire";
  engine::Node& dragon = world.NewNode("dragon");
  engine::Animator& animator = dragon.AddComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(Extension::GetClipLength(&animator, "fire"), 0);  // no controller yet
  animator.SetController(&controller);
  // The length is looked up by the clip's name "fire", not by the state's name "Fire". An unknown
  // or empty name, a null animator and an animator without a controller all give 0.
  EXPECT_FLOAT_EQ(Extension::GetClipLength(&animator, "fire"), 1.25f);
  EXPECT_FLOAT_EQ(Extension::GetClipLength(&animator, "walk"), 0);
  EXPECT_FLOAT_EQ(Extension::GetClipLength(&animator, ""), 0);
  EXPECT_FLOAT_EQ(Extension::GetClipLength(nullptr, "fire"), 0);

  engine::SpriteRenderer& hint = dragon.AddComponent<engine::SpriteRenderer>();
  hint.color = {0.5f, 0.25f, 1, 1};
  Extension::SetAlpha(hint, 0);
  EXPECT_EQ(hint.color, engine::Color(0.5f, 0.25f, 1, 0));
}

using RandomDraws = RunTest;

TEST_F(RandomDraws, AWeightedPickFollowsTheRunningTotals) {
  // The running totals are 0, 3, 3, 4. Draws start at 1, so 1 to 3 fall to index 1 and 4 falls to
  // index 3; a weight of 0 adds nothing to the total and cannot be picked.
  const std::array<int, 4> weights{0, 3, 0, 1};
  for (int draw = 1; draw <= 3; ++draw) EXPECT_EQ(RandomExtension::IndexForDraw(weights, draw), 1);
  EXPECT_EQ(RandomExtension::IndexForDraw(weights, 4), 3);
  // When no weight is positive the result is the number of weights, one past the last index, so
  // callers must check for it before indexing.
  EXPECT_EQ(RandomExtension::RandomMultiItem(std::array<int, 2>{0, 0}), 2);
  EXPECT_EQ(RandomExtension::RandomMultiItem(std::span<const int>()), 0);
  EXPECT_EQ(RandomExtension::RandomMultiItem(std::array<int, 1>{5}), 0);
  EXPECT_EQ(Extension::RandomMultiItem(std::array<int, 3>{0, 0, 0}), 3);

  std::array<int, 3> counts{};
  std::array<int, 5> positions{};
  for (int i = 0; i < 4000; ++i) {
    ++counts[RandomExtension::RandomMultiItem(std::array<int, 3>{1, 0, 3})];
    // This variant counts from 1: weights 3 and 1 at indexes 1 and 3 come back as 2 and 4, which
    // is why positions has five slots for four weights. With all weights 0 it still gives the
    // plain size, as checked above.
    ++positions[Extension::RandomMultiItem(weights)];
  }
  EXPECT_EQ(counts[1], 0);
  // The tolerance of 0.04 is more than five standard deviations for 4000 draws.
  EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.04);
  EXPECT_EQ(positions[1] + positions[3], 0);
  EXPECT_NEAR(positions[2] / 4000.0, 0.75, 0.04);
}

TEST_F(RandomDraws, AChanceDrawReseedsFromTheSecond) {
  engine::World world;
  world.set_wall_clock(1'700'000'000.6);
  // With no chance on either side the answer is false; with one side at 0 it is certain.
  EXPECT_FALSE(Extension::RandomResultWithDoubleInt(0, 0));
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(Extension::RandomResultWithDoubleInt(5, 0));
    EXPECT_FALSE(Extension::RandomResultWithDoubleInt(0, 5));
  }
  // Within one second every call agrees, and the shared sequence starts anew each time.
  const bool first = Extension::RandomResultWithDoubleInt(1, 1);
  // The chance draw leaves the shared generator in the same state each time, so whatever is drawn
  // next repeats too while the second lasts.
  const int next_draw = world.random().Int(0, 1000000);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Extension::RandomResultWithDoubleInt(1, 1), first);
    EXPECT_EQ(world.random().Int(0, 1000000), next_draw);
  }
  int wins = 0;
  for (int second = 0; second < 2000; ++second) {
    // The clock must move on for every draw, since within one second all answers are equal. Odds
    // of 1 to 3 should win about a quarter of the time.
    world.set_wall_clock(1'700'000'000.0 + second);
    wins += Extension::RandomResultWithDoubleInt(1, 3) ? 1 : 0;
  }
  EXPECT_NEAR(wins / 2000.0, 0.25, 0.04);
}

}  // namespace
}  // namespace framework_test
