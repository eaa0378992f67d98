/*
 * Builds a small island as JSON and runs the real mining scene on it, so tests need no asset
 * files. The constructor registers types and the fixed clips; BuildIsland describes the node tree
 * from shape, and tests may edit that description until StartScene instantiates it. StartScene
 * prepares the save, audio, worker table and models, attaches the listeners and only then starts
 * the game through the bridge. From there Frame and Run drive bridge and world together, while
 * earned and sent collect what the scene reports. EndRun closes the run and drops the description,
 * so the next StartScene builds a new one.
 */
#include "mining/mining_fixture.h"

#include <stdexcept>

#include "app/component_list.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/messenger.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_msg.h"
#include "mining/camera_rotate.h"
#include "mining/camera_scene_input.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "mining/scene_process_manager.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"
#include "workers/worker_manager.h"

namespace mining_test {

using namespace CollectLogic;
using GameFrameWork::Single;
using nlohmann::json;

namespace {

json Marked(const std::string& name, engine::Vec3 at) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components", json::array({{{"type", "CollectPathFragmentMono"}}})}};
}

// A route 10 units wide: forward runs up z and then across x, the handcart point lies near the far
// end, and back returns from there. offset shifts the whole route along x; BuildIsland uses 20 per
// route, so neighbours do not overlap.
json Route(const std::string& name, float offset) {
  json forward = {
      {"name", "forward"},
      {"children", json::array({Marked("f0", {offset, 0, 0}), Marked("f1", {offset, 0, 10}),
                                Marked("f2", {offset + 10, 0, 10})})}};
  json back = {{"name", "back"},
               {"children",
                json::array({Marked("b0", {offset + 10, 0, 4}), Marked("b1", {offset + 10, 0, 0}),
                             Marked("b2", {offset + 6, 0, 0})})}};
  return {{"name", name},
          {"children", json::array({forward, Marked("handcartPoint", {offset + 10, 0, 8}), back})}};
}

json Effect(const std::string& name) {
  return {{"name", name}, {"components", json::array({{{"type", "EffectUnit"}}})}};
}

json Curve(const std::string& name) {
  return {{"name", name},
          {"components", json::array({{{"type", "CurveMono"},
                                       {"curve", json::array({json::array({0, 0, 1, 1}),
                                                              json::array({1, 1, 1, 1})})}}})}};
}

// A component field that points at a node is written as an object holding the node's path from the
// island's root, without the root's own name.
json Ref(const std::string& path) { return {{"node", path}}; }

engine::ControllerState S(std::string name, std::string clip) {
  engine::ControllerState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  return state;
}

// The chest used for all four types unless a test sets chestModel.
constexpr const char* kChest = R"({
  "name": "chest", "layer": "ChestBox",
  "components": [
    {"type": "BoxCollider", "size": [4, 4, 4]},
    {"type": "Animator", "controller": "chestctl"},
    {"type": "ChestBoxMono"}
  ],
  "children": [
    {"name": "finger",
     "components": [{"type": "SpriteRenderer"}, {"type": "BillBoard"}],
     "children": [
       {"name": "bar", "children": [
         {"name": "fill", "components": [{"type": "SpriteRenderer", "material": "FillBar"}]}]},
       {"name": "tips"}
     ]}
  ]
})";

// The floating coin text, used unless a test sets textModel. The image field refers to icon, a
// child of this model, so its path starts at the model and not at the island.
constexpr const char* kText = R"({
  "name": "addcoin",
  "components": [{"type": "TextMesh"}, {"type": "BillBoard"}],
  "children": [
    {"name": "text2", "components": [
      {"type": "TextMesh"},
      {"type": "TextMeshAdpter", "image": {"node": "icon"}}]},
    {"name": "icon", "components": [{"type": "SpriteRenderer"}]}
  ]
})";

constexpr const char* kCoinEffect = R"({
  "name": "addcoineffect",
  "components": [{"type": "EffectUnit", "isAutoRemove": true, "RemoveTime": 1}]
})";

}  // namespace

