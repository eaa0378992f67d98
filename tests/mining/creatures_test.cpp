// The island's birds, butterflies and whale, each on a few nodes of its own: which routes the
// birds fly, where a butterfly hops and when it rests, and the whale's wait, jump and splash.
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/component_list.h"
#include "engine/motion/animator.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"
#include "mining/bird_system.h"
#include "mining/butter_fly_logic.h"
#include "mining/whale_unit.h"
#include "workers/effect_unit.h"

namespace mining_test {
namespace {

using namespace CollectLogic;

// Base of the three suites here. No scene file is loaded: a test builds its few nodes straight in
// world_, and the fixture owns the clips and controllers, because the asset table and the
// animators are handed plain pointers to them.
class CreaturesTest : public ::testing::Test {
 protected:
  CreaturesTest() {
    engine::RegisterEngineTypes(world_.types());
    RegisterGameTypes(world_.types());
  }
  // The body runs before the members are destroyed, so the shared run state is reset while world_
  // and its nodes still exist.
  ~CreaturesTest() override { GameFrameWork::ResetForNewRun(); }

  // A controller whose states play clips of the given lengths, with the clips' events.
  const engine::ControllerData& Controller(const std::vector<std::pair<std::string, float>>& states,
                                           bool loop, std::vector<engine::ClipEvent> events = {}) {
    engine::ControllerData& controller = controllers_.emplace_back();
    // The first entry becomes the default state, so states must not be empty.
    controller.default_state = states.front().first;
    for (const auto& [name, length] : states) {
      // Names count up with clips_, which never shrinks: clip0, clip1 and so on. Several
      // controllers in one world therefore never share a clip name. Each state's clip gets its own
      // copy of the same events.
      const std::string clip = "clip" + std::to_string(clips_.size());
      clips_.push_back(engine::ClipData{length, loop, {}, events});
      world_.assets().Add<engine::ClipData>("test", clip, &clips_.back());
      engine::ControllerState& state = controller.states.emplace_back();
      state.name = name;
      state.clip = clip;
    }
    return controller;
  }

  engine::Animator& AnimatorOn(engine::Node& node, const engine::ControllerData& controller) {
    auto& animator = node.AddComponent<engine::Animator>();
    animator.SetController(&controller);
    return animator;
  }

  void Run(float seconds, float dt = 1.0f / 60) {
    // The small margin keeps rounding in t from adding a frame. Run(1, 0.25f) steps at t = 0,
    // 0.25, 0.5 and 0.75, which is four frames and not five.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world_.Step(dt);
  }

  engine::World world_;
  // Deques, not vectors: growing at the end leaves earlier elements where they are, so the
  // addresses given out by Controller stay valid when a test makes a second controller.
  std::deque<engine::ClipData> clips_;
  std::deque<engine::ControllerData> controllers_;
};

// ---- Birds --------------------------------------------------------------------------------

class Birds : public CreaturesTest {
 protected:
  // The group with its route animator, and `count` birds under its first child.
  BirdSystem& MakeFlock(std::vector<int> weights, int count = 3) {
    // One route of 1 s per weight, numbered from 1, so weights[0] belongs to path1. Because a
    // route lasts 1 s, its normalized time equals the seconds flown.
    std::vector<std::pair<std::string, float>> routes;
    for (std::size_t k = 1; k <= weights.size(); ++k)
      routes.push_back({"path" + std::to_string(k), 1});
    engine::Node& group = world_.NewNode("birds");
    // The group is switched on only after the animator and the weights are in place, so the system
    // never starts with half its fields set.
    group.SetActive(false);
    engine::Node& flock = world_.NewNode("flock", &group);
    const engine::ControllerData& wing = Controller({{"move", 0.5f}}, true);
    for (int i = 0; i < count; ++i) {
      engine::Node& bird = world_.NewNode("bird" + std::to_string(i), &flock);
      wings.push_back(&AnimatorOn(world_.NewNode("model", &bird), wing));
    }
    path = &AnimatorOn(group, Controller(routes, false));
    auto& birds = group.AddComponent<BirdSystem>();
    birds.mPathAnimator = path;
    birds.mPathRandomRate = std::move(weights);
    group.SetActive(true);
    return birds;
  }

