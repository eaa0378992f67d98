// The flying kinds: they climb to a height drawn for each trip, fly with a trail, hover while
// they work in their own way, and come down near the end of the way home.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "workers/collect_worker_base.h"
#include "workers/fsm/flying_work_states.h"
#include "workers/fsm/travel_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_config.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerBase;
using CollectLogic::Fsm::WorkerState;
using CollectLogic::Fsm::WorkerStateWitchBack;
using CollectLogic::Fsm::WorkerStateWitchForward;
using CollectLogic::Fsm::WorkerStateWorkBase;

// Follows single flying workers through their trips and checks height, trail, clips, effects and
// chests at the state changes. The fixture lays one square route, Send puts a worker of a given
// kind in a slot, and the Until helpers step the game to the moment a test wants to look at. The
// flying kinds work in different states, so the work stop is recognised by the states' shared base
// class and not by a state number. Tests that run several kinds reuse slot 0, so they cancel one
// worker before sending the next.
constexpr int kReady = int(WorkerState::eWitchReady);
constexpr int kForward = int(WorkerState::eWitchForward);
constexpr int kBack = int(WorkerState::eWitchBack);

class Flying : public WorkersTest {
 protected:
  // The route has to exist before a test sends a worker, since the worker is born on it.
  void SetUp() override { route_ = &AddRoute(SquareRoute()); }
  CollectWorkerBase& Send(int kind, int slot = 0) {
    manager().AddWorker(kind, slot);
    return WorkerOf(slot);
  }
  static bool Working(const CollectWorkerBase& worker) {
    return dynamic_cast<const WorkerStateWorkBase*>(worker.AIMachine()->CurrentState()) != nullptr;
  }
  // Call this only while Working is true. In another state the cast gives null, and the result is
  // dereferenced without a check.
  static const WorkerStateWorkBase& Work(const CollectWorkerBase& worker) {
    return *dynamic_cast<const WorkerStateWorkBase*>(worker.AIMachine()->CurrentState());
  }
  float Until(const CollectWorkerBase& worker, int state) {
    return RunUntil([&] { return StateOf(worker) == state; });
  }
  float UntilWorking(const CollectWorkerBase& worker) {
    return RunUntil([&] { return Working(worker); });
  }
  // Height above the route's plane (the routes lie at y 0).
  static float Height(const CollectWorkerBase& worker) { return worker.Position().y; }
  static bool Trail(const CollectWorkerBase& worker) { return worker.TrailShown(); }

  const CollectLogic::CollectPath* route_ = nullptr;
};

TEST_F(Flying, AFlyerClimbsInItsFirstSecondOutAndFliesAtTheDrawnHeight) {
  CollectWorkerBase& worker = Send(7);
  EXPECT_FALSE(Trail(worker));
  Until(worker, kForward);
  const float aim = worker.mCurAimFlyHeight;
  EXPECT_GE(aim, worker.config->FlyHeight);
  EXPECT_LE(aim, worker.config->FlyMaxHeight);
  // The climb is linear and lasts one second, so half a second in the flyer is at half the drawn
  // height: 1.5 for an aim of 3. The trail stays dark until the climb is over.
  Run(0.5f);
  EXPECT_NEAR(Height(worker), aim / 2, 0.05f);
  EXPECT_FALSE(Trail(worker));
  // Together with the half second above this makes 1.02 seconds, just past the end of the climb,
  // to leave room for the frame steps.
  Run(0.52f);
  EXPECT_NEAR(Height(worker), aim, 1e-4f);
  EXPECT_TRUE(Trail(worker));
  UntilWorking(worker);
  EXPECT_FALSE(Trail(worker));  // the broom's work puts it out
  EXPECT_NEAR(Height(worker), aim, 1e-4f);
  Until(worker, kBack);
  EXPECT_TRUE(Trail(worker));
  EXPECT_NEAR(Height(worker), aim, 1e-4f);
}

