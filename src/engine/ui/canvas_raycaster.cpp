/*
 * Walks the painting order backwards, so the first graphic that passes the tests is the topmost
 * one. The order is cached between calls until Invalidate is called.
 */
#include "engine/ui/canvas_raycaster.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* CanvasRaycaster::Raycast(Vec2 screen_pixels) {
  if (!valid_) {
    order_.clear();
    for (Canvas* canvas : RootCanvases(world_)) {
      CanvasOrder& o = order_.emplace_back(CanvasOrder{canvas, {}});
      PaintOrder(*canvas, o.entries);
    }
    valid_ = true;
  }
  for (auto c = order_.rbegin(); c != order_.rend(); ++c) {
    const Vec2 local = c->canvas->ScreenToCanvas(screen_pixels);
    // Clips are stored in the pass's space, so the point has to be brought there before it is
    // compared.
    const Vec2 point(c->canvas->node().TransformPoint({local, 0}));
    for (auto e = c->entries.rbegin(); e != c->entries.rend(); ++e) {
      auto* graphic = dynamic_cast<Graphic*>(e->drawable);
      if (!graphic || !graphic->raycast_target || !e->blocks_raycasts) continue;
      // Asked again because the graphic may have been disabled since the order was cached.
      if (!graphic->active_and_enabled()) continue;
      if (HasClip(e->clip) && !RectFromClip(e->clip).Contains(point)) continue;
      if (graphic->HitTest(point)) return graphic;
    }
  }
  return nullptr;
}

}  // namespace engine
