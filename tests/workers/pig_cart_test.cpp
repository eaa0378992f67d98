// The pig-cart kind: a miner and its pig on two machines that wait for each other at the mine and
// at the last back node, and that keep going whatever happens to them in between.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_pig_cart.h"
#include "workers/fsm/pig_cart_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerPigCart;
using CollectLogic::Fsm::WorkerState;
using CollectLogic::Fsm::WorkerStateBase;
using CollectLogic::Fsm::WorkerStatePigCartBack;
using CollectLogic::Fsm::WorkerStatePigToolBack;
using GameProject::GameDef::MergeItemType;

// Sends a pig-cart pair round a route and reads the state ids of its two machines as simulated
// time passes. Send builds the pair, Until steps it to an awaited moment, Miner and Pig tell where
// each half stands, and the scene's submitted list shows the payments. The first test follows two
// trips in order, the second crosses three interruptions with nine moments of a trip, and the
// third leaves out the pig's own points.
constexpr int kMinerReady = int(WorkerState::ePigCartHumanReady);
constexpr int kMinerForward = int(WorkerState::ePigCartHumanForward);
constexpr int kMinerMake = int(WorkerState::ePigCartHumanMake);
constexpr int kMinerBack = int(WorkerState::ePigCartHumanBack);
constexpr int kPigReady = int(WorkerState::ePigCartToolReady);
constexpr int kPigForward = int(WorkerState::ePigCartToolForward);
constexpr int kPigBack = int(WorkerState::ePigCartToolBack);
constexpr float kNear = 0.02f;

constexpr const char* kPig = R"({
  "name": "pig",
  "components": [{"type": "Animator", "controller": "workerctl"}, {"type": "HandCartAttachStone"}]
})";

// Adds the pig's birth and pause points to the square route, both moved by offset along x: with 0
// the pig is born at x -3 and parks at x 2, with 30 at x 27 and x 32.
RouteShape PigRoute(float offset = 0) {
  RouteShape shape = SquareRoute(offset);
  shape.pigBornPoint = Vec3(offset - 3, 0, -3);
  shape.pigPausePoint = Vec3(offset + 2, 0, 12);
  return shape;
}

