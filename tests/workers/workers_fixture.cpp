/*
 * Builds a complete small game around the workers: a world with its types, default table rows,
 * templates, clips and a fake scene, all put into the same singletons that the game code reads.
 * The constructor does this in order, and the destructor resets the run before the world goes.
 * Tests then add routes and change rows, clips or models before they make a worker. Frame drives
 * the manager and then the world, and Run and RunUntil repeat it. The templates, clips and
 * controllers live in deques because other objects keep their addresses.
 */
#include "workers/workers_fixture.h"

#include <nlohmann/json.hpp>

#include "app/component_list.h"
#include "engine/graphics/camera.h"
#include "engine/motion/animator.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "framework/run_scope.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"
#include "workers/collect_worker_base.h"
#include "workers/effect_unit.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_manager.h"

namespace workers_test {

using namespace CollectLogic;
using GameFrameWork::Single;

namespace {

// The controller name must match the one BuildContent registers. The empty children are there to
// be found by name.
constexpr const char* kModel = R"({
  "name": "worker",
  "components": [
    {"type": "WorkerConfig", "FlyHeight": 2, "FlyMaxHeight": 3},
    {"type": "Animator", "controller": "workerctl"},
    {"type": "HandCartAttachStone"}
  ],
  "children": [
    {"name": "duye", "components": [{"type": "EffectUnit"}]},
    {"name": "attackEffect", "components": [{"type": "EffectUnit"}]},
    {"name": "sandian", "components": [{"type": "EffectUnit"}]},
    {"name": "fly_trail", "children": [{"name": "glow"}]},
    {"name": "Bip001", "position": [0, 1, 0], "children": [{"name": "Bip001 Prop1", "position": [0.2, 0, 0]}]},
    {"name": "boom"}
  ]
})";

// The dust does not play on awake, so it loops only once a worker starts it. BuildContent parses
// this text twice, for the normal and the boosted effect.
constexpr const char* kRunEffect = R"({
  "name": "run",
  "children": [{"name": "yan", "components": [{"type": "ParticleSystem", "play_on_awake": false}]}]
})";

constexpr const char* kCancelEffect = R"({
  "name": "cancel",
  "components": [{"type": "EffectUnit", "isAutoRemove": true, "RemoveTime": 1}],
  "children": [{"name": "parts", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]
})";

// Used for both the work effect and the boom effect, so either one appears in the scene under the
// name "boom".
constexpr const char* kSelfRemoving = R"({
  "name": "boom", "components": [{"type": "EffectUnit", "isAutoRemove": true, "RemoveTime": 0.5}]
})";

constexpr const char* kEffect = R"({"name": "effect", "components": [{"type": "EffectUnit"}]})";
constexpr const char* kCoinIcon = R"({"name": "coinicon", "components": [{"type": "BillBoard"}]})";

// Clip lengths of the stand-in model, in seconds.
struct ClipSpec {
  // Also names the clip's asset, with "w." in front: "born" is registered as "w.born".
  const char* state;
  float length;
  bool loop;
};
// Positions matter: BuildContent pushes the clips in this order, and SetClipLength uses the same
// index for both lists.
constexpr ClipSpec kClips[] = {
    {"born", 0.5f, false},     {"move", 0.5f, true},     {"work1", 0.5f, true},
    {"work2", 0.5f, true},     {"work", 0.4f, false},    {"workEnter", 0.3f, false},
    {"workExit", 0.3f, false}, {"roleMove", 0.5f, true}, {"carDown", 0.3f, false},
    {"carUp", 0.3f, false},    {"idle_1", 0.5f, true},   {"idle", 0.5f, true},
};

}  // namespace

// The offset moves the whole route along x and leaves its lengths alone. The forward legs are 10 +
// 10 = 20; from the hand-cart point at z 8, the back nodes add 4 + 4 + 4 = 12.
RouteShape SquareRoute(float offset) {
  RouteShape shape;
  shape.forward = {{offset, 0, 0}, {offset, 0, 10}, {offset + 10, 0, 10}};
  shape.handcartPoint = {offset + 10, 0, 8};
  shape.back = {{offset + 10, 0, 4}, {offset + 10, 0, 0}, {offset + 6, 0, 0}};
  return shape;
}

// Nothing is drawn at random, so tests can foretell the route. With pathOrder {2} the first call
// gives the second route and later calls the first. An id without a route throws from at().
CollectPath* FakeScene::RandomPath() {
  if (routes.empty()) return nullptr;
  int id = 1;
  if (!pathOrder.empty()) {
    id = pathOrder.front();
    pathOrder.pop_front();
  }
  return routes.at(static_cast<std::size_t>(id - 1)).get();
}

