/*
 * Finds nodes by name and attaches nodes with a cleared local placement.
 */
#include "framework/scene_node_helper.h"

#include "engine/scene/node.h"

namespace GameFrameWork::SceneNodeHelper {

// The search goes depth first below the direct children, so a deep match under an earlier sibling
// wins over a shallower one under a later sibling.
engine::Node* FindTheChildNode(const engine::Node& parent, std::string_view childName) {
  if (engine::Node* direct = parent.FindChild(childName)) return direct;
  for (const engine::Node* child : parent.children()) {
    if (engine::Node* found = FindTheChildNode(*child, childName)) return found;
  }
  return nullptr;
}

void AddChildNodeToParentNode(engine::Node& parent, engine::Node& child) {
  // Attached first, so that the values set below are relative to the new parent.
  child.SetParent(&parent, false);
  child.set_local_position({0, 0, 0});
  child.set_local_scale({1, 1, 1});
  child.set_local_rotation({1, 0, 0, 0});
}

}  // namespace GameFrameWork::SceneNodeHelper
