// The walking kinds that work in their own way: fire (17), the jester's flourish (19), poison
// (5) and the bomb (14).
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/node.h"
#include "workers/collect_worker_base.h"
#include "workers/collect_worker_families.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerBase;
using CollectLogic::Fsm::WorkerState;
using CollectLogic::Fsm::WorkerStateWorkBase;

// Sends workers of four special kinds through the manager onto one square route and watches what
// each does at its work stop. A test first steps to the work state, then gives RunUntil a
// condition that also looks at the scene, so that something wrong for a single frame is still
// noticed. The loops over kinds or frame lengths call Init first and clear what was gathered in
// the round before.
constexpr int kForward = int(WorkerState::eWorkerFoward);
constexpr int kBack = int(WorkerState::eWorkerBack);

class SpecialWork : public WorkersTest {
 protected:
  void SetUp() override { AddRoute(SquareRoute()); }
  CollectWorkerBase& Send(int kind, int slot = 0) {
    manager().AddWorker(kind, slot);
    return WorkerOf(slot);
  }
  // Accepts any state derived from the work base, so one check fits kinds with work states of
  // their own.
  static bool Working(const CollectWorkerBase& worker) {
    return dynamic_cast<const WorkerStateWorkBase*>(worker.AIMachine()->CurrentState()) != nullptr;
  }
  // Needs a worker that is in a work state, since the cast gives null in any other; the tests call
  // UntilWorking first.
  const WorkerStateWorkBase& Work(const CollectWorkerBase& worker) {
    return *dynamic_cast<const WorkerStateWorkBase*>(worker.AIMachine()->CurrentState());
  }
  float UntilWorking(const CollectWorkerBase& worker) {
    return RunUntil([&] { return Working(worker); });
  }
  float UntilState(const CollectWorkerBase& worker, int state) {
    return RunUntil([&] { return StateOf(worker) == state; });
  }
  static bool Shown(const CollectWorkerBase& worker, int copy) {
    return worker.mSpecialWorkEffectList.at(copy)->node().active_self();
  }
};

TEST_F(SpecialWork, TheChestOfTheseKindsIsPlacedAsTheyLeave) {
  for (int kind : {5, 17, 19}) {
    SCOPED_TRACE(kind);
    manager().Init();
    scene().placedChests.clear();
    scene().nextChest = 1;
    CollectWorkerBase& worker = Send(kind);
    UntilWorking(worker);
    bool placedWhileWorking = false;
    RunUntil([&] {
      // The flag latches: one working step with a chest on the ground sets it for good. It is
      // updated before the state is compared, so the last step is looked at too.
      placedWhileWorking |= Working(worker) && !scene().placedChests.empty();
      return StateOf(worker) == kBack;
    });
    EXPECT_FALSE(placedWhileWorking);
    EXPECT_EQ(scene().placedChests, std::vector<int>{1});
    manager().CancelWorker(0);
  }
}

TEST_F(SpecialWork, TheFireBurnsThroughTheWholeStopAndIsOutBeforeTheWayHome) {
  CollectWorkerBase& worker = Send(17);
  UntilWorking(worker);
  const auto& fire = *worker.mSpecialWorkEffectList.at(0);
  EXPECT_EQ(Work(worker).theoryPlayCountInt, 3);
  bool outWhileWorking = false;
  RunUntil([&] {
    // Only steps in the work state count, so the fire may go out on the very step that turns the
    // worker home.
    outWhileWorking |= Working(worker) && !fire.node().active_self();
    return StateOf(worker) == kBack;
  });
  EXPECT_FALSE(outWhileWorking);
}

TEST_F(SpecialWork, TheJesterDrawsItsChestOnlyAfterItsFlourish) {
  scene().nextChest = 2;
  CollectWorkerBase& worker = Send(19);
  UntilWorking(worker);
  EXPECT_EQ(ClipOf(worker), "work");
  EXPECT_EQ(scene().chestDraws, 0);
  // Half of the 0.4 s flourish, so the recall comes before the draw.
  Run(0.2f);
  manager().CancelWorker(0);  // called back during the flourish
  EXPECT_EQ(scene().chestDraws, 0);

  scene().mWorkerTimeSpeedRate = 2;
  manager().AddWorker(19, 0);
  UntilWorking(worker);
  EXPECT_NEAR(RunUntil([&] { return scene().chestDraws > 0; }), 0.2f, 0.02f);  // 0.4 s at 2x
  EXPECT_EQ(ClipOf(worker), "work1");
}

