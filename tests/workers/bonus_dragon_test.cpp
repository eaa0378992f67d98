// The bonus dragon's flight: born route, the circle twice, the back route, then out of sight;
// segments timed by their waypoint's speed, curved to the side, with fire and move clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "mining/charactor_auto_rotate.h"
#include "mining/collect_worker_bd_mono.h"
#include "workers/collect_worker_bonus.h"
#include "workers/fsm/bonus_dragon_states.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::BonusPoint;
using CollectLogic::CollectWorkerBDMono;
using CollectLogic::CollectWorkerBonus;
using CollectLogic::Fsm::WorkerStateBD_Circle;

// The defaults let a route list a bare position for a straight Move at speed 1.
struct Point {
  Vec3 at;
  BonusPoint::PointType type = BonusPoint::PointType::Move;
  float speed = 1;
  BonusPoint::CurveType curve = BonusPoint::CurveType::None;
};
using Route = std::vector<Point>;

// Builds the spawner's node tree by hand and hands back a dragon already in flight. Spawn must run
// before mono_ is used, which is null until then.
class BonusDragon : public WorkersTest {
 protected:
  // A spawner with one dragon and one route set; started at once.
  CollectWorkerBonus& Spawn(const Route& born, const Route& circle, const Route& back) {
    engine::Node& root = world().NewNode("bonusDragon");
    // The root stays inactive while the tree is built and the spawner's fields are set. The dragon
    // is read right after the root is switched on, with no frame between, so everything the
    // spawner needs must be there by then.
    root.SetActive(false);
    engine::Node& dragons = world().NewNode("dragons", &root);
    engine::Node& dragon = world().NewNode("dragon", &dragons);
    auto& animator = dragon.AddComponent<engine::Animator>();
    animator.controller = world().assets().Find<engine::ControllerData>("workerctl");
    dragon.AddComponent<CollectLogic::CharactorAutoRotate>();
    // The set holds one parent for each route, with the waypoints as its children in flight order.
    engine::Node& set = world().NewNode("set", &world().NewNode("pathRoot", &root));
    const auto list = [&](const char* name, const Route& route) {
      engine::Node& parent = world().NewNode(name, &set);
      for (const Point& p : route) {
        engine::Node& node = world().NewNode("p", &parent);
        node.set_position(p.at);
        auto& point = node.AddComponent<BonusPoint>();
        point.type = p.type;
        point.Speed = p.speed;
        point.curveType = p.curve;
        point.curveIntensity = 2;
      }
    };
    list("bornPath", born);
    list("circlePath", circle);
    list("backPath", back);
    mono_ = &root.AddComponent<CollectWorkerBDMono>();
    mono_->mDragonObjectRoot = &dragons;
    mono_->mDragonCount = 1;
    root.SetActive(true);
    CollectWorkerBonus& bonus = *mono_->Dragons().at(0);
    EXPECT_FALSE(bonus.IsWork());
    EXPECT_FALSE(dragon.active_self());
    // Born does not put the dragon to work at once, so frames run until it is.
    mono_->Born();
    while (!bonus.IsWork()) world().Step(kStep);
    return bonus;
  }
  // Valid only while the dragon's machine stands in the circle state, as the cast is not checked.
  // The machine is still in that state after the flight has ended, so the counters can be read
  // then too.
  WorkerStateBD_Circle& Flight(const CollectWorkerBonus& dragon) {
    return *dynamic_cast<WorkerStateBD_Circle*>(dragon.AIMachine()->CurrentState());
  }

  CollectWorkerBDMono* mono_ = nullptr;
};

