/*
 * Keeps the run's node pools in a map by key. NewPool has to register a key before GetPool can
 * find it.
 */
#include "framework/scene_object_pool_manager.h"

#include <stdexcept>

#include "framework/run_scope.h"

namespace GameFrameWork {

SceneObjectPoolManager& SceneObjectPoolManager::GetInstance() {
  return RunInstance<SceneObjectPoolManager>();
}

void SceneObjectPoolManager::NewPool(std::string_view poolKey,
                                     std::function<engine::Ref<engine::Node>()> factory,
                                     std::function<void(engine::Ref<engine::Node>&)> reset) {
  // Callers may register the same key repeatedly; objects already stored in its pool stay.
  if (poolDic.contains(poolKey)) return;
  poolDic.emplace(std::string(poolKey), NodePool(std::move(factory), std::move(reset)));
}

// The reference stays valid while other pools are added, because map elements do not move.
SceneObjectPoolManager::NodePool& SceneObjectPoolManager::GetPool(std::string_view poolKey) {
  const auto found = poolDic.find(poolKey);
  if (found == poolDic.end()) throw std::out_of_range("GetPool  null");
  return found->second;
}

}  // namespace GameFrameWork