// SceneConfig keeps its multipliers in static state, so it is reset both here and in the
// destructor; otherwise buffs set by one test would change the payments in the next.
MiningTest::MiningTest() {
  engine::RegisterEngineTypes(world_.types());
  RegisterGameTypes(world_.types());
  world_.set_strict(true);
  SceneConfig::ResetForNewRun();
  AddAssets();
}

MiningTest::~MiningTest() { SceneConfig::ResetForNewRun(); }

// Adds only what does not depend on shape. A test changes shape after the constructor has run, so
// the dragons' clips have to wait for BuildIsland.
void MiningTest::AddAssets() {
  const auto clip = [this](const std::string& name, float length, bool loop,
                           std::vector<engine::ClipEvent> events = {}) {
    // The address of the new element is handed to the asset table, so clips_ must be a container
    // that does not move its elements when it grows. The same holds for controllers_ and
    // templates_.
    clips_.push_back(engine::ClipData{length, loop, {}, std::move(events)});
    world_.assets().Add<engine::ClipData>("test", name, &clips_.back());
    // Returning the name lets the calls below create a clip and name it in a state in one
    // expression.
    return name;
  };
  const auto controller = [this](const std::string& name, const std::string& first,
                                 std::vector<engine::ControllerState> states) {
    controllers_.push_back(engine::ControllerData{first, std::move(states), {}});
    world_.assets().Add<engine::ControllerData>("test", name, &controllers_.back());
  };
  controller("jkctl", "idle",
             {S("idle", clip("jk.idle", 1, true)), S("jk", clip("jk.jk", 1, true))});
  controller("huoshanctl", "burn", {S("burn", clip("huoshan.burn", 1, true))});
  controller("chestctl", "stand",
             {S("stand", clip("chest.stand", 1, true)), S("idle", clip("chest.idle", 1, false))});
  controller("dragonmodelctl", "move",
             {S("move", clip("model.move", 1, true)), S("work", clip("model.work", 1, true))});
}

