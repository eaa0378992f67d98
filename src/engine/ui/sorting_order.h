#pragma once
// Painting order on the canvas beyond sibling order.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

// Lifts the node's subtree out of its parent's painting: the canvas paints its own content at
// the canvas's sorting order, and each lifted subtree at its own order, lower first; subtrees of
// the same order keep the order of the tree. Touches follow the same order.
class SortingOrder : public Component {
 public:
  int order = 0;
  bool override_sorting = true;  // false: paints in sibling order like any node

  static void Describe(TypeBuilder<SortingOrder>& t) {
    t.Field("order", &SortingOrder::order)
        .Field("override_sorting", &SortingOrder::override_sorting);
  }
};

// Paints the node's children nearest last: by local z, largest (farthest) first, more negative
// (nearer) later; children at the same z keep sibling order.
class SortChildrenByDepth : public Component {};

}  // namespace engine
