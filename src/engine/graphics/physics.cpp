/*
 * Finds the nearest box collider a ray enters by testing boxes one after another. Raycast gathers
 * the colliders below each root and gives the active ones to Test, which carries the ray into the
 * space of the collider's node, where the box lies along the axes, and asks EnterBox for the
 * distance. The best hit so far is handed from test to test.
 */
#include "engine/graphics/physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/box_collider.h"
#include "engine/scene/world.h"

namespace engine::Physics {
namespace {

// The t at which origin + t * direction enters the box; nullopt for a miss or an origin inside.
std::optional<float> EnterBox(Vec3 origin, Vec3 direction, Vec3 lo, Vec3 hi) {
  float enter = -INFINITY;
  float leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray almost parallel to a pair of faces can't cross them: it misses unless it starts
    // between them. Skipping the axis also avoids a division by zero.
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / direction[axis];
    float t1 = (hi[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  // With direction 1 on one axis, a box from -1 to 1 gives 4 and 6 for an origin at -5, but -1 and
  // 1 for an origin at 0, which is refused here.
  if (enter < 0) return std::nullopt;
  return enter;
}

void Test(BoxCollider& collider, const Ray& ray, float max_distance, std::uint32_t mask,
          std::optional<RaycastHit>& best) {
  Node& node = collider.node();
  if ((mask & World::LayerMask(node.layer())) == 0) return;
  const Mat4 to_local = node.world_to_local();
  const Vec3 origin = Vec3(to_local * Vec4(ray.origin, 1));
  // Not normalised: t along it is a distance along the world ray.
  const Vec3 direction = Vec3(to_local * Vec4(ray.direction, 0));
  const Vec3 half = glm::abs(collider.size) * 0.5f;
  const std::optional<float> t =
      EnterBox(origin, direction, collider.center - half, collider.center + half);
  if (!t || !std::isfinite(*t) || *t > max_distance) return;
  // Equal distances keep the collider tested first.
  if (best && best->distance <= *t) return;
  best = RaycastHit{&collider, &node, ray.At(*t), *t};
}

}  // namespace

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float max_distance,
                                  std::uint32_t layer_mask) {
  std::optional<RaycastHit> best;
  std::vector<BoxCollider*> colliders;
  for (Node* root : world.roots()) {
    colliders.clear();
    root->GetComponentsInChildren(colliders, false);
    for (BoxCollider* collider : colliders) {
      if (collider->active_and_enabled()) Test(*collider, ray, max_distance, layer_mask, best);
    }
  }
  return best;
}

}  // namespace engine::Physics