void MiningTest::BuildIsland() {
  // The lake dragon lets go at 2 s and leaves at 5 s of its 6 s route.
  std::vector<engine::ClipEvent> route = {{2, "ToBox", false, 0}, {5, "ToFinish", false, 0}};
  // The assets outlive EndRun while the island does not, so a rebuild in the same test skips this
  // block. The flight variants and flight length are therefore taken from shape at the first build
  // only; the node tree below follows shape every time.
  if (!world_.assets().Find<engine::ClipData>("boxdragon.path1")) {
    clips_.push_back(engine::ClipData{6, false, {}, route});
    routeClip_ = &clips_.back();
    world_.assets().Add<engine::ClipData>("test", "boxdragon.path1", routeClip_);
    controllers_.push_back(
        engine::ControllerData{"fly", {S("fly", ""), S("path1", "boxdragon.path1")}, {}});
    world_.assets().Add<engine::ControllerData>("test", "boxdragonctl", &controllers_.back());
    std::vector<engine::ControllerState> flights{S("hidden", "")};
    // Each variant needs its three phases: two variants give Gaming1, Circle1, Back1, Gaming2,
    // Circle2 and Back2, next to the default state hidden. The number at the end is the variant
    // drawn by the flock.
    for (int v = 1; v <= shape.flightVariants; ++v) {
      for (const char* phase : {"Gaming", "Circle", "Back"}) {
        const std::string name = phase + std::to_string(v);
        clips_.push_back(engine::ClipData{shape.flightSeconds, false, {}, {}});
        world_.assets().Add<engine::ClipData>("test", "unit." + name, &clips_.back());
        flights.push_back(S(name, "unit." + name));
      }
    }
    controllers_.push_back(engine::ControllerData{"hidden", flights, {}});
    world_.assets().Add<engine::ControllerData>("test", "unitctl", &controllers_.back());
  }

  json routes = json::array();
  for (std::size_t i = 0; i < shape.routeNames.size(); ++i) {
    routes.push_back(Route(shape.routeNames[i], 20.0f * static_cast<float>(i)));
  }
  json chests = json::array();
  for (int slot = 1; slot <= 4; ++slot) {
    // Chest places stand 10 apart, with slot 1 at x = -10 and slot 4 at x = 20.
    chests.push_back({{"name", "chest" + std::to_string(slot)},
                      {"position", {10.0f * static_cast<float>(slot - 2), 0, 0}}});
  }
  json ground = {
      {"name", "ground"},
      {"children",
       json::array(
           {Curve("GrowUpCurveX"),
            Curve("GrowUpCurveY"),
            Curve("GrowUpCurveZ"),
            {{"name", "jk"},
             {"components", json::array({{{"type", "Animator"}, {"controller", "jkctl"}}})},
             {"children", json::array({Effect("suishi_1")})}},
            {{"name", "scene"},
             {"children",
              json::array({{{"name", "huoshan"},
                            {"components", json::array({{{"type", "Animator"},
                                                         {"controller", "huoshanctl"}}})}}})}},
            Effect("yanjiang")})}};
  for (json& chest : chests) ground["children"].push_back(chest);

  json units = json::array();
  for (int i = 0; i < shape.dragonCount; ++i) {
    // The full path from the island's root, because the references below are looked up from there
    // and not from the unit itself.
    const std::string unit = "sceneActive/bonusDragon/newSystem/unit" + std::to_string(i);
    units.push_back(
        {{"name", "unit" + std::to_string(i)},
         {"components", json::array({{{"type", "Animator"}, {"controller", "unitctl"}},
                                     {{"type", "WorkerDragonUnit"}, {"mAnimator", Ref(unit)}}})},
         {"children",
          json::array({{{"name", "model"},
                        {"components",
                         json::array({{{"type", "Animator"}, {"controller", "dragonmodelctl"}},
                                      {{"type", "DragonAnimationCtrl"},
                                       {"mMat", Ref(unit + "/model")},
                                       {"mFireEffect", Ref(unit + "/model/fire")}}})},
                        {"children", json::array({Effect("fire")})}}})}});
  }
  // Built from the inside out: each turn wraps the chain so far in a new parent. The finished path
  // from the top is dragon/shaungtoulong_01/root/Bone001/Dummy002/xiangzi.
  json dragonChain = {{"name", "xiangzi"}};
  for (const char* link : {"Dummy002", "Bone001", "root", "shaungtoulong_01", "dragon"}) {
    dragonChain = {{"name", link}, {"children", json::array({dragonChain})}};
  }
  json active = {
      {"name", "sceneActive"},
      {"children",
       json::array(
           {{{"name", "boxDragon"},
             {"active", false},  // the lake dragon waits hidden, as on the island
             {"components", json::array({{{"type", "Animator"}, {"controller", "boxdragonctl"}},
                                         {{"type", "BoxDragonSystem"},
                                          {"mAnimator", Ref("sceneActive/boxDragon")},
                                          {"chestOriginalPos", Ref("sceneActive/lakeSpot")},
                                          {"root", Ref("sceneActive/lakeRoot")},
                                          {"chestResumePosTime", 1}}})},
             {"children", json::array({dragonChain})}},
            {{"name", "lakeSpot"}, {"position", {30, 0, 5}}, {"rotation", {10, 0, 20}}},
            {{"name", "lakeRoot"}},
            {{"name", "bonusDragon"},
             {"children",
              json::array({{{"name", "newSystem"},
                            {"components", json::array({{{"type", "WorkerDragonSystem"},
                                                         {"mMaxDragonCount", shape.dragonCount},
                                                         {"mAnimationCount", shape.flightVariants},
                                                         {"mWorkTime", shape.dragonPasses}}})},
                            {"children", units}}})}}})}};

  json camera = {{"name", "3DCamera"},
                 {"components", json::array({{{"type", "Camera"}, {"far", 2000}},
                                             {{"type", "CameraRotate"},
                                              {"rotateAtObj", Ref("center")},
                                              {"distance", 100},
                                              {"minDistance", 24},
                                              {"maxDistance", 240},
                                              {"MinRoateX", -80},
                                              {"MaxRoateX", 80}},
                                             {{"type", "CameraSceneInput"}}})}};
  // Only a description so far; no node exists until StartScene, which is why tests can still
  // change or remove parts of it.
  island_ = {{"name", "CollectRoot"},
             {"children", json::array({camera,
                                       {{"name", "center"}},
                                       {{"name", "worker"}},
                                       {{"name", "temp"}},
                                       {{"name", "path"}, {"children", routes}},
                                       ground,
                                       {{"name", "textEffectPoint"}},
                                       Curve("textPoint"),
                                       active})}};
}

