#pragma once
// A drawable with a sorting order: among the transparent things of a scene pass, lower orders
// paint first, and distance decides only between equal orders. Content field: sorting_order.
#include "engine/graphics/draw_list.h"

namespace engine {

class SortedDrawable : public Drawable {
 public:
  int sorting_order = 0;
};

}  // namespace engine
