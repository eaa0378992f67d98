#pragma once
// A box that rays can hit, on its node's layer: centre and size in the node's own units, turned
// and scaled with the node. Content fields: center, size.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};

  static void Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  }
};

}  // namespace engine
