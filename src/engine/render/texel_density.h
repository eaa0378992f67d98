#pragma once
// How many texels of a picture a triangle of a flat draw steps over per pixel, which decides the
// levels trilinear filtering reads: below two texels a pixel it reads the top level.
#include "engine/core/math.h"
#include "engine/render/batches.h"
#include "engine/render/pixel_rect.h"

namespace engine {

// The fewest texels (of a picture of `texels` size) a step of one pixel along x or y crosses in
// the triangle a, b, c, as a software renderer estimates it to choose the level: the largest of
// the four derivatives of the texel coordinates. 0 when the view has perspective, where the
// figure varies over the triangle; a large number for a triangle that covers no area.
float TexelsPerPixel(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                     const Mat4& view_projection, const PixelRect& viewport, Vec2 texels);

// Whether any triangle of the batch that names `slot` may read that picture's top level.
bool ReadsTopLevel(const Batch& batch, const FlatVertex* staged, int slot,
                   const Mat4& view_projection, const PixelRect& viewport, Vec2 texels);

}  // namespace engine
