/*
 * Exercises single tweens: their start values, easing, loops, ends, kills, rotation and paths. A
 * test makes a tween on a node, lets time pass with Run or one world step, then compares the node
 * or a captured variable with a value worked out from the elapsed share. Handles are used
 * afterwards to kill, restart or query, and the live count shows whether ended tweens were really
 * removed. Tweens belong to a node, and its destruction ends them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/motion/tween.h"
#include "engine/motion/tween_system.h"
#include "engine/scene/node.h"
#include "motion_fixture.h"

namespace engine::testing {
namespace {

// A power of two is exact in a float, so 64 of these frames add up to exactly one second.
constexpr float kFrame = 1.0f / 64;

using Tweens = MotionTest;

int LiveTweens() { return World::Current()->System<TweenSystem>().live_tween_count(); }

TEST_F(Tweens, TakeTheirStartingValueWhenTheyBeginToRun) {
  Node& node = world().NewNode("icon");
  Tween::Scale(node, 2.0f, 1.0f).Delay(0.5f).Ease(Easing::Linear);
  Run(0.25f);
  node.set_local_scale(Vec3(4));  // after the tween was made, before it begins
  // The delay ends at 0.5 s, so at 1.0 s the tween is half done. Had it read its start when it was
  // made, the scale would be 1.5, halfway from 1 to 2.
  Run(0.25f + 0.5f);
  EXPECT_NEAR(node.local_scale().x, 3.0f, 1e-4f);  // halfway from 4 to 2
  Run(0.5f);
  EXPECT_FLOAT_EQ(node.local_scale().x, 2.0f);
  EXPECT_EQ(LiveTweens(), 0);
}

TEST_F(Tweens, EaseOutQuadraticUnlessToldOtherwise) {
  Node& node = world().NewNode();
  float value = 0, linear = 0;
  Tween::Value(node, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  Tween::Value(node, 0.0f, 1.0f, 1.0f, [&](float v) { linear = v; }).Ease(Easing::Linear);
  Run(0.5f);
  // Quadratic ease-out at half time gives 1 - (1 - 0.5)^2 = 0.75; the linear tween beside it shows
  // that the clock itself stands at half.
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  EXPECT_NEAR(linear, 0.5f, 1e-4f);
}

TEST_F(Tweens, EasingsStartAtZeroAndEndAtOne) {
  // The loop takes its list from the enum entries, so an easing added there is checked without a
  // change here.
  for (const auto& [name, easing] : EnumEntries(Easing{})) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(ApplyEasing(easing, 0), 0.0f, 1e-5f);
    EXPECT_NEAR(ApplyEasing(easing, 1), 1.0f, 1e-5f);
  }
  EXPECT_LT(ApplyEasing(Easing::InBack, 0.3f), 0.0f);  // backs off before it goes
  // The back easings leave the range from 0 to 1, so clamping an easing's result would break them.
  EXPECT_GT(ApplyEasing(Easing::OutBack, 0.7f), 1.0f);
}

// Routines, then tweens, then animators: a tween made by a routine moves in the same frame, and
// a tween overrides what a routine set before it.
class RoutineRecorder : public Component {
 public:
  // The first wait puts the rest of the body into the next frame's routine phase, before the
  // tweens step. The node is held by reference across that wait, so it must outlive the routine;
  // here it also carries the component that runs it.
  Routine Scaler(Node& node) {
    co_await NextFrame();
    node.set_local_scale(Vec3(5));
    Tween::Scale(node, 1.0f, 1.0f).Ease(Easing::Linear);
  }
};

TEST_F(Tweens, StepAfterRoutinesInTheSameFrame) {
  Node& node = world().NewNode();
  auto& owner = node.AddComponent<RoutineRecorder>();
  owner.StartRoutine(owner.Scaler(node));
  world().Step(kFrame);  // the routine sets 5 and makes the tween, which takes its first step
  // The tween falls from 5 to 1 in a second, so one frame takes off 4/64 and leaves 4.9375. If
  // tweens stepped before routines, the scale would still be 5.
  EXPECT_NEAR(node.local_scale().x, 5.0f - 4.0f * kFrame, 1e-4f);
}

TEST_F(Tweens, GoOnWhileTheirNodeIsInactive) {
  Node& node = world().NewNode();
  Tween::LocalMove(node, Vec3(10, 0, 0), 0.5f);
  // Switching the node off does not pause the move, which still arrives after its 0.5 s.
  node.SetActive(false);
  Run(0.5f);
  EXPECT_FLOAT_EQ(node.local_position().x, 10.0f);
}

TEST_F(Tweens, EndSilentlyWhenTheirNodeIsDestroyed) {
  Node& parent = world().NewNode("parent");
  Node& child = world().NewNode("child", &parent);
  bool completed = false;
  float value = 0;
  Tween::Scale(child, 3.0f, 1.0f).OnComplete([&] { completed = true; });
  Tween::Value(child, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  Run(0.25f);
  const float before = value;
  // The tweens sit on the child, so this also shows that destroying a parent ends the tweens of
  // its descendants.
  world().Destroy(&parent);
  Run(1.0f);
  EXPECT_FALSE(completed);
  // Exact equality is meant: the setter must not be called even once more after the node is gone.
  EXPECT_EQ(value, before);
  EXPECT_EQ(LiveTweens(), 0);
}

TEST_F(Tweens, KillingThroughAStaleHandleDoesNothing) {
  Node& node = world().NewNode();
  TweenHandle empty;
  // A handle that never had a tween accepts both forms of kill as no-ops, so callers need not test
  // it first.
  empty.Kill();
  empty.Kill(true);
  TweenHandle old = Tween::Scale(node, 2.0f, 0.25f);
  Run(0.25f);
  EXPECT_FALSE(old.IsActive());
  // A new tween may reuse the old one's slot; the old handle must not reach it.
  bool completed = false;
  TweenHandle fresh = Tween::Scale(node, 3.0f, 0.5f).OnComplete([&] { completed = true; });
  // If this reached the new tween, it would jump to its end and be gone, and the check that it is
  // active would fail.
  old.Kill(true);
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  Run(0.5f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(node.local_scale().x, 3.0f);
  // Anything but a kill through a stale handle is a fault in the caller.
  EXPECT_THROW(old.Ease(Easing::Linear), DeadReference);
  EXPECT_THROW(empty.OnComplete({}), DeadReference);
}

TEST_F(Tweens, KillCanCompleteFirst) {
  Node& node = world().NewNode();
  int completed = 0;
  TweenHandle jump = Tween::Scale(node, 2.0f, 1.0f).OnComplete([&] { ++completed; });
  TweenHandle stop = Tween::LocalMove(node, Vec3(4, 0, 0), 1.0f).OnComplete([&] { ++completed; });
  Run(0.25f);
  // Killing with true jumps to the end value and runs the completion callback; the plain kill
  // leaves the node partway and runs nothing. Hence one completion for two kills.
  jump.Kill(true);
  stop.Kill();
  EXPECT_FLOAT_EQ(node.local_scale().x, 2.0f);
  EXPECT_LT(node.local_position().x, 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(LiveTweens(), 0);
}

TEST_F(Tweens, KillTweensOfANodeOrAKey) {
  Node& button = world().NewNode("button");
  Node& other = world().NewNode("other");
  int material = 0;  // stands for a material the tweens are filed under
  float radius = 0;
  bool completed = false;
  Tween::Scale(button, 0.9f, 1.0f);
  Sequence owned = Tween::Sequence(button);
  owned.AppendInterval(1.0f);
  Tween::Scale(other, 2.0f, 1.0f);
  // The address serves as a key to find the tween by. The setter belongs to the node "other", yet
  // the kill by key below ends this tween and leaves that node's scale running.
  Tween::Value(other, 0.0f, 800.0f, 1.0f, [&](float v) { radius = v; })
      .SetTarget(&material)
      .OnComplete([&] { completed = true; });
  // The sequence counts as one tween beside the scale, which makes two.
  EXPECT_EQ(Tween::KillTweensOf(button), 2);
  EXPECT_FALSE(owned.IsActive());
  // Completing through the key hands the setter its exact end value of 800 before the callback
  // runs.
  EXPECT_EQ(Tween::KillTweensOf(&material, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(radius, 800.0f);
  EXPECT_EQ(LiveTweens(), 1);  // the scale of "other"
}

TEST_F(Tweens, CallbacksMayKillAndMakeTweens) {
  Node& node = world().NewNode();
  TweenHandle other = Tween::LocalMove(node, Vec3(9, 0, 0), 1.0f);
  TweenHandle next;
  Tween::Scale(node, 2.0f, 0.25f).OnComplete([&] {
    other.Kill();
    Tween::KillTweensOf(node);  // itself included: already ending, so nothing more happens
    // The order matters: this tween is made after the kill of all the node's tweens, so it
    // survives. Made before, it would be ended with them.
    next = Tween::Scale(node, 1.0f, 0.25f).Ease(Easing::Linear);
  });
  Run(0.25f);
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(next.IsActive());
  EXPECT_FLOAT_EQ(node.local_scale().x, 2.0f);  // made during the pass: starts next frame
  world().Step(1.0f / 64);
  // Going from 2 to 1 in 0.25 s is 4 a second, so the first frame takes off 4/64 and leaves
  // 1.9375.
  EXPECT_NEAR(node.local_scale().x, 2.0f - 4.0f / 64, 1e-4f);
  EXPECT_EQ(Tween::LiveCount(), 1);
}

TEST_F(Tweens, LoopRestartingOrBackAndForth) {
  struct Case {
    const char* name;
    LoopType type;
    float at;
    float expected;
  };
  // Two plays of 1 s each. At 1.25 s a restarting tween is a quarter into its second play, at
  // 0.25, while a yoyo has come back a quarter from 1, to 0.75. After an even number of plays a
  // yoyo rests at its start.
  const Case cases[] = {
      {"restart, first play", LoopType::Restart, 0.5f, 0.5f},
      {"restart, second play", LoopType::Restart, 1.25f, 0.25f},
      {"restart, end", LoopType::Restart, 3.0f, 1.0f},
      {"yoyo, first play", LoopType::Yoyo, 0.5f, 0.5f},
      {"yoyo, coming back", LoopType::Yoyo, 1.25f, 0.75f},
      {"yoyo, end", LoopType::Yoyo, 3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = world().NewNode();
    // A value outside the tween's range, so a setter that is never called cannot pass for a
    // result.
    float value = -1;
    int completed = 0;
    Tween::Value(node, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .Ease(Easing::Linear)
        .Loops(2, c.type)
        .OnComplete([&] { ++completed; });
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    EXPECT_EQ(completed, c.at >= 2.0f ? 1 : 0);
    world().Destroy(&node);
  }
}

TEST_F(Tweens, ForeverUntilKilled) {
  Node& node = world().NewNode();
  // A loop count of -1 repeats until the tween is killed. After 160 plays, an even number, the
  // next one goes out from 1 again.
  TweenHandle spin =
      Tween::Scale(node, 2.0f, 0.125f).Ease(Easing::Linear).Loops(-1, LoopType::Yoyo);
  Run(20.0f + 0.0625f);  // 160 plays and half of one going out
  EXPECT_TRUE(spin.IsPlaying());
  EXPECT_NEAR(node.local_scale().x, 1.5f, 1e-3f);
  Run(0.125f);  // half of one coming back
  EXPECT_NEAR(node.local_scale().x, 1.5f, 1e-3f);
  EXPECT_EQ(Tween::LiveCount(), 1);
  spin.Kill();
  EXPECT_EQ(LiveTweens(), 0);
}

TEST_F(Tweens, WithoutAutoKillStayAtTheEndUntilRestarted) {
  Node& node = world().NewNode();
  TweenHandle grow = Tween::Scale(node, 2.0f, 0.25f).SetAutoKill(false);
  Run(0.5f);
  EXPECT_TRUE(grow.IsComplete());
  // Restarting writes the start value at once, before a frame passes, and reuses the stored start
  // of 1 instead of reading the current scale of 2.
  grow.Restart();
  EXPECT_FLOAT_EQ(node.local_scale().x, 1.0f);  // back at the start it took the first time
  Run(0.25f);
  EXPECT_FLOAT_EQ(node.local_scale().x, 2.0f);
  // With auto-kill off, finishing does not remove the tween, so it stays active until this call.
  grow.Kill();
  EXPECT_FALSE(grow.IsActive());
}

TEST_F(Tweens, RotateTheShortWayOrInFullTurns) {
  Node& coin = world().NewNode("coin");
  Node& lid = world().NewNode("lid");
  // By the short way, a target of 360 degrees is the same orientation as 0 and the coin would not
  // move.
  Tween::LocalRotate(coin, Vec3(0, 0, 360), 1.0f, RotateMode::FullTurns).Ease(Easing::Linear);
  Tween::LocalRotate(lid, Vec3(0, 0, 270), 1.0f).Ease(Easing::Linear);
  Run(0.5f);
  EXPECT_NEAR(coin.local_euler_angles().z, 180.0f, 0.01f);
  EXPECT_NEAR(lid.local_euler_angles().z, 315.0f, 0.01f);  // through -45, not 135
  Run(0.25f);
  EXPECT_NEAR(coin.local_euler_angles().z, 270.0f, 0.01f);
}

TEST_F(Tweens, FollowACurvedPathThroughItsWaypoints) {
  Node& root = world().NewNode("root");
  // The offset parent tells the two spaces apart: the path ends at local x 100, which is world x
  // 200.
  root.set_local_position({100, 0, 0});
  Node& icon = world().NewNode("icon", &root);
  const Vec3 waypoints[] = {{0, 0, 0}, {50, 80, 0}, {100, 0, 0}};  // the first repeats the start
  Tween::LocalPath(icon, waypoints, 1.0f).Ease(Easing::InCubic);
  float nearest_to_top = 1e9f;
  for (int i = 0; i < 64; ++i) {
    world().Step(kFrame);
    // Frames sample the curve at separate points and may step over the waypoint itself, so the
    // closest approach is kept and checked with some slack.
    nearest_to_top = std::min(nearest_to_top, glm::length(icon.local_position() - waypoints[1]));
    EXPECT_GE(icon.local_position().y, -1e-3f);  // no loop below the start
  }
  EXPECT_LT(nearest_to_top, 2.0f);
  EXPECT_NEAR(glm::length(icon.local_position() - waypoints[2]), 0.0f, 1e-3f);
  EXPECT_NEAR(icon.position().x, 200.0f, 1e-3f);  // in the parent's space
}

TEST_F(Tweens, PathsRunAtAnEvenSpeed) {
  CatmullRomPath path;
  const Vec3 waypoints[] = {{1, 1, 0}, {10, 0, 0}};  // a short span, then a long one
  // The spans are about 1.4 and 9 long. Giving each span equal time would make the point crawl
  // through the first and race through the second.
  path.Build(Vec3(0), waypoints, 10);
  constexpr int kSteps = 20, kFine = 10;
  const float stride = path.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    SCOPED_TRACE(i);
    float walked = 0;  // along the curve, in fine steps
    // Ten short chords approximate the arc in each twentieth of the path. With an even speed each
    // stretch is a twentieth of the length, here within 5 percent.
    for (int j = 0; j < kFine; ++j) {
      const float f = (i + static_cast<float>(j) / kFine) / kSteps;
      walked += glm::length(path.At(f + 1.0f / (kSteps * kFine)) - path.At(f));
    }
    EXPECT_NEAR(walked, stride, stride * 0.05f);
  }
  // The last waypoint is matched exactly, so a move along the path ends without a rounding error.
  EXPECT_EQ(path.At(1), waypoints[1]);
}

}  // namespace
}  // namespace engine::testing