TEST_F(BonusDragon, FliesItsBornRouteTheCircleTwiceAndTheBackRouteThenHides) {
  // 20 units at speed 2 take a second; the circle's two 10-unit segments two.
  const Route born = {{{0, 5, 0}, BonusPoint::PointType::Move, 2}, {{20, 5, 0}}};
  // Speed 1 covers 10 units a second, and a segment takes the speed of the point it leaves. The
  // circle is not closed: it ends about 14 units from its start, and the expected time holds
  // nothing for that gap.
  const Route circle = {{{20, 5, 0}}, {{20, 5, 10}}, {{10, 5, 10}}};
  const Route back = {{{10, 5, 10}}, {{10, 5, 20}}};
  CollectWorkerBonus& dragon = Spawn(born, circle, back);
  EXPECT_TRUE(dragon.mModelObject()->active_self());
  EXPECT_EQ(dragon.Position(), Vec3(0, 5, 0));

  // Only changes of route are noted, so the two rounds of the circle appear as a single 2.
  std::vector<int> routes{Flight(dragon).mPathIndex};
  float seconds = 0;
  // The limit makes a dragon that never lands fail the test and not hang it. Six segments are
  // flown, one born, twice two in the circle and one back, which gives the six frames of tolerance
  // below.
  while (dragon.IsWork() && seconds < 20) {
    world().Step(kStep);
    seconds += kStep;
    if (Flight(dragon).mPathIndex != routes.back()) routes.push_back(Flight(dragon).mPathIndex);
  }
  EXPECT_EQ(routes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Flight(dragon).mFinishCount, 3);
  // What a frame's step has left at a segment's end is not carried on: up to a frame a segment.
  EXPECT_NEAR(seconds, 1 + 2 + 2 + 1, 6 * kStep + 0.01f);
  EXPECT_FALSE(dragon.mModelObject()->active_self());
  // The dragon is hidden where the back route ends and is not moved back to its start.
  EXPECT_NEAR(dragon.Position().z, 20, 1e-3f);
}

TEST_F(BonusDragon, AFlightWhoseFirstSegmentIsCurvedLeavesItsFirstPoint) {
  const Route born = {{{0, 5, 0}, BonusPoint::PointType::Move, 1, BonusPoint::CurveType::Left},
                      {{10, 5, 0}}};
  const Route line = {{{10, 5, 0}}, {{10, 5, 10}}};
  CollectWorkerBonus& dragon = Spawn(born, line, line);
  for (int i = 0; i < 50; ++i) world().Step(kStep);
  EXPECT_GT(dragon.Position().x, 1);
  // Both ends of the segment have z 0, so any sideways distance comes from the curve. The side
  // itself is not checked.
  EXPECT_GT(std::abs(dragon.Position().z), 0.5f);  // off to the side of the straight line
  for (int i = 0; i < 60; ++i) world().Step(kStep);
  // Route 2 is the circle, so the curved segment was flown to its end.
  EXPECT_EQ(Flight(dragon).mPathIndex, 2);
}

TEST_F(BonusDragon, TheWaypointsTypeChoosesTheClip) {
  using T = BonusPoint::PointType;
  const T types[] = {T::Move, T::OpenFire, T::Move, T::OpenFire, T::StopFire, T::Move, T::Submit};
  // A Move point keeps to the fire state it finds: point 2 comes after OpenFire and plays work,
  // point 5 comes after StopFire and plays move. The first entry is not compared, since the start
  // is checked on its own.
  const char* clips[] = {"move", "work", "work", "work", "move", "move", "move"};
  Route born;
  // Each point has a speed of its own, from 1.0 to 1.6, so a speed taken from the wrong point
  // shows.
  for (int i = 0; i < 7; ++i) born.push_back({{i * 10.0f, 5, 0}, types[i], 1.0f + i * 0.1f});
  // One more point gives the Submit point a segment to fly.
  born.push_back({{70, 5, 0}});
  const Route line = {{{70, 5, 0}}, {{70, 5, 10}}};
  CollectWorkerBonus& dragon = Spawn(born, line, line);
  const auto* animator = dragon.mModelObject()->GetComponent<engine::Animator>();
  // The first point of a flight is read before the flight's clip flags are set: its plain move
  // leaves the dragon's own clip playing and sets only the speed.
  EXPECT_EQ(animator->current_state(), "born");
  EXPECT_NEAR(animator->speed, 1, 1e-5f);
  for (int i = 1; i < 7; ++i) {
    SCOPED_TRACE(i);
    while (Flight(dragon).mPathIndex == 1 && Flight(dragon).mCurNodeIndex < i) world().Step(kStep);
    EXPECT_EQ(animator->current_state(), clips[i]);
    // At the Submit point only the clip is checked, not the speed.
    if (types[i] != T::Submit) {
      EXPECT_NEAR(animator->speed, mono_->CalculateSpeed(1.0f + i * 0.1f), 1e-5f);
    }
  }
}