  engine::Animator* path = nullptr;
  std::vector<engine::Animator*> wings;
};

TEST_F(Birds, RoutesAreDrawnByWeight) {
  BirdSystem& birds = MakeFlock({0, 3, 1});
  EXPECT_THAT(birds.PathRandomRateList(), ::testing::ElementsAre(0, 3, 1));
  std::map<std::string, int> played;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    // Called directly, without stepping the world, so 4000 draws cost no simulated time and the
    // route is read at the very moment it starts.
    birds.StartPath();
    ++played[path->current_state()];
    EXPECT_EQ(path->normalized_time(), 0) << "each route from its beginning";
  }
  // count() looks without inserting; played["path1"] would create the entry.
  EXPECT_EQ(played.count("path1"), 0u) << "a weight of 0 never flies";
  // The weights add up to 4, so path2 is expected 4000 * 3 / 4 = 3000 times and path3 1000 times.
  // The tolerance of 200 is about seven standard deviations (sqrt(4000 * 0.75 * 0.25) is about
  // 27), so chance alone will hardly fail the test.
  EXPECT_NEAR(played["path2"], kDraws * 3 / 4, kDraws / 20);
  EXPECT_NEAR(played["path3"], kDraws / 4, kDraws / 20);
}

TEST_F(Birds, TheFlockFliesOneRouteAfterAnotherWithWingsOutOfStep) {
  MakeFlock({1, 1, 1}, 6);
  std::set<float> wingStarts;
  for (engine::Animator* wing : wings) {
    EXPECT_TRUE(wing->CurrentStateIs("move"));
    EXPECT_GE(wing->normalized_time(), 0);
    EXPECT_LE(wing->normalized_time(), 0.9f);
    wingStarts.insert(wing->normalized_time());
  }
  // Six birds play the same clip; a set with more than one value means that at least two began at
  // different places in it.
  EXPECT_GT(wingStarts.size(), 1u);

  EXPECT_EQ(path->current_state(), "path1") << "the default state until the first frame";
  world_.Step(0.1f);
  const std::string first = path->current_state();
  EXPECT_THAT(first, ::testing::StartsWith("path"));
  EXPECT_NEAR(path->normalized_time(), 0.1f, 1e-4) << "the first route starts before that frame";

  // A route of 1 s ends within a frame of a new one beginning, every time.
  int routes = 0;
  for (int frame = 0; frame < 600; ++frame) {
    world_.Step(0.05f);
    // A frame of 0.05 s on a 1 s route leaves a fresh route at 0.05 at most, so a normalized time
    // that low marks the first frame of a route.
    if (path->normalized_time() < 0.05f + 1e-4f) ++routes;
    EXPECT_LT(path->normalized_time(), 1 + 0.05f + 1e-4f);
  }
  // 600 frames of 0.05 s are 30 s, so 30 routes fit at most. If each change costs one extra frame,
  // a route takes 1.05 s and about 28 fit.
  EXPECT_GE(routes, 28);
  EXPECT_LE(routes, 30);
}

// ---- Butterflies --------------------------------------------------------------------------

class Butterflies : public CreaturesTest {
 protected:
  // A ring of `points` on a circle of radius 2, a metre above the ground; the listed points are
  // fixed pause points.
  ButterFlyPath& MakeRing(int points, std::set<int> pausePoints = {}) {
    engine::Node& ring = world_.NewNode("ring");
    auto& path = ring.AddComponent<ButterFlyPath>();
    for (int i = 0; i < points; ++i) {
      engine::Node& point = world_.NewNode("p" + std::to_string(i), &ring);
      // Point 0 lies at (0, 1, 2). With six points the step is 60 degrees and neighbours are 2 * 2
      // * sin(30°) = 2 apart, the distance that the flight times below are worked out from. With
      // no points the loop never runs, so nothing is divided by zero.
      const float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
      point.set_position({2 * std::sin(angle), 1, 2 * std::cos(angle)});
      if (pausePoints.count(i)) point.AddComponent<ButterFlyPausePoint>();
      // Added in order, so index i in PathList, GetPos and CurIndex is the point named p followed
      // by i.
      path.PathList.emplace_back(&point);
    }
    return path;
  }

