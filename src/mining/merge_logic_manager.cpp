#include "mining/merge_logic_manager.h"

#include "mining/collect_scene_base.h"

namespace CollectLogic {

MergeLogicManager::MergeLogicManager() = default;
MergeLogicManager::~MergeLogicManager() = default;

bool MergeLogicManager::Init() { return true; }

void MergeLogicManager::Update(float SecTime) {
  if (!isGaming || !mScene) return;
  mScene->Update(SecTime);
}

}  // namespace CollectLogic
