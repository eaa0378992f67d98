#pragma once
// Where the mining scene's content hangs in the loaded game scene.
#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace CollectLogic {

inline constexpr std::string_view kSceneRootName = "CollectRoot";

// The node named "CollectRoot": a root of the world, or else the first such node below a root.
// nullptr when the scene has none.
engine::Node* FindSceneRoot(const engine::World& world);

}  // namespace CollectLogic
