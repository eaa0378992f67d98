// The ground cycle as a player sees it: born at the route's start, out to the work spot, three
// ore levels of strokes, home with the gold, paid once a trip, and out again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "mining/scene_config.h"
#include "workers/collect_worker_base.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/fsm/travel_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerBase;
using CollectLogic::Fsm::WorkerState;
using CollectLogic::Fsm::WorkerStateMake;

// Runs one ground worker at a time through birth, the way out, the work and the way home, and
// checks times, positions, payment and chests along the way. Send puts the worker in a slot, and
// UntilState steps the game until its machine enters a state and returns the seconds that took, so
// most tests are a chain of such waits. The expected times come from the route's lengths divided
// by its speeds. Cancelling returns the worker to a pool, and several tests rely on the next
// AddWorker giving back the same object.
constexpr int kReady = int(WorkerState::eWorkerReady);
constexpr int kForward = int(WorkerState::eWorkerFoward);
constexpr int kMake = int(WorkerState::eWorkerMake);
constexpr int kBack = int(WorkerState::eWorkerBack);
// The clock moves in whole frames, so a measured time can miss the computed one by a little.
constexpr float kFrameSlack = 0.05f;

class GroundCycle : public WorkersTest {
 protected:
  CollectWorkerBase& Send(int kind = 1, int slot = 0) {
    manager().AddWorker(kind, slot);
    return WorkerOf(slot);
  }
  float UntilState(const CollectWorkerBase& worker, int state) {
    return RunUntil([&] { return StateOf(worker) == state; });
  }
  // Valid only while the worker is in kMake: in another state the cast gives null and is
  // dereferenced without a check.
  WorkerStateMake& MakeState(const CollectWorkerBase& worker) {
    return *dynamic_cast<WorkerStateMake*>(worker.AIMachine()->CurrentState());
  }
};

TEST_F(GroundCycle, OneRoundTripTakesTheWalksTheWorkAndTheRestAndPaysOnce) {
  const auto& route = AddRoute(SquareRoute());
  CollectWorkerBase& worker = Send();
  EXPECT_TRUE(worker.IsWork());
  EXPECT_EQ(StateOf(worker), kReady);
  EXPECT_EQ(worker.Position(), route.FirstPoint());

  EXPECT_NEAR(UntilState(worker, kForward), 0.5f, kFrameSlack);  // the birth clip
  // Out: straight from the first point to the work spot, half-way along the last fragment.
  const float out = std::sqrt(5.0f * 5 + 10 * 10) / 20 * 10;
  EXPECT_NEAR(UntilState(worker, kMake), out, kFrameSlack);
  EXPECT_NEAR(worker.Position().x, 5, 0.01f);
  EXPECT_NEAR(worker.Position().z, 10, 0.01f);

  EXPECT_NEAR(UntilState(worker, kBack), 4, kFrameSlack);  // the work time at buff 1
  EXPECT_TRUE(scene().submitted.empty());

  // Home: to back node 0, along the back nodes, the gold, a second's rest, then the closing leg.
  const float first = std::sqrt(5.0f * 5 + 6 * 6) / 12 * 10;
  const float toDelivery = RunUntil([&] { return !scene().submitted.empty(); });
  EXPECT_NEAR(toDelivery, first + 2 * 4.0f / 12 * 10, kFrameSlack);
  EXPECT_EQ(scene().submitted, std::vector<double>{100});
  EXPECT_NEAR(UntilState(worker, kForward), 1 + 6.0f / 12 * 10, kFrameSlack);
  // The comparison is exact, so on arrival the worker must be set on the point and not just come
  // close to it.
  EXPECT_EQ(worker.Position(), route.FirstPoint());
  EXPECT_EQ(scene().submitted.size(), 1u);
}

