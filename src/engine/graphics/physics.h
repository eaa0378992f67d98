#pragma once
// Ray casts against the world's box colliders.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/ray.h"

namespace engine {

class BoxCollider;
class Node;
class World;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Node* node = nullptr;
  Vec3 point{0};       // world position where the ray enters the box
  float distance = 0;  // from the ray's origin, in world units
};

namespace Physics {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The nearest box entered within max_distance whose node's layer is in layer_mask; only enabled
// colliders on active nodes count, and a box around the ray's origin is not hit.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float max_distance,
                                  std::uint32_t layer_mask = kAllLayers);

}  // namespace Physics
}  // namespace engine
