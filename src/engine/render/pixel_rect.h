#pragma once
// Where a pass and its clip rectangles land on the target, in whole pixels from the bottom left.
#include "engine/graphics/draw_list.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  PixelRect Intersect(const PixelRect& o) const;
};

// The pass's viewport on a target of width x height pixels.
PixelRect ViewportPixels(const DrawPass& pass, int width, int height);
// A clip rectangle (x, y, width, height in the pass's 2D space, at z = 0) through the pass's
// view and viewport: the pixels whose centres lie inside it, within the viewport.
PixelRect ClipPixels(Vec4 clip, const Mat4& view_projection, const PixelRect& viewport);

}  // namespace engine
