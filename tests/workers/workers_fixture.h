#pragma once
// A small mining scene for the workers: routes built in code, one model template that carries
// every part any kind looks for, stand-in effects, and a scene that records what the workers ask
// of it. Each test gets a fresh world and run; any error it does not take fails it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/world.h"
#include "mining/collect_scene_base.h"
#include "support/log_guard.h"
#include "workers/collect_path.h"

namespace CollectLogic {
class CollectWorkerBase;
class WorkerManager;
}  // namespace CollectLogic

namespace workers_test {

using engine::Vec3;

// One route as marker positions: forward nodes, the hand-cart point and the back nodes, with
// the pig's points where it has them. A slope marks the fragment that begins at that forward
// node (index into `forward`) with its kind and rates.
struct RouteShape {
  std::vector<Vec3> forward;
  Vec3 handcartPoint{0};
  std::vector<Vec3> back;
  std::optional<Vec3> pigBornPoint;
  std::optional<Vec3> pigPausePoint;
  struct Slope {
    int node;
    CollectLogic::PathFragmentType type;
    float preRate;
    float resumeRate;
  };
  std::vector<Slope> forwardSlopes;
};

// Out along z and across, back down the far side: forward 0..2 (Distance 20), hand-cart point,
// back nodes 0..2 (BackDistance 12); four back fragments with the closing one.
RouteShape SquareRoute(float offset = 0);

// The scene the workers talk to, recording each call.
class FakeScene : public CollectLogic::CollectSceneBase {
 public:
  CollectLogic::CollectPath* RandomPath() override;
  int RandomMakeChestBox() override {
    ++chestDraws;
    return nextChest;
  }
  void CreateNormalChestBox(int type) override { placedChests.push_back(type); }
  void SubmitCoin(double coins) override { submitted.push_back(coins); }
  bool CheckIsCouldPlayRushSound() override { return false; }

  // Routes handed out in turn, starting with the first; route ids are 1-based.
  std::vector<std::unique_ptr<CollectLogic::CollectPath>> routes;
  std::deque<int> pathOrder;  // route ids to hand out next; the first route when empty
  int nextChest = 0;
  int chestDraws = 0;
  std::vector<int> placedChests;
  std::vector<double> submitted;
};

// A table row for kind 1..20: easy numbers unless a test changes them.
struct Row {
  float move = 10;
  float production = 4;
  double basePro = 100;
  float workRate = 0.5f;
};

class WorkersTest : public ::testing::Test {
 protected:
  WorkersTest();
  ~WorkersTest() override;

  engine::World& world() { return *world_; }
  FakeScene& scene() { return *scene_; }
  CollectLogic::WorkerManager& manager();

  // Replaces the table row of a kind (before its worker is made).
  void SetRow(int kind, Row row);
  // Builds the route node tree under the scene's "path" node and the route from it.
  CollectLogic::CollectPath& AddRoute(const RouteShape& shape);
  engine::Node& BuildRouteNode(const RouteShape& shape, const std::string& name);
  // Sets a clip's length (before any worker is made).
  void SetClipLength(const std::string& state, float seconds);
  // A template parsed from JSON, kept for the test; its animators may use "workerctl".
  const engine::NodeData& AddTemplate(const char* json);
  // Kind `kind` is made from this template from now on.
  void UseModel(int kind, const char* json);

  // Frames as the game runs them: the manager on worker time, then the world's step.
  void Frame(float dt = kStep);
  void Run(float seconds, float dt = kStep);
  // Frames until `done` holds, at most `limit` seconds; the seconds it took.
  float RunUntil(const std::function<bool()>& done, float limit = 120, float dt = kStep);

  // The state now current, by its id.
  static int StateOf(const CollectLogic::CollectWorkerBase& worker);
  // The worker of a started slot.
  CollectLogic::CollectWorkerBase& WorkerOf(int slot);
  std::string ClipOf(const CollectLogic::CollectWorkerBase& worker) const;

  static constexpr float kStep = 1.0f / 100;

  testing_support::LogGuard log_;

 private:
  void BuildContent();
  std::unique_ptr<engine::World> world_;
  FakeScene* scene_ = nullptr;
  engine::Node* pathRoot_ = nullptr;
  std::deque<engine::ClipData> clips_;
  std::deque<engine::ControllerData> controllers_;
  std::deque<engine::NodeData> templates_;
};

// One worker that the test makes and steps by itself, outside the manager: the worker's update
// on the fixed step, then the world's.
template <class Worker>
class LoneWorkerTest : public WorkersTest {
 public:  // tables of moments reach in through a reference
  // Puts `worker` on `route` in the fake scene and starts its birth.
  Worker& Send(std::unique_ptr<Worker> worker, const CollectLogic::CollectPath& route) {
    worker_ = std::move(worker);
    worker_->SetPath(&route);
    worker_->SetScene(&scene());
    worker_->Born();
    return *worker_;
  }
  void Step() {
    worker_->Update(kStep);
    world().Step(kStep);
  }

  std::unique_ptr<Worker> worker_;
};

}  // namespace workers_test