// Gives a node of the description for editing, building the island first if needed. The path
// leaves out CollectRoot. The reference holds only until the list of children it sits in changes,
// so do not keep it across RemoveIslandNode.
json& MiningTest::IslandNode(const std::string& path) {
  if (island_.is_null()) BuildIsland();
  json* node = &island_;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    json* found = nullptr;
    for (json& child : (*node)["children"]) {
      // No break here: if two children share a name, the last one is taken.
      if (child["name"] == name) found = &child;
    }
    if (!found) throw std::logic_error("the test island has no " + path);
    node = found;
    // No slash left means this was the last name. For ground/jk the first turn finds ground, start
    // moves to 7 and the second turn ends at jk.
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return *node;
}

// Changes the registered clip itself, so it works after the island is built. The new events also
// stay for later runs in the same test, since EndRun does not restore them.
void MiningTest::ReplaceRouteEvents(std::vector<engine::ClipEvent> events) {
  // routeClip_ is set by the first BuildIsland, so the island must exist before the pointer is
  // used.
  if (island_.is_null()) BuildIsland();
  routeClip_->events = std::move(events);
}

void MiningTest::RemoveIslandNode(const std::string& path) {
  // Split at the last slash: ground/jk looks for jk in ground, while a path without a slash is a
  // direct child of the root.
  const std::size_t slash = path.rfind('/');
  if (island_.is_null()) BuildIsland();
  json& parent = slash == std::string::npos ? island_ : IslandNode(path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  json& children = parent["children"];
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]["name"] == name) {
      // Erasing shifts the later children, so the search stops here. Only the first child of that
      // name goes.
      children.erase(i);
      return;
    }
  }
  throw std::logic_error("the test island has no " + path);
}

// Records payments as numbers and the other two messages as text, in order of arrival, so a test
// can compare whole sequences, such as "MSG_GUIDE_6 6".
void MiningTest::Listen() {
  namespace Msg = GameProject::MergeMsg;
  using GameFrameWork::Messenger::AddListener;
  AddListener(Msg::MSG_WORK_EARN_COINS, GameFrameWork::MsgCallback<double>(
                                            [this](double coins) { earned.push_back(coins); }));
  AddListener(
      Msg::MSG_SHOW_GAME_CHEST, GameFrameWork::MsgCallback<int, int>([this](int type, int pos) {
        sent.push_back("MSG_SHOW_GAME_CHEST " + std::to_string(type) + " " + std::to_string(pos));
      }));
  AddListener(Msg::MSG_GUIDE_6, GameFrameWork::MsgCallback<int>([this](int step) {
                sent.push_back("MSG_GUIDE_6 " + std::to_string(step));
              }));
}