TEST_F(Flying, AFlyerComesDownFromTheThirdLastLegHome) {
  CollectWorkerBase& worker = Send(6);
  Until(worker, kBack);
  const float aim = worker.mCurAimFlyHeight;
  // The square route has four back fragments, so the descent starts on leg 1, with one more leg
  // and the closing one to follow.
  const int descentLeg = route_->GetBackFragmentCount() - 3;
  RunUntil([&] { return worker.mCurPathFragmentIndex == descentLeg; });
  EXPECT_FALSE(Trail(worker));
  EXPECT_NEAR(Height(worker), aim, 0.05f);
  Run(1.02f);
  EXPECT_NEAR(Height(worker), 0, 1e-4f);
  Until(worker, kForward);
  EXPECT_NEAR(Height(worker), 0, 0.05f);
  // The new height is drawn by the time the forward state starts, while the flyer is still near
  // the ground.
  EXPECT_NE(worker.mCurAimFlyHeight, aim) << "a new height for the next trip";
}

TEST_F(Flying, ATripOutShorterThanTheClimbWorksLowAndRisesOnTheWayHome) {
  // With a move time of half a second the worker reaches its stop before the one-second climb is
  // over.
  SetRow(13, Row{.move = 0.5f});
  CollectWorkerBase& worker = Send(13);
  UntilWorking(worker);
  const float aim = worker.mCurAimFlyHeight;
  const float low = Height(worker);
  EXPECT_LT(low, aim);
  // This kind keeps a lit trail while it works, so a dark one here shows that the unfinished climb
  // had not lit it yet.
  EXPECT_FALSE(Trail(worker));
  Until(worker, kBack);
  EXPECT_NEAR(Height(worker), low, 0.05f);  // no jump as the way home starts
  EXPECT_TRUE(Trail(worker));
}

TEST_F(Flying, AFlyerNeverShowsItsRunDust) {
  CollectWorkerBase& worker = Send(12);
  manager().ChangeRunEffect(2);
  bool shown = false;
  RunUntil([&] {
    // The result is gathered on each frame up to the delivery, because dust shown for a moment in
    // mid-trip would be gone by the end.
    shown |= worker.CurRunEffect()->active_in_hierarchy();
    return !scene().submitted.empty();
  });
  EXPECT_FALSE(shown);
}