// Strokes come in multiples of three, one share for each ore level, with three as the least seen
// here. The clip lasts one second, so the speed is strokes over seconds: 9 strokes in 10 seconds
// play at 0.9, and 3 strokes in 1 second play at 3.
TEST_F(GroundCycle, TheWorkPlanFitsAWholeNumberOfStrokesInTheWorkTime) {
  struct Case {
    const char* name;
    float production;
    float transportBuff;
    float workTimeBuff;
    int strokes;
    float speed;
    float seconds;
  };
  const Case cases[] = {
      {"ten seconds", 10, 0, 0, 9, 0.9f, 10},
      {"four seconds", 4, 0, 0, 3, 0.75f, 4},
      {"one second", 1, 0, 0, 3, 3, 1},
      {"carrying more takes longer", 4, 0.5f, 0, 6, 1, 6},
      {"the work-time bonus halves it", 4, 0, 1, 3, 1.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddRoute(SquareRoute());
    SetRow(1, Row{.production = c.production});
    // Both bonuses are written for each case, zeros included, so a value from the case before
    // cannot carry over.
    CollectLogic::SceneConfig::SetSubBuff_Bonus_4_ForTransports(c.transportBuff);
    CollectLogic::SceneConfig::SetSubBuff_Bonus_3_ForWorkTime(c.workTimeBuff);
    manager().Init();
    CollectWorkerBase& worker = Send();
    UntilState(worker, kMake);
    const WorkerStateMake& make = MakeState(worker);
    EXPECT_EQ(make.theoryPlayCountInt, c.strokes);
    const int third = c.strokes / 3;
    // The limits are running totals that mark the end of each ore level: 9 strokes give 3, 6 and
    // 9.
    EXPECT_EQ(make.limitList, (std::array<int, 3>{third, 2 * third, 3 * third}));
    EXPECT_NEAR(make.speedRate, c.speed, 1e-4f);
    // Each stroke may end a frame late and the delays add up, so the tolerance grows with the
    // stroke count: 0.45 seconds for 9 strokes.
    EXPECT_NEAR(UntilState(worker, kBack), c.seconds, kFrameSlack * c.strokes);
    manager().CancelWorker(0);
  }
}

TEST_F(GroundCycle, ADrawnChestIsPlacedWhenTheSecondOreLevelIsReached) {
  AddRoute(SquareRoute());
  scene().nextChest = 2;
  CollectWorkerBase& worker = Send();
  UntilState(worker, kMake);
  RunUntil([&] { return !scene().placedChests.empty(); });
  EXPECT_EQ(scene().placedChests, std::vector<int>{2});
  // The default 4 seconds of work give three strokes with limits 1, 2 and 3, so the second level
  // is reached after stroke 2.
  EXPECT_EQ(MakeState(worker).curIndex, 2);  // the end of the second of three "work1"
  EXPECT_EQ(MakeState(worker).curLevel, 2);
  UntilState(worker, kBack);
  EXPECT_EQ(scene().placedChests.size(), 1u);
}

TEST_F(GroundCycle, AWorkerCalledBackBeforeTheSecondLevelNeverPlacesItsChest) {
  AddRoute(SquareRoute());
  scene().nextChest = 3;
  CollectWorkerBase& worker = Send();
  UntilState(worker, kMake);
  // One stroke done is one short of the second level's limit, so chest 3 is still waiting when the
  // worker is cancelled.
  RunUntil([&] { return MakeState(worker).curIndex == 1; });
  manager().CancelWorker(0);
  // With 0 the next trip has no chest of its own, so one placed later could only be the chest left
  // from the cancelled trip.
  scene().nextChest = 0;
  Run(10);
  manager().AddWorker(1, 0);
  // Delivery comes about 23.3 seconds after birth, so 30 seconds carry the second trip through its
  // whole work stop.
  Run(30);
  EXPECT_TRUE(scene().placedChests.empty());
  EXPECT_EQ(&WorkerOf(0), &worker);  // the same worker, from the pool
}

TEST_F(GroundCycle, TheTutorialRateHalvesWalksWorkAndRestButNotTheWalkClip) {
  const auto tripAt = [this](float rate, float& walkSpeed) {
    AddRoute(SquareRoute());
    manager().Init();
    scene().mWorkerTimeSpeedRate = rate;
    CollectWorkerBase& worker = Send();
    UntilState(worker, kForward);
    // Read as the way out starts, while the walk clip is playing. The rate must shorten the times
    // and leave this speed as it was.
    walkSpeed = worker.mModelObject()->GetComponent<engine::Animator>()->speed;
    const float trip = UntilState(worker, kBack) + UntilState(worker, kForward);
    manager().CancelWorker(0);
    return trip;
  };
  float normalSpeed = 0;
  float tutorialSpeed = 0;
  const float normal = tripAt(1, normalSpeed);
  const float tutorial = tripAt(2, tutorialSpeed);
  EXPECT_NEAR(tutorial, normal / 2, 0.1f);
  EXPECT_FLOAT_EQ(tutorialSpeed, normalSpeed);
}

TEST_F(GroundCycle, EveryTurnEndsAtItsCorner) {
  // Short legs with sharp corners, so that turns take longer than their legs.
  RouteShape shape;
  shape.forward = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {8, 0, 2}};
  shape.handcartPoint = {8, 0, 1};
  shape.back = {{8, 0, 0.5f}, {7, 0, 0.5f}, {7, 0, -0.5f}, {0, 0, -1}};
  const auto& route = AddRoute(shape);
  CollectWorkerBase& worker = Send();
  UntilState(worker, kForward);
  // The angle has a sign for the side of the turn; only its size matters here.
  const auto facing = [&](const CollectLogic::CollectPathFragment& f) {
    return std::abs(worker.GetDirAngleByFragment(f));
  };
  int legs = 0;
  int last = worker.mCurPathFragmentIndex;
  RunUntil([&] {
    // Catches the first frame on a new leg. The worker must face along it by then, so the turn has
    // to be over at the corner and not run on into the leg.
    if (StateOf(worker) == kForward && worker.mCurPathFragmentIndex != last) {
      last = worker.mCurPathFragmentIndex;
      EXPECT_LT(facing(route.GetFragment(last)), 1.0f) << "forward leg " << last;
      ++legs;
    }
    return StateOf(worker) == kMake;
  });
  // The four forward fragments give two changes of index, because the last one holds the work spot
  // and is not entered as a leg of its own.
  EXPECT_EQ(legs, 2);
  UntilState(worker, kBack);
  // Starting from 0 leaves the first back leg unchecked: it is walked from the work spot, so it
  // does not lie along back fragment 0.
  last = 0;
  RunUntil([&] {
    if (StateOf(worker) == kBack && worker.mCurPathFragmentIndex != last) {
      last = worker.mCurPathFragmentIndex;
      EXPECT_LT(facing(route.GetBackFragment(last)), 1.0f) << "back leg " << last;
    }
    return StateOf(worker) == kForward;
  });
  EXPECT_LT(facing(route.GetFirstFragment()), 1.0f);  // turned toward the way out on arrival
}