WorkersTest::WorkersTest() : world_(std::make_unique<engine::World>()) {
  engine::RegisterEngineTypes(world_->types());
  RegisterGameTypes(world_->types());
  // Set once both sets of types are registered and before any content is built.
  world_->set_strict(true);

  SceneConfig::ResetForNewRun();
  // These bonuses are shared by the whole process, so they are set to zero for every test,
  // whatever ran before it.
  SceneConfig::SetSubBuff_Bonus_1_ForMoveSpeed(0);
  SceneConfig::SetSubBuff_Bonus_1_ForWorkTime(0);
  SceneConfig::SetSubBuff_Bonus_1_ForTransports(0);
  SceneConfig::SetSubBuff_Bonus_6_ForOutPutValue(0);
  SceneConfig::SetSubBuff_Bonus_8_ForTreasure(0);

  auto& table = Single<CollectGlobalData>::m_Instance();
  for (int kind = 1; kind <= 20; ++kind) SetRow(kind, Row{});

  auto fake = std::make_unique<FakeScene>();
  // The plain pointer is taken before ownership moves to the logic manager below. It is good only
  // for as long as the manager keeps this scene.
  scene_ = fake.get();
  scene_->mWorkerRoot = &world_->NewNode("worker");
  scene_->mTempRoot = &world_->NewNode("temp");
  engine::Node& camera = world_->NewNode("3DCamera");
  camera.AddComponent<engine::Camera>();
  camera.set_euler_angles({30, 45, 0});
  scene_->mCamera = &camera;
  pathRoot_ = &world_->NewNode("path");
  Single<MergeLogicManager>::m_Instance().mScene = std::move(fake);
  (void)table;

  // The cache must be filled before a worker is made, and the scene has its roots and camera by
  // the time the manager receives it.
  BuildContent();
  manager().Init();
  manager().SetScene(scene_);
}

WorkersTest::~WorkersTest() {
  GameFrameWork::ResetForNewRun();
  SceneConfig::ResetForNewRun();
  // The world goes last: the scene and the model cache point at its nodes, so the run is reset
  // while those nodes still exist.
  world_.reset();
}

WorkerManager& WorkersTest::manager() { return Single<WorkerManager>::m_Instance(); }

// Writes the whole row, so a second call for the same kind replaces the first and fields left out
// of the Row return to their defaults.
void WorkersTest::SetRow(int kind, Row row) {
  WorkerInfoPacket info;
  info.mId = kind;
  info.mLevel = kind;
  info.mMoveTime = row.move;
  info.mProductTime = row.production;
  info.mBasePro = row.basePro;
  info.mWorkRate = row.workRate;
  Single<CollectGlobalData>::m_Instance().mWorkerInfoMap[kind] = info;
}

void WorkersTest::BuildContent() {
  engine::ControllerData controller;
  controller.default_state = "born";
  for (const ClipSpec& spec : kClips) {
    clips_.push_back(engine::ClipData{spec.length, spec.loop, {}, {}});
    const std::string asset = std::string("w.") + spec.state;
    // The asset store is given the address of the element in the deque. Adding to the end of a
    // deque does not move the others, as growing a vector could.
    world_->assets().Add<engine::ClipData>("test", asset, &clips_.back());
    engine::ControllerState state;
    state.name = spec.state;
    state.clip = asset;
    // The birth clip does not loop; it leads into "move".
    if (state.name == "born") state.next = "move";
    controller.states.push_back(state);
  }
  // Moved into its lasting place first, so that the address registered next is that of the kept
  // object and not of the local one.
  controllers_.push_back(std::move(controller));
  world_->assets().Add<engine::ControllerData>("test", "workerctl", &controllers_.back());

  auto& cache = Single<CollectModelManager>::m_Instance();
  const auto add = [this](const char* text) {
    templates_.push_back(nlohmann::json::parse(text));
    return &templates_.back();
  };
  const engine::NodeData* model = add(kModel);
  // All twenty kinds share one template until UseModel replaces the entry of a kind.
  for (int kind = 1; kind <= 20; ++kind) {
    cache.workerMap[kind] = WorkerPacket{kind, nullptr, model};
  }
  cache.runEffect = add(kRunEffect);
  cache.runEffect2 = add(kRunEffect);
  cache.bornEffect = add(kEffect);
  cache.cancelEffect = add(kCancelEffect);
  cache.workBoomEffect = add(kSelfRemoving);
  cache.workEffect = add(kSelfRemoving);
  cache.coinIconEffect = add(kCoinIcon);
  // Unlike the other effects, the fire is a live node in the world and not parsed data.
  engine::Node& fire = world_->NewNode("fire");
  fire.AddComponent<EffectUnit>();
  cache.fireEffect = &fire;
}

