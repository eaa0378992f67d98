#pragma once
// The root of a UI tree. A canvas is 1920 units high and as wide as the screen's shape makes it;
// its rectangle is centred on its node's origin, from (-width/2, -960) to (width/2, 960), and
// canvas space is its node's space. The canvas drives its node's RectTransform to that rectangle
// and keeps a root canvas node at the origin, unturned and unscaled, so canvas space is world
// space for everything below it.
//
// Painting: CollectCanvasDraws (canvas_painter.h) adds one pass per canvas. The first canvas to
// wake makes the world's PointerSystem, so touches reach the canvases from then on.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  static constexpr float kHeight = 1920;

  // Canvases paint in this order (lower first); ties keep the order of the tree.
  int sorting_order = 0;

  // Canvas size for a screen of this many pixels.
  static Vec2 SizeFor(Vec2 screen);
  Vec2 size() const;
  // Screen pixels (from the bottom left) to canvas space and back.
  Vec2 ScreenToCanvas(Vec2 pixels) const;
  Vec2 CanvasToScreen(Vec2 point) const;
  // Orthographic view of the canvas rectangle; z from -kDepth (nearest) to kDepth.
  Mat4 ViewProjection() const;
  static constexpr float kDepth = 5000;

  RectTransform& rect_transform() const;
  // The canvas that paints this node: the outermost one above it (or on it); nullptr if none.
  static Canvas* Of(const Node& node);

  static void Describe(TypeBuilder<Canvas>& t);

 protected:
  void Awake() override;
  void OnEnable() override { Drive(); }

 private:
  void Drive();
};

// Where a line through a point of the pass's space, straight into the screen, meets the node's
// plane, in the node's space; false when the node is seen edge-on or squashed flat.
bool PassPointToLocal(const Node& node, Vec2 pass_point, Vec2& local);
// The same for a screen point, through the canvas that paints the node.
bool ScreenPointToLocal(const Node& node, Vec2 screen_pixels, Vec2& local);

}  // namespace engine