  // A butterfly whose hops each take less than a frame of 0.25 s, at flap factor 1 unless the
  // setup says otherwise.
  ButterFlyLogic& MakeButterfly(ButterFlyPath* ring,
                                const std::function<void(ButterFlyLogic&)>& setup = {}) {
    engine::Node& node = world_.NewNode("butterfly");
    node.SetActive(false);
    animator = &AnimatorOn(node, Controller({{"move", 0.4f}, {"idle", 1}}, true));
    auto& fly = node.AddComponent<ButterFlyLogic>();
    fly.mPath = ring;
    // At 100 units a second even the widest hop across the ring, 4 units, takes 0.04 s.
    fly.moveSpeed = 100;
    fly.animationSpeedRange = 0;
    // Runs after the defaults, so it can override them, and before the node is switched on, so the
    // butterfly starts with the final values.
    if (setup) setup(fly);
    node.SetActive(true);
    return fly;
  }

  // The hops (from, to) over the given frames.
  std::vector<std::pair<int, int>> Hops(ButterFlyLogic& fly, int frames, float dt = 0.25f) {
    // The hop under way before the first frame is included. After that a pair is added only when
    // it differs from the last one, so a hop lasting many frames is listed once.
    std::vector<std::pair<int, int>> hops{{fly.CurIndex(), fly.AimIndex()}};
    for (int i = 0; i < frames; ++i) {
      world_.Step(dt);
      if (std::pair(fly.CurIndex(), fly.AimIndex()) != hops.back()) {
        hops.emplace_back(fly.CurIndex(), fly.AimIndex());
      }
    }
    return hops;
  }