// Changes the registered clip in place, through the index it shares with kClips. A state name that
// is not in the table changes nothing.
void WorkersTest::SetClipLength(const std::string& state, float seconds) {
  for (std::size_t i = 0; i < std::size(kClips); ++i) {
    if (state == kClips[i].state) clips_[i].length = seconds;
  }
}

const engine::NodeData& WorkersTest::AddTemplate(const char* json) {
  templates_.push_back(nlohmann::json::parse(json));
  return templates_.back();
}

void WorkersTest::UseModel(int kind, const char* json) {
  Single<CollectModelManager>::m_Instance().workerMap[kind] =
      WorkerPacket{kind, nullptr, &AddTemplate(json)};
}

engine::Node& WorkersTest::BuildRouteNode(const RouteShape& shape, const std::string& name) {
  engine::Node& path = world_->NewNode(name, pathRoot_);
  const auto marked = [this](engine::Node& parent, const std::string& node, Vec3 at) {
    engine::Node& n = world_->NewNode(node, &parent);
    n.set_position(at);
    n.AddComponent<CollectPathFragmentMono>();
    return &n;
  };
  engine::Node& forward = world_->NewNode("forward", &path);
  for (std::size_t i = 0; i < shape.forward.size(); ++i) {
    engine::Node* node = marked(forward, "f" + std::to_string(i), shape.forward[i]);
    // A slope is matched by index, so one with node 1 marks "f1". An index past the last forward
    // node marks nothing and gives no error.
    for (const RouteShape::Slope& slope : shape.forwardSlopes) {
      if (slope.node != static_cast<int>(i)) continue;
      auto* marker = node->GetComponent<CollectPathFragmentMono>();
      marker->mType = slope.type;
      marker->mHandCartPreRate = slope.preRate;
      marker->mHandCartResumeRate = slope.resumeRate;
    }
  }
  // An absent point makes no node at all, so a route without the pig's points differs in its tree
  // and not just in its values.
  const auto point = [this, &path](const char* node, const std::optional<Vec3>& at) {
    if (at) world_->NewNode(node, &path).set_position(*at);
  };
  point("pigBornPoint", shape.pigBornPoint);
  point("pigPausePoint", shape.pigPausePoint);
  marked(path, "handcartPoint", shape.handcartPoint);
  engine::Node& back = world_->NewNode("back", &path);
  for (std::size_t i = 0; i < shape.back.size(); ++i) {
    marked(back, "b" + std::to_string(i), shape.back[i]);
  }
  return path;
}

CollectPath& WorkersTest::AddRoute(const RouteShape& shape) {
  // Counted before the route is added, so ids start at 1, which is why RandomPath subtracts 1.
  const int id = static_cast<int>(scene_->routes.size()) + 1;
  engine::Node& node = BuildRouteNode(shape, "route" + std::to_string(id));
  scene_->routes.push_back(std::make_unique<CollectPath>(node, id));
  return *scene_->routes.back();
}

void WorkersTest::Frame(float dt) {
  // Only the manager's time is scaled: at a rate of 2, a frame of 0.01 gives the workers 0.02
  // seconds and the world 0.01.
  manager().Update(dt * scene_->mWorkerTimeSpeedRate);
  world_->Step(dt);
}

void WorkersTest::Run(float seconds, float dt) {
  // Adding 0.5 rounds to the nearest frame, so 1.1 seconds at 0.01 make 110 frames even if the
  // division lands just below.
  for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) Frame(dt);
}

// The condition is tested before the first frame, so one that already holds returns 0. Past the
// limit the test is marked as failed but goes on, and the elapsed time is returned all the same.
float WorkersTest::RunUntil(const std::function<bool()>& done, float limit, float dt) {
  float elapsed = 0;
  while (!done()) {
    if (elapsed > limit) {
      ADD_FAILURE() << "still waiting after " << limit << " s";
      break;
    }
    Frame(dt);
    elapsed += dt;
  }
  return elapsed;
}

// Gives 0 both when there is no current state and when the state is not a worker state.
int WorkersTest::StateOf(const CollectWorkerBase& worker) {
  const auto* state = dynamic_cast<const Fsm::WorkerStateBase*>(worker.AIMachine()->CurrentState());
  return state ? static_cast<int>(state->Id()) : 0;
}

// Both lookups throw when the slot or its worker is not there, so a test stops here and not on a
// bad reference.
CollectWorkerBase& WorkersTest::WorkerOf(int slot) {
  return *manager().mWorkMap.at(slot).mWorkerList.at(0);
}

std::string WorkersTest::ClipOf(const CollectWorkerBase& worker) const {
  const auto* animator = worker.mModelObject()->GetComponent<engine::Animator>();
  return animator ? animator->current_state() : "";
}

}  // namespace workers_test
