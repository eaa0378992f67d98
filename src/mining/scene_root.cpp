/*
 * Searches in two passes, so that a root of the wanted name wins over a deeper node, even one
 * under an earlier root.
 */
#include "mining/scene_root.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace CollectLogic {

engine::Node* FindSceneRoot(const engine::World& world) {
  for (engine::Node* root : world.roots()) {
    if (root->name() == kSceneRootName) return root;
  }
  for (engine::Node* root : world.roots()) {
    if (engine::Node* found = root->FindDescendant(kSceneRootName)) return found;
  }
  return nullptr;
}

}  // namespace CollectLogic
