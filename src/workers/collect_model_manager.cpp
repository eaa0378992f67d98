/*
 * Loads the mining scene's templates once and makes copies of them on request. Init fills the
 * worker map, effect pointers and chest list, and finds the dragon fire as a live node in the
 * scene. The Create and Get methods then go through Copy, except the fire, which is cloned from
 * that node. A failed load is kept as a null pointer and turns into a null copy, so callers must
 * check what they receive.
 */
#include "workers/collect_model_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/resources_mgr.h"
#include "workers/collect_global_data.h"
#include "workers/collect_worker_kinds.h"

namespace CollectLogic {

namespace {

// The error is logged once at load time with both names; the later copies return null silently.
const engine::NodeData* Load(const std::string& bundle, const std::string& asset) {
  const engine::NodeData* data =
      GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
          bundle, asset, false, false, false);
  if (data == nullptr) {
    engine::LogError("The mining scene's template \"" + asset + "\" is missing from the bundle \"" +
                     bundle + "\"");
  }
  return data;
}

engine::Node* Copy(const engine::NodeData* data, std::string_view name) {
  engine::World* world = engine::World::Current();
  // Covers both a template that failed to load and a call made while no world is current.
  if (data == nullptr || world == nullptr) return nullptr;
  return world->Instantiate(*data, nullptr, name);
}

// A copy made under an inactive holder runs no creation step; it is looked over and dropped.
void CheckModel(int id, const engine::NodeData* data) {
  engine::World* world = engine::World::Current();
  if (data == nullptr || world == nullptr) return;
  engine::Node& holder = world->NewNode("model check");
  // Must come before Instantiate: under an active holder the model's creation steps would run
  // during the check.
  holder.SetActive(false);
  if (engine::Node* model = world->Instantiate(*data, &holder, "worker" + std::to_string(id))) {
    CheckWorkerModel(id, *model);
  }
  world->Destroy(&holder);
}

// A path that starts at the mining scene's root, wherever the game scene hangs that root.
engine::Node* FindSceneNode(std::string_view path) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return nullptr;
  // The exact path is tried first; the search below handles a mining root that hangs deeper in the
  // scene.
  if (engine::Node* node = world->FindByPath(path)) return node;
  const std::string_view rootName = path.substr(0, path.find('/'));
  // For "CollectRoot/sceneActive/bonusDragon/newSystem" the root name is "CollectRoot" and the
  // rest is "sceneActive/bonusDragon/newSystem". A path without a slash is all root name, which
  // leaves this empty and skips the + 1 past the end.
  const std::string_view below =
      rootName.size() < path.size() ? path.substr(rootName.size() + 1) : std::string_view{};
  for (engine::Node* top : world->roots()) {
    engine::Node* root = top->FindDescendant(rootName);
    if (root == nullptr) continue;
    // The first root name found decides: if the rest of the path is not below it, the result is
    // null and later top nodes are not searched.
    return below.empty() ? root : root->Find(below);
  }
  return nullptr;
}

}  // namespace

// The worker table must be loaded before this runs, since the packets take their rows from it.
bool CollectModelManager::Init() {
  const auto& table = Single<CollectGlobalData>::m_Instance();
  workerMap.clear();
  for (int id = CollectGlobalData::kFirstWorkerId; id <= CollectGlobalData::kLastWorkerId; ++id) {
    const std::string name = "worker" + std::to_string(id);
    WorkerPacket packet;
    packet.mId = id;
    // Points into the worker table's own map, so it holds only until that table is cleared by
    // another Init. The check comes first because GetWorkerInfo throws for an id without a row.
    packet.mInfoPacket = table.HasWorkerInfo(id) ? &table.GetWorkerInfo(id) : nullptr;
    packet.mModelTemplate = Load("collect_model/" + name, name);
    // Stored even when the row or model is null, so the map has an entry for each id from first to
    // last.
    workerMap.emplace(id, packet);
    CheckModel(id, packet.mModelTemplate);
  }
  addCoinText = Load("collect_effect/addcoin", "addcoin");
  runEffect = Load("collect_effect/run", "run");
  runEffect2 = Load("collect_effect/run2", "run2");
  bornEffect = Load("collect_effect/born", "born");
  addCoinEffect = Load("collect_effect/addcoineffect", "addcoineffect");
  cancelEffect = Load("collect_effect/cancel", "cancel");
  workBoomEffect = Load("collect_effect/boom", "boom");
  workEffect = Load("collect_effect/work", "work");
  coinIconEffect = Load("collect_effect/coinicon", "coinicon");
  chestBoxList.clear();
  for (int type = 1; type <= 4; ++type) {
    const std::string name = "chest" + std::to_string(type);
    // A failed load is pushed as null too, which keeps every type at index type - 1.
    chestBoxList.push_back(Load("collect_model/" + name, name));
  }
  // Read quietly: nothing loads the pig's bundle unless a pig is wanted.
  pigTool = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      "collect_model/pig", "pig", false, false, false);
  // Reset first so that a repeated Init cannot keep the node of an earlier scene when the search
  // fails.
  fireEffect = nullptr;
  if (engine::Node* root = FindSceneNode(kFireRootPath)) fireEffect = root->Find(kFirePath);
  if (!fireEffect) {
    engine::LogError(std::string("The dragon fire \"") + kFireRootPath + "/" + kFirePath +
                     "\" is missing from the scene");
  }
  return BaseManager::Init();
}

// An id outside the map, such as 0 or 21, gives null just as a missing template does.
engine::Node* CollectModelManager::GetModel(int id) const {
  const auto it = workerMap.find(id);
  if (it == workerMap.end()) return nullptr;
  return Copy(it->second.mModelTemplate, "worker" + std::to_string(id));
}

engine::Node* CollectModelManager::CreateAddCoinText() const {
  return Copy(addCoinText, "addcoin");
}
engine::Node* CollectModelManager::CreateRunEffect() const { return Copy(runEffect, "run"); }
engine::Node* CollectModelManager::CreateRunEffect2() const { return Copy(runEffect2, "run2"); }
engine::Node* CollectModelManager::CreateBornEffect() const { return Copy(bornEffect, "born"); }
engine::Node* CollectModelManager::CreateAddCoinEffect() const {
  return Copy(addCoinEffect, "addcoineffect");
}
engine::Node* CollectModelManager::CreateCancelEffect() const {
  return Copy(cancelEffect, "cancel");
}
engine::Node* CollectModelManager::CreateWorkBoomEffect() const {
  return Copy(workBoomEffect, "boom");
}
engine::Node* CollectModelManager::CreateWorkEffect() const { return Copy(workEffect, "work"); }
engine::Node* CollectModelManager::CreateCoinIconEffect() const {
  return Copy(coinIconEffect, "coinicon");
}

engine::Node* CollectModelManager::CreateChestBox(int type) const {
  // Types count from 1 and the list from 0: type 4 reads index 3, while 0 and 5 give null.
  if (type < 1 || type > static_cast<int>(chestBoxList.size())) return nullptr;
  return Copy(chestBoxList[type - 1], "chest" + std::to_string(type));
}

engine::Node* CollectModelManager::GetFireEffect() const {
  engine::World* world = engine::World::Current();
  // The source is a scene node, not a loaded asset, so the reference can become empty after Init
  // and is tested on each call.
  if (!fireEffect || world == nullptr) return nullptr;
  return world->Clone(*fireEffect, nullptr);
}

engine::Node* CollectModelManager::GetPigTool() const { return Copy(pigTool, "pig"); }

}  // namespace CollectLogic
