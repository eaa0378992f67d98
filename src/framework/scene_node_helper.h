#pragma once
// Node searches and re-parenting used by the whole UI (and by the board, the scene and the
// tutorial). Inactive nodes are seen.
#include <string_view>

namespace engine {
class Node;
}

namespace GameFrameWork::SceneNodeHelper {

// A direct child of that name first; otherwise each child's subtree in sibling order, by the same
// rule. nullptr when nothing matches.
engine::Node* FindTheChildNode(const engine::Node& parent, std::string_view childName);
// Attaches the child under the parent, then resets its local placement (position 0, scale 1, no
// rotation).
void AddChildNodeToParentNode(engine::Node& parent, engine::Node& child);

}  // namespace GameFrameWork::SceneNodeHelper