TEST_F(GroundCycle, AtTheLastBackNodeAWorkerMayTakeAnotherRouteHome) {
  AddRoute(SquareRoute());
  const auto& other = AddRoute(SquareRoute(40));
  // The first entry is used up at birth and the second at the delivery.
  scene().pathOrder = {1, 2};  // born on route 1, given route 2 at the delivery
  CollectWorkerBase& worker = Send();
  UntilState(worker, kBack);
  RunUntil([&] { return !scene().submitted.empty(); });
  EXPECT_EQ(worker.OnPath(), &other);
  // The new route is joined at its closing fragment, so the worker does not walk the rest of that
  // route's way home.
  EXPECT_EQ(worker.mCurPathFragmentIndex, other.GetBackFragmentCount() - 1);
  Run(1.02f);  // the rest; then the closing leg starts on the new route
  // The tolerance covers the short stretch walked in the 0.02 seconds after the rest.
  EXPECT_NEAR(worker.Position().x, other.GetBackFragment(3).mBeginNode.x, 0.2f);
  UntilState(worker, kForward);
  EXPECT_EQ(worker.Position(), other.FirstPoint());
}

TEST_F(GroundCycle, ASecondDrawOfTheSameRouteChangesNothing) {
  const auto& route = AddRoute(SquareRoute());
  CollectWorkerBase& worker = Send();
  UntilState(worker, kBack);
  RunUntil([&] { return !scene().submitted.empty(); });
  EXPECT_EQ(worker.OnPath(), &route);
  // Drawing the current route again must leave the worker on the closing fragment, not restart the
  // way home.
  EXPECT_EQ(worker.mCurPathFragmentIndex, route.GetBackFragmentCount() - 1);
}

TEST_F(GroundCycle, AWorkerBornAgainLeavesItsOldTripAndStartsAtTheRoutesStart) {
  const auto& route = AddRoute(SquareRoute());
  CollectWorkerBase& worker = Send();
  UntilState(worker, kBack);
  // One second into the way home the run effect is on, which gives the rebirth something to clean
  // up.
  Run(1);
  EXPECT_TRUE(worker.mRunnEffectIsWorking);
  manager().CancelWorker(0);
  EXPECT_FALSE(worker.IsWork());
  EXPECT_FALSE(worker.mModelObject()->active_self());
  manager().AddWorker(1, 0);
  EXPECT_EQ(StateOf(worker), kReady);
  EXPECT_FALSE(worker.mRunnEffectIsWorking);  // the back state's exit ran
  EXPECT_EQ(worker.Position(), route.FirstPoint());
}

}  // namespace
}  // namespace workers_test