  engine::Animator* animator = nullptr;
};

// Steps from `from` to `to` round a ring of n, forward positive.
int RingSteps(int from, int to, int n) {
  // In C++ the remainder takes the sign of the left operand, hence the added n. On a ring of 6, 5
  // to 1 gives -4, then 2, so two forward; 0 to 4 gives 4, which is more than half, so 4 - 6 = -2.
  // Exactly half way counts as forward.
  const int forward = ((to - from) % n + n) % n;
  return forward <= n / 2 ? forward : forward - n;
}

TEST_F(Butterflies, HopsReachUpToFloatRangePointsBothWaysRoundTheRing) {
  struct HopCase {
    const char* name;
    int floatRange;
    std::set<int> steps;  // every hop length seen, signed
    // Two hops that cross the seam between the last point and point 0. With a range of 2, 5 to 1
    // is two forward and 0 to 4 is two back.
    std::pair<int, int> wraps[2];
  };
  const HopCase cases[] = {
      {.name = "two at most", .floatRange = 2, .steps = {-2, -1, 1, 2}, .wraps = {{5, 1}, {0, 4}}},
      {.name = "one", .floatRange = 1, .steps = {-1, 1}, .wraps = {{0, 5}, {5, 0}}},
      {.name = "0 behaves as 1", .floatRange = 0, .steps = {-1, 1}, .wraps = {{0, 5}, {5, 0}}},
  };
  for (const HopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ButterFlyPath& ring = MakeRing(6);
    ButterFlyLogic& fly =
        MakeButterfly(&ring, [&](ButterFlyLogic& b) { b.floatRange = c.floatRange; });
    std::set<int> steps;
    std::set<std::pair<int, int>> seen;
    // 400 frames give far more hops than there are kinds of hop, so every allowed length and both
    // seam crossings turn up. The equality below also fails on a length of 0 or one beyond the
    // range.
    for (auto [from, to] : Hops(fly, 400)) {
      steps.insert(RingSteps(from, to, 6));
      seen.insert({from, to});
    }
    EXPECT_EQ(steps, c.steps);
    for (const auto& wrap : c.wraps)
      EXPECT_TRUE(seen.count(wrap)) << wrap.first << "->" << wrap.second;
    // The butterfly goes before the ring it points to, and both go before the next case builds its
    // own.
    world_.Destroy(&fly.node());
    world_.Destroy(&ring.node());
  }
}

TEST_F(Butterflies, AButterflyStartsAtItsPointAndFliesStraightToTheNext) {
  ButterFlyPath& ring = MakeRing(6);
  ButterFlyLogic& fly = MakeButterfly(&ring, [](ButterFlyLogic& b) {
    b.awardIndex = 3;
    // Slow enough for the flight to be watched over several frames, unlike the default of
    // MakeButterfly.
    b.moveSpeed = 1;
  });
  engine::Node& self = fly.node();
  EXPECT_EQ(fly.CurIndex(), 3);
  EXPECT_EQ(self.position(), ring.GetPos(3));
  EXPECT_TRUE(animator->CurrentStateIs("move"));
  const int aim = fly.AimIndex();
  const engine::Vec3 toAim = glm::normalize(ring.GetPos(aim) - self.position());
  EXPECT_NEAR(glm::dot(self.forward(), toAim), 1, 1e-4) << "it faces the point it flies to";

  // Neighbours on this ring are 2 apart: a hop takes 2 s at 1 unit a second.
  world_.Step(0.25f);
  world_.Step(0.25f);
  // Two frames of 0.25 s at 1 unit a second: 0.5 from the starting point.
  EXPECT_NEAR(glm::length(self.position() - ring.GetPos(3)), 0.5f, 1e-3);
  int frames = 2;
  // CurIndex changes only on arrival, so this counts the frames of the first hop. The cap of 100
  // ends the loop if the butterfly never arrives.
  while (fly.CurIndex() == 3 && frames < 100) {
    world_.Step(0.25f);
    ++frames;
  }
  EXPECT_EQ(fly.CurIndex(), aim);
  // 2 s are eight frames; 0.26 allows one frame more or less.
  EXPECT_NEAR(frames * 0.25f, 2, 0.26f);
  EXPECT_NEAR(glm::length(self.position() - ring.GetPos(aim)), 0, 1e-4);
}

TEST_F(Butterflies, WithoutARingOrItsPointsNothingMoves) {
  ButterFlyPath& empty = MakeRing(0);
  // The cast gives both list elements the same type, which the braced list needs.
  for (ButterFlyPath* ring : {static_cast<ButterFlyPath*>(nullptr), &empty}) {
    ButterFlyLogic& fly = MakeButterfly(ring);
    // Placed after the butterfly is switched on and away from any ring point, so any movement at
    // all would show.
    fly.node().set_position({5, 5, 5});
    Run(1, 0.25f);
    EXPECT_EQ(fly.node().position(), engine::Vec3(5));
  }
}

TEST_F(Butterflies, FlapSpeedChangesEveryZeroPointOneToThreeSecondsAndSetsTheFlight) {
  ButterFlyPath& ring = MakeRing(6);
  ButterFlyLogic& fly = MakeButterfly(&ring, [](ButterFlyLogic& b) {
    b.animationSpeed = 2;
    b.animationSpeedRange = 0.5f;
    b.animationSpeedCoolTime = 1;
    b.moveSpeed = 0.01f;  // hops outlast the test
  });
  int changes = 0;
  int raised = 0;
  // The first draw, read before any countdown; later ones are read in the frame they are made.
  float period = fly.CurCoolTime();
  for (int frame = 0; frame < 6000; ++frame) {
    const float before = fly.CurCoolTime();
    world_.Step(0.05f);
    // The wait counts down, so a rise within a frame means that a new one was drawn. The shortest
    // draw, 0.1, is longer than the step of 0.05, so no draw can hide inside a frame.
    if (fly.CurCoolTime() > before) {
      EXPECT_GE(period, 0.1f - 1e-4f);
      EXPECT_LE(period, 3 + 1e-4f);
      // The comparison adds 1 or 0: it counts the waits that sit exactly at the lower limit.
      raised += std::abs(period - 0.1f) < 1e-4f;
      period = fly.CurCoolTime();
      ++changes;
    }
    // The base speed of 2 plus or minus the range of 0.5.
    EXPECT_GE(fly.CurAnimationSpeedRate(), 1.5f);
    EXPECT_LE(fly.CurAnimationSpeedRate(), 2.5f);
    EXPECT_EQ(animator->speed, fly.CurAnimationSpeedRate());
  }
  // 6000 frames of 0.05 s are 300 s. Waits of 3 s at most, and mostly shorter, make more than 100
  // changes.
  EXPECT_GT(changes, 100);
  EXPECT_GT(raised, changes / 8) << "about a quarter of the draws fall below 0.1 and are raised";
}

TEST_F(Butterflies, PausesComeAtFixedPointsAndAfterTheRandomWait) {
  struct PauseCase {
    const char* name;
    bool isPause;
    std::set<int> pausePoints;
    float waitBeforeRandomPause;  // over before the first arrival when 0.15
    bool pausesAtFirstArrival;
    // Whether IsCouldPause still holds during the rest. A random pause has used it up by then; a
    // pause at a fixed point leaves it set until the rest ends.
    bool waitOverWhileResting;
  };
  const std::set<int> all = {0, 1, 2, 3, 4, 5};
  const PauseCase cases[] = {
      {"no pauses, even at fixed points", false, all, 0.15f, false, false},
      {"a fixed point", true, all, 100, true, false},
      {"no fixed point, the wait not yet over", true, {}, 100, false, false},
      {"no fixed point, the wait over", true, {}, 0.15f, true, false},
      {"a fixed point with the wait also over", true, all, 0.15f, true, true},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    ButterFlyPath& ring = MakeRing(6, c.pausePoints);
    ButterFlyLogic& fly = MakeButterfly(&ring, [&](ButterFlyLogic& b) {
      b.isPause = c.isPause;
      b.pauseMinTime = b.pauseMaxTime = 1;
      // Equal minimum and maximum leave nothing to chance, so the moments checked below are known
      // exactly.
      b.pauseCoolMinTime = b.pauseCoolMaxTime = c.waitBeforeRandomPause;
      b.moveSpeed = 4;  // a hop of 2 takes half a second
    });
    // After 0.2 s the butterfly is still on its first hop of 0.5 s, while a wait of 0.15 s is over
    // and one of 100 s is not.
    Run(0.2f, 0.1f);
    EXPECT_EQ(fly.IsCouldPause(), c.isPause && c.waitBeforeRandomPause < 0.2f);
    // Now 0.6 s in all, just past the first arrival at 0.5 s.
    Run(0.4f, 0.1f);
    EXPECT_EQ(fly.IsPausing(), c.pausesAtFirstArrival);
    if (c.pausesAtFirstArrival) {
      EXPECT_TRUE(animator->CurrentStateIs("idle"));
      EXPECT_EQ(fly.IsCouldPause(), c.waitOverWhileResting);
      const engine::Vec3 resting = fly.node().position();
      const float coolTime = fly.CurCoolTime();
      int frames = 0;
      for (; frames < 20; ++frames) {
        world_.Step(0.1f);
        if (!fly.IsPausing()) break;
        EXPECT_EQ(fly.node().position(), resting);
        EXPECT_EQ(fly.CurCoolTime(), coolTime) << "no flap-speed change while it rests";
      }
      // A pause of one second, begun one or two frames before.
      EXPECT_GE(frames, 7);
      EXPECT_LE(frames, 9);
      EXPECT_TRUE(animator->CurrentStateIs("move"));
      EXPECT_NE(fly.node().position(), resting) << "it flies on in the frame the pause ends";
      EXPECT_FALSE(fly.IsCouldPause()) << "the random wait starts afresh";
      // Back at its full length: the frame that ends the pause takes nothing off the new wait.
      EXPECT_FLOAT_EQ(fly.PauseWaitLeft(), c.waitBeforeRandomPause);
    }
    world_.Destroy(&fly.node());
    world_.Destroy(&ring.node());
  }
}

// ---- The whale ----------------------------------------------------------------------------

class Whale : public CreaturesTest {
 protected:
  // A whale waiting 1 to 2 s between jumps of 2 s; its clip splashes at 0.5 s and hides the
  // splash at 1.5 s.
  WhaleUnit& MakeWhale(int spots) {
    engine::Node& lake = world_.NewNode("lake");
    for (int i = 0; i < spots; ++i) {
      engine::Node& spot = world_.NewNode("spot" + std::to_string(i), &lake);
      // The spots differ in x alone (0, 10, 20), so x is enough to tell them apart.
      spot.set_position({10.0f * static_cast<float>(i), 0, 3});
      points.emplace_back(&spot);
    }
    engine::Node& whale = world_.NewNode("whale");
    whale.SetActive(false);
    model = &world_.NewNode("model", &whale);
    splash = &world_.NewNode("water", model);
    splash->SetActive(false);
    splash->AddComponent<EffectUnit>();
    animator = &AnimatorOn(
        *model, Controller({{"jump", 2}}, false,
                           {{0.5f, "PlayWater", false, 0}, {1.5f, "HideWater", false, 0}}));
    model->AddComponent<whaleAnimationEvent>().effect = splash->GetComponent<EffectUnit>();
    auto& unit = whale.AddComponent<WhaleUnit>();
    unit.mAnimator = animator;
    unit.mMinTime = 1;
    unit.mMaxTime = 2;
    // Assigned, not moved, because AtASpot goes on reading points.
    unit.mPoints = points;
    whale.SetActive(true);
    return unit;
  }

