#pragma once
// Painting the canvases. CollectCanvasDraws adds one pass per canvas that is active, in the
// canvases' sorting order, after whatever passes the list already holds (the cameras' passes):
// a canvas paints over the scene. The pass's space is world space, which below a root canvas is
// canvas space; its view is orthographic over the canvas rectangle.
//
// Within a canvas, drawables paint in painting order (PaintOrder): depth first in sibling order,
// a node's own drawables before its children; a SortChildrenByDepth node paints its children
// farthest first; a SortingOrder subtree is lifted out and painted at its order; a ClipRect
// clips everything below it; CanvasGroup alphas multiply. 3D figures and particles on canvas
// nodes are visited in the same order. In a canvas pass painting order is the truth: items are
// not depth-sorted against one another.
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

class World;
class Canvas;
class Node;

// One drawable in painting order, with what the nodes above it say about it.
struct PaintEntry {
  Drawable* drawable = nullptr;
  Vec4 clip{0, 0, -1, -1};  // in the pass's space; width < 0: none
  float alpha = 1;
  bool blocks_raycasts = true;
  bool interactable = true;
};

// Every drawable of the canvas that is active and enabled, in painting order.
void PaintOrder(const Canvas& canvas, std::vector<PaintEntry>& out);
// The active canvases that are not inside another one, in painting order.
std::vector<Canvas*> RootCanvases(const World& world);
void CollectCanvasDraws(World& world, DrawList& list);

}  // namespace engine