TEST_F(Flying, EachFlyingKindWorksInItsOwnWay) {
  struct Case {
    const char* name;
    int kind;
    int strokes;
    bool trailWhileWorking;
    int effectsShown;  // copies of the special effect shown by the end of one stop
  };
  const Case cases[] = {
      {"pixie sparks", 6, 3, false, 3}, {"witch", 7, 3, false, 0},       {"storm", 12, 3, false, 3},
      {"wizard bolts", 13, 3, true, 3}, {"dragon fire", 20, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager is set up anew for each kind, and the cancel at the end of the loop frees slot 0
    // for the next one.
    manager().Init();
    CollectWorkerBase& worker = Send(c.kind);
    Until(worker, kForward);
    Run(1.1f);  // the climb ends and the trail lights
    UntilWorking(worker);
    // Stays true only if the trail is lit on every working frame; one dark frame clears it for
    // good.
    bool trail = true;
    int strokes = 0;
    RunUntil([&] {
      // The last call sees the back state, where Work has nothing to return, so the work state is
      // read behind this test.
      if (Working(worker)) {
        trail &= Trail(worker);
        // The largest index is kept as the stroke count because the work state is no longer
        // current once the stop is over.
        strokes = std::max(strokes, Work(worker).curIndex);
      }
      return StateOf(worker) == kBack;
    });
    EXPECT_EQ(trail, c.trailWhileWorking);
    EXPECT_EQ(strokes, c.strokes);
    int shown = 0;
    for (const auto& effect : worker.mSpecialWorkEffectList) shown += effect->node().active_self();
    EXPECT_EQ(shown, c.effectsShown);
    manager().CancelWorker(0);
  }
}

TEST_F(Flying, TheWitchPlacesHerChestOnlyAfterSwoopingOut) {
  scene().nextChest = 1;
  CollectWorkerBase& worker = Send(7);
  UntilWorking(worker);
  EXPECT_EQ(ClipOf(worker), "workEnter");
  RunUntil([&] { return ClipOf(worker) == "workExit"; });
  // The exit clip has begun and the chest is still not down; it must be there by the time the way
  // home starts.
  EXPECT_TRUE(scene().placedChests.empty());
  Until(worker, kBack);
  EXPECT_EQ(scene().placedChests, std::vector<int>{1});
}

TEST_F(Flying, OnlyThePixieListensForItsSparks) {
  for (int kind : {6, 12}) {
    SCOPED_TRACE(kind);
    manager().Init();
    CollectWorkerBase& worker = Send(kind);
    UntilWorking(worker);
    int arms = 0;
    bool wasArmed = false;
    RunUntil([&] {
      const bool armed = worker.isCheckSpeWorkArmed();
      // Counts the changes from unarmed to armed, not the armed frames: unarmed, armed, armed,
      // unarmed, armed makes two. The pixie's three strokes therefore give three.
      arms += armed && !wasArmed;
      wasArmed = armed;
      return StateOf(worker) == kBack;
    });
    EXPECT_EQ(arms, kind == 6 ? 3 : 0);
    manager().CancelWorker(0);
  }
}

TEST_F(Flying, TheWizardsSlowSecondClipMakesItsStopHalfAgainAsLong) {
  CollectWorkerBase& worker = Send(13);
  // Only the second wait is returned, so the flight out does not count. The usual 4 seconds of
  // work become 6.
  const float stop = [&] {
    UntilWorking(worker);
    return Until(worker, kBack);
  }();
  EXPECT_NEAR(stop, 1.5f * 4, 0.1f);
}

TEST_F(Flying, TheDragonBreathesFireFromItsRearingUntilItLeaves) {
  scene().nextChest = 2;
  CollectWorkerBase& worker = Send(20);
  UntilWorking(worker);
  // The effect already exists in the list while hidden, so it can be taken here and watched as the
  // clip changes.
  const engine::Node& fire = worker.mSpecialWorkEffectList.at(0)->node();
  EXPECT_EQ(ClipOf(worker), "work");
  EXPECT_FALSE(fire.active_self());
  EXPECT_EQ(scene().chestDraws, 0);
  RunUntil([&] { return ClipOf(worker) == "work1"; });
  EXPECT_TRUE(fire.active_self());
  EXPECT_EQ(scene().chestDraws, 1);
  // One stroke of a one-second clip stretched over 4 seconds plays at a quarter of normal speed.
  EXPECT_NEAR(Work(worker).speedRate, 1.0f / 4, 1e-4f);  // one stroke over the whole work time
  Until(worker, kBack);
  EXPECT_EQ(scene().placedChests, std::vector<int>{2});
}

TEST_F(Flying, AFlyerFromThePoolKeepsItsTrailUntilItsWorkOrItsDescent) {
  CollectWorkerBase& worker = Send(7);
  Until(worker, kBack);
  ASSERT_TRUE(Trail(worker));
  // Cancelled with its trail lit. The same reference is used after the next AddWorker, which
  // relies on the pool handing back this very worker.
  manager().CancelWorker(0);
  manager().AddWorker(7, 0);
  EXPECT_EQ(StateOf(worker), kReady);
  Until(worker, kForward);
  // In mid-climb a newly made flyer has a dark trail, so a lit one here is the one left over from
  // the cancelled trip.
  Run(0.5f);
  EXPECT_TRUE(Trail(worker));  // neither the birth nor the climb puts it out
  UntilWorking(worker);
  EXPECT_FALSE(Trail(worker));
}

}  // namespace
}  // namespace workers_test