  // Compared exactly: the whale is placed on a spot, not moved near one.
  bool AtASpot() const {
    for (const auto& spot : points) {
      if (spot->position() == model->position()) return true;
    }
    return false;
  }

  std::vector<engine::Ref<engine::Node>> points;
  engine::Node* model = nullptr;
  engine::Node* splash = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(Whale, WaitsHiddenThenJumpsAndSplashesAtASpotAndHidesAgain) {
  WhaleUnit& whale = MakeWhale(1);
  EXPECT_FALSE(whale.IsRunning());
  EXPECT_FALSE(model->active_self());
  EXPECT_TRUE(AtASpot());
  const float wait = whale.TimeLeft();
  EXPECT_GE(wait, 1);
  EXPECT_LE(wait, 2);

  const float dt = 0.05f;
  // The wait is random, so the test reads it and stops about one frame before its end; the two
  // frames that follow carry it past.
  Run(wait - dt, dt);
  EXPECT_FALSE(model->active_self()) << "still waiting";
  Run(2 * dt, dt);
  EXPECT_TRUE(whale.IsRunning());
  EXPECT_TRUE(model->active_self());
  EXPECT_TRUE(animator->CurrentStateIs("jump"));
  EXPECT_FALSE(splash->active_self());
  // About 0.6 s into the jump: after PlayWater at 0.5 s and before HideWater at 1.5 s. The next
  // run reaches about 1.6 s.
  Run(0.6f, dt);
  EXPECT_TRUE(splash->active_self()) << "the clip shows the splash";
  Run(1, dt);
  EXPECT_FALSE(splash->active_self()) << "and hides it again";
  // Past the jump's 2 s, yet well within the next wait of at least 1 s, so the model must be
  // hidden.
  Run(0.5f, dt);
  EXPECT_FALSE(whale.IsRunning()) << "the jump is over";
  EXPECT_FALSE(model->active_self());
  EXPECT_TRUE(AtASpot());
}

TEST_F(Whale, EveryJumpIsAtASpotDrawnAfresh) {
  MakeWhale(3);
  std::set<float> spots;
  bool wasShown = false;
  for (int frame = 0; frame < 4 * 60 * 4; ++frame) {  // four minutes: about 70 jumps
    world_.Step(0.25f);
    const bool shown = model->active_self();
    // Only the frame in which the whale appears counts as a jump. The hidden time of at least 1 s
    // spans several frames of 0.25 s, so no jump runs into the next unseen.
    if (shown && !wasShown) {
      EXPECT_TRUE(AtASpot());
      spots.insert(model->position().x);
    }
    wasShown = shown;
  }
  EXPECT_EQ(spots.size(), 3u);
}

}  // namespace
}  // namespace mining_test