TEST_F(BonusDragon, TheOlderStatesWorkThreeSecondsAndFlyTheirCurveHome) {
  using namespace CollectLogic::Fsm;
  const Route line = {{{0, 5, 0}}, {{0, 5, 10}}};
  CollectWorkerBonus& dragon = Spawn(line, line, line);
  mono_->mDragonCount = 0;  // the spawner no longer flies it: this machine alone moves it
  WorkerMachine machine(dragon);
  machine.Register("ready", std::make_unique<WorkerStateBD_Ready>(machine));
  machine.Register("firstForward", std::make_unique<WorkerStateBD_FirstForward>(machine));
  machine.Register(kMake, std::make_unique<WorkerStateBD_Make>(machine));
  machine.Register(kBack, std::make_unique<WorkerStateBD_Back>(machine));
  auto finalBack = std::make_unique<WorkerStateBD_FinalBack>(machine);
  finalBack->mBezierCurve.ResetCurve({0, 5, 0}, {2, 5, 0}, {4, 5, 0}, {6, 5, 0});
  finalBack->mBezierCurve.ResetTime(1);
  // The machine takes ownership of the state in the next line, so the reference is taken first; it
  // stays valid as long as the machine keeps the state.
  auto& home = *finalBack;
  machine.Register("finalBack", std::move(finalBack));

  // A count other than zero, so that the reset by the ready state can be seen. That state also
  // passes on to the first forward flight within the same call, with no update between.
  dragon.mFinishWorkCount = 4;
  machine.ChangeState("ready");
  EXPECT_EQ(dynamic_cast<WorkerStateBase*>(machine.CurrentState())->Id(),
            WorkerState::eBonusDragonFirstForward);
  EXPECT_EQ(dragon.mFinishWorkCount, 0);

  // The work state is entered directly, without flying the forward route first.
  machine.ChangeState(kMake);
  float seconds = 0;
  while (dynamic_cast<WorkerStateBase*>(machine.CurrentState())->Id() ==
             WorkerState::eBonusDragonMake &&
         seconds < 10) {
    // This machine is not the dragon's own, so the test has to update it beside the world's step.
    machine.Update(kStep);
    world().Step(kStep);
    seconds += kStep;
  }
  EXPECT_EQ(dynamic_cast<WorkerStateBase*>(machine.CurrentState())->Id(),
            WorkerState::eBonusDragonBack);
  EXPECT_NEAR(seconds, WorkerStateBD_Make::kWorkSeconds, 0.1f);

  machine.ChangeState("finalBack");
  // These steps have to outlast the curve's one second; its last control point is at x 6.
  for (int i = 0; i < 101; ++i) machine.Update(kStep);
  EXPECT_FALSE(home.mBezierCurve.mbIsStarted);
  EXPECT_NEAR(dragon.Position().x, 6, 1e-3f);
  EXPECT_FALSE(dragon.IsWork());
}

TEST_F(BonusDragon, ClipSpeedsAboveTheLineRiseAtHalfThePace) {
  engine::Node& node = world().NewNode("spawner");
  auto& mono = node.AddComponent<CollectWorkerBDMono>();
  EXPECT_FLOAT_EQ(mono.CalculateSpeed(1), 1);
  EXPECT_FLOAT_EQ(mono.CalculateSpeed(1.2f), 1.2f);
  // With the rise halved above 1.2, a speed of 2 gives 1.2 + 0.8 / 2 = 1.6.
  EXPECT_FLOAT_EQ(mono.CalculateSpeed(2), 1.6f);
}

}  // namespace
}  // namespace workers_test
