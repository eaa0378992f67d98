// The hand-cart kind: the cart parked beside the mine, the work, the cart taken up again, the
// miner out of sight at the end of the way home, and the cart's tilt on a slope.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "workers/collect_worker_hand_cart.h"
#include "workers/fsm/hand_cart_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerHandCart;
using CollectLogic::PathFragmentType;
using CollectLogic::Fsm::WorkerState;
using GameProject::GameDef::MergeItemType;

constexpr int kReady = int(WorkerState::eHandCartWorkerReady);
constexpr int kForward = int(WorkerState::eHandCartWorkerFoward);
constexpr int kOffGo = int(WorkerState::eHandCartWorkerOff);
constexpr int kOffBack = int(WorkerState::eHandCartWorkerOffBack);
constexpr int kMake = int(WorkerState::eHandCartWorkerMake);
constexpr int kOn = int(WorkerState::eHandCartWorkerOn);
constexpr int kBack = int(WorkerState::eHandCartWorkerBack);
constexpr float kNear = 0.02f;

constexpr const char* kCartModel = R"({
  "name": "cartworker",
  "components": [{"type": "WorkerConfig"}, {"type": "Animator", "controller": "workerctl"}],
  "children": [{"name": "car", "components": [
    {"type": "Animator", "controller": "workerctl"}, {"type": "HandCartAttachStone"}]}]
})";

class HandCart : public LoneWorkerTest<CollectWorkerHandCart> {
 protected:
  CollectWorkerHandCart& Send(const CollectLogic::CollectPath& route) {
    UseModel(3, kCartModel);
    return LoneWorkerTest::Send(CollectLogic::NewHandCartWorker(MergeItemType::LV_3), route);
  }
  // Frames until the worker enters `state`; the seconds it took.
  float UntilState(int state, float limit = 60) {
    float t = 0;
    while (StateOf(*worker_) != state && t < limit) {
      Step();
      t += kStep;
    }
    EXPECT_EQ(StateOf(*worker_), state);
    return t;
  }
  engine::Node* CartParent() const { return worker_->mHandCartObj->parent(); }
};

void ExpectAt(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

TEST_F(HandCart, ParksTheCartWorksTakesItUpAndHandsInTheLoadOnceATrip) {
  const auto& first = AddRoute(SquareRoute());
  const auto& second = AddRoute(SquareRoute(20));
  scene().pathOrder = {2};
  CollectWorkerHandCart& worker = Send(first);
  EXPECT_EQ(StateOf(worker), kReady);
  UntilState(kForward);

  // Two forward fragments: the only leg out ends where the cart is parked from.
  EXPECT_NEAR(UntilState(kOffGo), 10.0f / 20 * 10, 0.05f);
  ExpectAt(worker.Position(), {0, 0, 10});
  EXPECT_EQ(CartParent(), worker.mModelObject());

  UntilState(kOffBack);
  ExpectAt(worker.Position(), first.HandCartGoFragment.mEndNode);
  EXPECT_EQ(CartParent(), scene().mTempRoot.get());
  UntilState(kMake);
  ExpectAt(worker.Position(), {0, 0, 10});
  UntilState(kOn);
  EXPECT_EQ(CartParent(), scene().mTempRoot.get());
  UntilState(kBack);
  ExpectAt(worker.Position(), first.HandCartGoFragment.mEndNode);
  EXPECT_EQ(CartParent(), worker.mModelObject());
  EXPECT_EQ(worker.mHandCartObj->local_position(), Vec3(0));

  // Out of sight from early on the last-but-one back leg until the load is in.
  bool hidden = false;
  while (scene().submitted.empty()) {
    Step();
    hidden = hidden || !worker.mModelObject()->active_self();
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(worker.mModelObject()->active_self());
  EXPECT_EQ(scene().submitted, std::vector<double>{100});
  // The route drawn there is another: home along its closing fragment.
  EXPECT_EQ(worker.OnPath(), &second);
  EXPECT_EQ(worker.mCurPathFragmentIndex, second.GetBackFragmentCount() - 1);

  UntilState(kForward);
  ExpectAt(worker.Position(), second.FirstPoint());
  EXPECT_EQ(scene().submitted.size(), 1u);
}

TEST_F(HandCart, ARecallWhileTheCartIsParkedTakesTheCartAlong) {
  const auto& route = AddRoute(SquareRoute());
  CollectWorkerHandCart& worker = Send(route);
  UntilState(kMake);
  ASSERT_EQ(CartParent(), scene().mTempRoot.get());
  worker.Cancel();
  EXPECT_EQ(CartParent(), worker.mModelObject());
  EXPECT_FALSE(worker.IsWork());

  worker.Born();
  UntilState(kForward);
  UntilState(kOffGo);
  EXPECT_EQ(CartParent(), worker.mModelObject());
}

TEST_F(HandCart, TheCartLeansIntoADownhillFragmentAndLevelsOutHalfWayDown) {
  RouteShape shape = SquareRoute();
  shape.forward = {{0, 0, 0}, {0, 0, 10}, {0, -5, 20}, {0, -5, 30}, {10, -5, 30}};
  shape.forwardSlopes = {
      {.node = 1, .type = PathFragmentType::MoveDown, .preRate = 0.5f, .resumeRate = 0.5f}};
  const auto& route = AddRoute(shape);
  const float slope = route.GetFragment(1).mAngle;
  EXPECT_NEAR(slope, std::atan2(5.0f, 10.0f) * engine::kRadToDeg, 1e-3f);

  CollectWorkerHandCart& worker = Send(route);
  UntilState(kForward);
  const auto pitch = [&] {
    float x = worker.mHandCartObj->local_euler_angles().x;
    return x > 180 ? x - 360 : x;
  };
  while (worker.mCurPathFragmentIndex == 0) {
    Step();
    if (worker.mCurPathFragmentIndex == 0 && worker.Position().z < 5) {
      EXPECT_NEAR(pitch(), 0, 1e-3f);  // level until half-way along the level leg
    }
  }
  EXPECT_NEAR(pitch(), slope, 0.5f);  // tilted by the end of the level leg
  while (worker.mCurPathFragmentIndex == 1) Step();
  EXPECT_NEAR(pitch(), 0, 0.5f);  // level again by the foot of the slope
}

}  // namespace
}  // namespace workers_test
