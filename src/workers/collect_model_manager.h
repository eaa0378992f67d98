#pragma once
// The templates of every model and effect that the mining scene makes while it runs, loaded
// once when the scene starts from the bundles the loading screen has already loaded. Every
// Create or Get hands out a new root node at the template's own placement that the caller
// places, owns and pools or destroys; the cache keeps nothing of its copies.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/asset_data.h"
#include "engine/scene/object.h"
#include "framework/single.h"

namespace engine {
class Node;
}  // namespace engine

namespace CollectLogic {

struct WorkerInfoPacket;

// One cached worker model.
struct WorkerPacket {
  int mId = 0;
  const WorkerInfoPacket* mInfoPacket = nullptr;
  const engine::NodeData* mModelTemplate = nullptr;
};

class CollectModelManager : public GameFrameWork::BaseManager<CollectModelManager> {
 public:
  // Where the dragon fire lives in the scene (from the mining scene's root, wherever that hangs),
  // and below that node.
  static constexpr const char* kFireRootPath = "CollectRoot/sceneActive/bonusDragon/newSystem";
  static constexpr const char* kFirePath = "animation/dragon/zilong_01/fire";

  // Loads every template after the worker table; each missing one is logged as an error that
  // names its bundle and asset, and its copies then come out as nullptr.
  bool Init() override;

  engine::Node* GetModel(int id) const;
  engine::Node* CreateAddCoinText() const;
  engine::Node* CreateRunEffect() const;
  engine::Node* CreateRunEffect2() const;
  engine::Node* CreateBornEffect() const;
  engine::Node* CreateAddCoinEffect() const;
  engine::Node* CreateCancelEffect() const;
  engine::Node* CreateWorkBoomEffect() const;
  // The dust of a strike.
  engine::Node* CreateWorkEffect() const;
  engine::Node* CreateCoinIconEffect() const;
  // Types 1 wooden to 4 diamond.
  engine::Node* CreateChestBox(int type) const;
  // A copy of the scene's dragon fire node.
  engine::Node* GetFireEffect() const;
  // A copy of the pig that pulls the pig-cart kind's ore cart; nullptr while its bundle is not
  // loaded (the loading screen leaves it out: no kind in play has a pig).
  engine::Node* GetPigTool() const;

  std::map<int, WorkerPacket> workerMap;
  const engine::NodeData* addCoinText = nullptr;
  const engine::NodeData* runEffect = nullptr;
  const engine::NodeData* runEffect2 = nullptr;
  const engine::NodeData* bornEffect = nullptr;
  const engine::NodeData* addCoinEffect = nullptr;
  const engine::NodeData* cancelEffect = nullptr;
  const engine::NodeData* workBoomEffect = nullptr;
  const engine::NodeData* workEffect = nullptr;
  const engine::NodeData* coinIconEffect = nullptr;
  std::vector<const engine::NodeData*> chestBoxList;
  engine::Ref<engine::Node> fireEffect;
  const engine::NodeData* pigTool = nullptr;
};

}  // namespace CollectLogic
