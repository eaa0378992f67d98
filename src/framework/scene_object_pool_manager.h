#pragma once
// The run's pools of scene nodes by text key ("LV_3", "LV_3_shadow", "merge_box_normal").
// Stored nodes are kept through handles, so a node destroyed while pooled comes back empty.
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/object_pool.h"

namespace GameFrameWork {

class SceneObjectPoolManager {
 public:
  using NodePool = ObjectPool<engine::Ref<engine::Node>>;

  static SceneObjectPoolManager& GetInstance();

  // Registers a pool; a key that has one already keeps it, and the new factory and reset action
  // are ignored.
  void NewPool(std::string_view poolKey, std::function<engine::Ref<engine::Node>()> factory = {},
               std::function<void(engine::Ref<engine::Node>&)> reset = {});
  // The pool of a key; throws std::out_of_range "GetPool  null" for a key never registered.
  NodePool& GetPool(std::string_view poolKey);

 private:
  std::map<std::string, NodePool, std::less<>> poolDic;
};

}  // namespace GameFrameWork