// Protected members would not do for those lambdas: a test body belongs to a class derived from
// this one, and C++ lets it reach protected members only through its own type, not through
// PigCart&.
class PigCart : public LoneWorkerTest<CollectWorkerPigCart> {
 public:  // the table of moments reaches in through a reference
  CollectWorkerPigCart& Send(const CollectLogic::CollectPath& route) {
    engine::Node* pig = world().Instantiate(AddTemplate(kPig), nullptr, "pig");
    return LoneWorkerTest::Send(CollectLogic::NewPigCartWorker(pig, MergeItemType::LV_4), route);
  }
  int Miner() const { return StateOf(*worker_); }
  // Gives 0 when the pig's machine is in no state of the worker family, so a poll may ask at any
  // moment.
  int Pig() const {
    const auto* state = dynamic_cast<const WorkerStateBase*>(worker_->PigMachine()->CurrentState());
    return state ? static_cast<int>(state->Id()) : 0;
  }
  // Null when the machine is in some other state; a caller that reads a field at once must already
  // know the state.
  template <class State>
  State* Current(CollectLogic::Fsm::WorkerMachine* machine) const {
    return dynamic_cast<State*>(machine->CurrentState());
  }
  // Tests before it steps, so a condition that already holds costs no time, and tests once more at
  // the end for one met by the last step. The limit is simulated time.
  bool Until(const std::function<bool()>& done, float limit = 120) {
    for (float t = 0; t < limit; t += kStep) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

TEST_F(PigCart, ThePigFollowsWaitsBesideTheMineAndTheLoadIsPaidAsItSetsOffHome) {
  const auto& route = AddRoute(PigRoute());
  CollectWorkerPigCart& worker = Send(route);
  EXPECT_EQ(Miner(), kMinerReady);
  EXPECT_EQ(Pig(), kPigReady);
  EXPECT_NEAR(worker.PigPosition().x, -3, kNear);
  EXPECT_TRUE(worker.mPig()->active_self());

  ASSERT_TRUE(Until([&] { return Miner() == kMinerForward; }));
  EXPECT_EQ(Pig(), kPigForward);
  EXPECT_EQ(worker.mCurPigPathFragmentIndex, -1);  // first from its birth point
  EXPECT_NEAR(worker.GetPigAddSpeed(), 1.15f, 1e-6f);

  // The miner stands at the mine until the pig is parked at its pause point.
  ASSERT_TRUE(Until([&] { return worker.mCurPathFragmentIndex == 1; }));
  EXPECT_EQ(ClipOf(worker), "idle_1");
  // Waits for any state but forward, so the checks below read the pig's place on the very step the
  // miner stops waiting.
  ASSERT_TRUE(Until([&] { return Miner() != kMinerForward; }));
  EXPECT_EQ(Miner(), kMinerMake);
  EXPECT_NEAR(worker.PigPosition().x, 2, kNear);
  EXPECT_NEAR(worker.PigPosition().z, 12, kNear);

  ASSERT_TRUE(Until([&] { return Miner() == kMinerBack; }));
  ASSERT_TRUE(Until([&] { return Pig() == kPigBack; }));
  // Both are on the way home and nothing is paid yet: leaving the mine alone earns no gold.
  EXPECT_TRUE(scene().submitted.empty());

  // The miner waits at the last back node; the pig's closing leg pays and lets it go.
  ASSERT_TRUE(
      Until([&] { return Current<WorkerStatePigCartBack>(worker.AIMachine())->isRelaxing; }));
  EXPECT_TRUE(scene().submitted.empty());
  ASSERT_TRUE(Until([&] { return !scene().submitted.empty(); }));
  EXPECT_EQ(scene().submitted, std::vector<double>{100});
  // Read on the same step as the payment: the miner is still in its back state but no longer
  // waits.
  EXPECT_FALSE(Current<WorkerStatePigCartBack>(worker.AIMachine())->isRelaxing);

  ASSERT_TRUE(Until([&] { return Miner() == kMinerForward; }));
  ASSERT_TRUE(Until([&] { return Pig() == kPigForward; }));
  EXPECT_EQ(worker.mCurPigPathFragmentIndex, 0);  // from the first point this time
  ASSERT_TRUE(Until([&] { return scene().submitted.size() == 2; }));
}

TEST_F(PigCart, ARecallARebirthOrAChangeOfRouteAtAnyMomentLeavesThePairGoing) {
  struct Moment {
    const char* name;
    std::function<bool(PigCart&)> reached;
  };
  const auto minerBack = [](PigCart& t) {
    return t.Current<WorkerStatePigCartBack>(t.worker_->AIMachine());
  };
  const auto pigBack = [](PigCart& t) {
    return t.Current<WorkerStatePigToolBack>(t.worker_->PigMachine());
  };
  const Moment moments[] = {
      {"just born", [](PigCart& t) { return t.Miner() == kMinerReady; }},
      {"walking out",
       [](PigCart& t) {
         // Fragment index 0 is the walk and 1 the stand at the mine, both within the same forward
         // state.
         return t.Miner() == kMinerForward && t.worker_->mCurPathFragmentIndex == 0;
       }},
      {"the miner waits at the mine",
       [](PigCart& t) {
         return t.Miner() == kMinerForward && t.worker_->mCurPathFragmentIndex == 1;
       }},
      {"working", [](PigCart& t) { return t.Miner() == kMinerMake; }},
      {"the miner leaves the mine",
       [](PigCart& t) { return t.Miner() == kMinerBack && t.Pig() == kPigForward; }},
      {"both on the way home",
       [=](PigCart& t) {
         return pigBack(t) && !pigBack(t)->isRelaxing && !minerBack(t)->isRelaxing;
       }},
      {"the miner waits at the last node",
       [=](PigCart& t) { return minerBack(t) && minerBack(t)->isRelaxing; }},
      {"the pig waits at the last node",
       [=](PigCart& t) { return pigBack(t) && pigBack(t)->isRelaxing; }},
      {"the miner out again, the pig still home",
       [](PigCart& t) { return t.Miner() == kMinerForward && t.Pig() == kPigBack; }},
  };
  struct Action {
    const char* name;
    std::function<void(PigCart&, const CollectLogic::CollectPath&)> act;
  };
  const Action actions[] = {
      {"recall and rebirth",
       [](PigCart& t, const CollectLogic::CollectPath&) {
         t.worker_->Cancel();
         // Lets the recall run for 30 steps before Born; the plain rebirth below calls Born on a
         // pair that was never recalled.
         for (int i = 0; i < 30; ++i) t.Step();
         t.worker_->Born();
       }},
      {"rebirth", [](PigCart& t, const CollectLogic::CollectPath&) { t.worker_->Born(); }},
      {"route change",
       [](PigCart& t, const CollectLogic::CollectPath& other) { t.worker_->ChangePath(&other); }},
  };
  for (const Action& action : actions) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(std::string(action.name) + " when " + moment.name);
      scene().routes.clear();
      scene().submitted.clear();
      const auto& route = AddRoute(PigRoute());
      const auto& other = AddRoute(PigRoute(30));
      scene().pathOrder = {1, 1, 1, 1};
      Send(route);
      ASSERT_TRUE(Until([&] { return moment.reached(*this); })) << "moment never reached";
      // This can already be above zero, as when the miner is out again, so the check below asks
      // for two payments more than it. The first may still belong to the interrupted trip; the
      // second needs another one.
      const std::size_t paid = scene().submitted.size();
      action.act(*this, other);
      EXPECT_TRUE(Until([&] { return scene().submitted.size() >= paid + 2; }))
          << "miner " << Miner() << ", pig " << Pig();
      // Both going forward on one step shows that the two machines are together again, not just
      // that gold still comes in.
      EXPECT_TRUE(Until([&] { return Miner() == kMinerForward && Pig() == kPigForward; }));
    }
  }
}

TEST_F(PigCart, ARouteWithoutPigPointsBearsThePigAtTheFirstPointAndParksItAtTheMine) {
  const auto& route = AddRoute(SquareRoute());
  CollectWorkerPigCart& worker = Send(route);
  EXPECT_EQ(worker.PigPosition(), route.FirstPoint());
  ASSERT_TRUE(Until([&] { return Miner() == kMinerMake; }));
  // Here z 10 is the mine itself; the pause point of PigRoute would have put the pig at 12.
  EXPECT_NEAR(worker.PigPosition().z, 10, kNear);
  ASSERT_TRUE(Until([&] { return scene().submitted.size() == 2; }));
}

}  // namespace
}  // namespace workers_test