void MiningTest::StartScene(int level,
                            const std::function<void(GameFrameWork::UserFileData&)>& before) {
  if (island_.is_null()) BuildIsland();
  Start([&](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_14", 50);  // the tutorial is over
    save.SetIntForKey("id_2_0", level);
    if (saveSwitches) {
      save.SetBoolForKey("id_11", true);
      save.SetBoolForKey("id_33", true);
    }
    // Runs last, so a test can overwrite the level, the tutorial step or the switches set above.
    if (before) before(save);
  });
  GameProject::MergeDef::GetInstance().Init();

  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  audio.Init();
  // Both tracks share one clip object, so the music is found in the cache under its usual key.
  for (const char* track : {"audio_bgm_01", "audio_scene_video_bgm"}) {
    audio.mMusicClips[std::string(GameFrameWork::ABAudioManagerDepend::MusicKeyPath) + track] =
        &music_;
  }

  auto& table = Single<CollectGlobalData>::m_Instance();
  // All 20 kinds get the same times and pay, so expected amounts do not depend on the kind a test
  // happens to use; id and level equal the kind.
  for (int kind = 1; kind <= 20; ++kind) {
    WorkerInfoPacket row;
    row.mId = row.mLevel = kind;
    row.mMoveTime = 10;
    row.mProductTime = 4;
    row.mBasePro = 100;
    row.mWorkRate = 0.5f;
    table.mWorkerInfoMap[kind] = row;
  }
  auto& cache = Single<CollectModelManager>::m_Instance();
  const auto add = [this](const char* text) {
    templates_.push_back(json::parse(text));
    return &templates_.back();
  };
  // The cache is a singleton and may still hold the models of an earlier run. Type t then ends up
  // at index t - 1.
  cache.chestBoxList.clear();
  for (int type = 1; type <= 4; ++type) {
    if (chestModel.is_null()) {
      cache.chestBoxList.push_back(add(kChest));
    } else {
      templates_.push_back(chestModel);
      cache.chestBoxList.push_back(&templates_.back());
    }
  }
  if (textModel.is_null()) {
    cache.addCoinText = add(kText);
  } else {
    templates_.push_back(textModel);
    cache.addCoinText = &templates_.back();
  }
  cache.addCoinEffect = add(kCoinEffect);

  // The scene is made from a copy, so later edits to island_ do not touch the template in use.
  templates_.push_back(island_);
  root_ = world_.Instantiate(templates_.back(), nullptr, "island");
  // A fatal assertion returns from this function only; the calling test goes on with no root and
  // no running scene.
  ASSERT_NE(root_, nullptr);
  // The camera is optional, because a test may have removed it with RemoveIslandNode.
  if (engine::Node* camera = root_->FindChild("3DCamera")) {
    Single<SceneProcessManager>::m_Instance().Bind(camera->GetComponent<CameraRotate>(),
                                                   camera->GetComponent<CameraSceneInput>());
  }
  // Attached before the bridge starts, so messages sent during the start are recorded too.
  Listen();
  bridge().Init();
  bridge().PlayGame();
}

// Returns the message of the runtime_error that stops the start. A logic_error, as this fixture
// throws for a wrong path, is not caught and fails the test by itself. If nothing is thrown, the
// failure is recorded and the text is empty.
std::string MiningTest::StartSceneFails() {
  try {
    StartScene();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  ADD_FAILURE() << "the scene started";
  return {};
}

// The run is closed while its nodes still exist, and only then are they destroyed. Clearing
// island_ discards a test's edits, and clearing the two records lets the next run count from zero.
void MiningTest::EndRun() {
  Close();
  open_ = false;
  world_.DestroySceneRoots();
  island_ = nullptr;
  sent.clear();
  earned.clear();
}

// The cast is to a reference, so a scene of another class throws bad_cast instead of giving null.
CollectNewScene& MiningTest::scene() { return dynamic_cast<CollectNewScene&>(*bridge().mScene); }
MergeLogicManager& MiningTest::bridge() { return Single<MergeLogicManager>::m_Instance(); }

// Searches the live nodes, not the description, so it works only after StartScene.
engine::Node& MiningTest::Find(const std::string& path) {
  engine::Node* node = root_->Find(path);
  if (!node) throw std::logic_error("no " + path);
  return *node;
}

void MiningTest::Frame(float dt) {
  // The bridge goes first, so what it changes is already in place when the world steps in the same
  // frame.
  bridge().Update(dt);
  world_.Step(dt);
}

void MiningTest::Run(float seconds, float dt) {
  // The number of frames is rounded to the nearest whole one and fixed in advance, so rounding
  // errors do not add up: 1.31 s at 60 frames a second is 78.6 and gives 79. Less than half a
  // frame gives none.
  for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) Frame(dt);
}

ChestBoxBase& MiningTest::PlaceChest(int type, int slot, bool waitUntilTappable) {
  scene().CreateChestBox(type, slot);
  // Slots count from 1 and the list from 0; at() throws for a slot outside the list.
  ChestBoxBase* box = scene().chestBoxList.at(slot - 1).get();
  if (!box) throw std::logic_error("no chest was placed");
  if (waitUntilTappable) {
    // Waits 720 frames at most. The chest is returned even if it cannot be tapped by then, so a
    // test that depends on this should check isCouldClick.
    for (int i = 0; i < 60 * 12 && !box->isCouldClick; ++i) Frame();
  }
  return *box;
}

}  // namespace mining_test
