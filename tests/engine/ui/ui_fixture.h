#pragma once
// A world with one canvas, and small builders for nodes on it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(Vec2 screen = {1080, 1920}) : world(WorldSettings{screen}) {
    world.set_strict(true);
    RegisterUiComponents(world.types());
    canvas_node = &world.NewNode("Canvas");
    canvas = &canvas_node->AddComponent<Canvas>();
    errors_before = LoggedErrorCount();
  }
  ~UiTest() override { EXPECT_EQ(LoggedErrorCount(), errors_before) << "unexpected errors"; }

  // A node with a rectangle of this size at this local position, anchored at the parent's centre.
  Node& Box(std::string name, Node* parent, Vec2 position, Vec2 size) {
    Node& n = world.NewNode(std::move(name), parent ? parent : canvas_node);
    RectTransform& rt = n.AddComponent<RectTransform>();
    rt.set_size_delta(size);
    n.set_local_position({position, 0});
    return n;
  }
  template <class T>
  T& BoxWith(std::string name, Node* parent, Vec2 position, Vec2 size) {
    return Box(std::move(name), parent, position, size).AddComponent<T>();
  }
  DrawList Paint() {
    DrawList list;
    CollectCanvasDraws(world, list);
    return list;
  }

  World world;
  Node* canvas_node = nullptr;
  Canvas* canvas = nullptr;
  int errors_before = 0;
};

// Lower-left and upper-right corners of what an item paints.
inline Rect Bounds(const DrawList& list, const DrawItem& item) {
  Vec2 lo(1e30f), hi(-1e30f);
  for (std::uint32_t i = 0; i < item.vertex_count; ++i) {
    const Vec2 p(list.vertices[item.first_vertex + i].position);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::FromMinMax(lo, hi);
}

// Area an item covers, in pass units.
inline float Area(const DrawList& list, const DrawItem& item) {
  float sum = 0;
  for (std::uint32_t i = 0; i + 2 < item.vertex_count; i += 3) {
    const Vec2 a(list.vertices[item.first_vertex + i].position);
    const Vec2 b(list.vertices[item.first_vertex + i + 1].position);
    const Vec2 c(list.vertices[item.first_vertex + i + 2].position);
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

}  // namespace engine::testing
