#pragma once
// Finds the topmost graphic under a screen point: the last one painted of all canvases whose
// raycast_target is set, that is active and enabled, not below a CanvasGroup that lets touches
// through, inside every ClipRect above it, and whose rectangle holds the point at a valid
// location (Graphic::IsRaycastLocationValid).
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas_painter.h"

namespace engine {

class Graphic;
class World;

class CanvasRaycaster {
 public:
  explicit CanvasRaycaster(World& world) : world_(world) {}
  // The painting order is read again at the next raycast (after handlers changed the scene).
  void Invalidate() { valid_ = false; }
  Graphic* Raycast(Vec2 screen_pixels);

 private:
  struct CanvasOrder {
    Canvas* canvas;
    std::vector<PaintEntry> entries;
  };
  World& world_;
  bool valid_ = false;
  std::vector<CanvasOrder> order_;
};

}  // namespace engine