TEST_F(SpecialWork, ThePoisonKindAlwaysPlaysThreeStrokesOnePuffEach) {
  SetRow(5, Row{.production = 0.3f});  // shorter than one pair of clips
  CollectWorkerBase& worker = Send(5);
  UntilWorking(worker);
  EXPECT_EQ(Work(worker).theoryPlayCountInt, 3);
  EXPECT_NEAR(Work(worker).speedRate, 10, 1e-4f);  // 3 x 1 s of clips in 0.3 s
  EXPECT_NEAR(UntilState(worker, kBack), 0.3f, 0.07f);
  for (int copy = 0; copy < 3; ++copy) EXPECT_TRUE(Shown(worker, copy));
  // The copies are used in the order 0, 1, 2 and the index is back at 0; two puffs would leave it
  // at 2, four at 1.
  EXPECT_EQ(worker.mCurSpeEffectIndex, 0);  // three puffs, round the three copies
}

class Boomer : public SpecialWork {
 protected:
  // Explosions so far: each is a root of its own until it removes itself.
  int Explosions() {
    // Sees only the explosions that stand in the world now, so it must be called on each step: one
    // that came and went between two calls is missed.
    for (engine::Node* root : world().roots()) {
      // A later node can take over a freed slot, so the generation is part of the key: slot 3
      // gives 12289 for generation 1 and 12290 for generation 2.
      if (root->name() == "boom") seen_.insert(root->id().slot * 4096ull + root->id().generation);
    }
    return static_cast<int>(seen_.size());
  }
  static const engine::Node& Bomb(const CollectWorkerBase& worker) {
    return *dynamic_cast<const CollectLogic::CollectWorkerBoomer&>(worker).mBoomModel;
  }
  std::set<unsigned long long> seen_;
};

TEST_F(Boomer, EveryStrokeBlowsUpOneBombNearTheEndOfItsFirstClip) {
  for (float dt : {kStep, 0.25f}) {  // a long frame explodes and counts in the same update
    SCOPED_TRACE(dt);
    manager().Init();
    seen_.clear();
    SetRow(14, Row{.production = 6});  // six strokes
    CollectWorkerBase& worker = Send(14);
    UntilWorking(worker);
    EXPECT_TRUE(Bomb(worker).active_self());
    int explosions = 0;
    RunUntil(
        [&] {
          // Looks only at steps that bring a new explosion. At the third one curIndex is 2 with
          // short frames and 3 with frames of 0.25 s.
          if (const int now = Explosions(); now > explosions) {
            explosions = now;
            EXPECT_FALSE(Bomb(worker).active_self());
            // Short frames see the bomb go off before the stroke ends; a long frame does both.
            EXPECT_EQ(Work(worker).curIndex, dt > kStep ? explosions : explosions - 1);
          }
          return StateOf(worker) == int(WorkerState::eBoomerBack);
        },
        120, dt);
    EXPECT_EQ(explosions, 6);
    manager().CancelWorker(0);
  }
}

TEST_F(Boomer, ABomberBackFromThePoolWalksOutEmptyHandedAndArmsAtTheMine) {
  scene().nextChest = 3;
  CollectWorkerBase& worker = Send(14);
  UntilWorking(worker);
  RunUntil([&] { return Explosions() > 0; });
  EXPECT_TRUE(scene().placedChests.empty());
  RunUntil([&] { return !scene().placedChests.empty(); });
  EXPECT_EQ(Work(worker).curLevel, 2);  // placed at the second ore level, as on the ground
  // The next start of this kind takes the same worker from the pool, so the reference still names
  // it, and the bomb it held when called back must be hidden again on the way out.
  manager().CancelWorker(0);
  manager().AddWorker(14, 0);
  RunUntil([&] { return StateOf(worker) == int(WorkerState::eBoomerForward); });
  EXPECT_FALSE(Bomb(worker).active_self());
  UntilWorking(worker);
  EXPECT_TRUE(Bomb(worker).active_self());
}

}  // namespace
}  // namespace workers_test
