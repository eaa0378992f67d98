/*
 * Draws from a mesh kept between frames, refilling it just when it is out of date.
 */
#include "engine/ui/mesh_graphic.h"

namespace engine {

void MeshGraphic::Draw(DrawContext& ctx) {
  // A fully transparent graphic returns before the rebuild, so dirty_ stays set until it shows.
  if (color.a * ctx.alpha <= 0) return;
  const Rect r = rect();
  if (dirty_ || !(r == built_rect_) || color != built_color_) {
    mesh_.Clear();
    PopulateMesh(mesh_);
    dirty_ = false;
    built_rect_ = r;
    built_color_ = color;
  }
  if (mesh_.empty()) return;
  DrawItem item;
  FillItem(item);
  EmitMesh(ctx, mesh_, item);
}

void MeshGraphic::FillItem(DrawItem& item) const {
  Graphic::FillItem(item);
  item.texture = sprite ? sprite->texture_data : nullptr;
}

}  // namespace engine
