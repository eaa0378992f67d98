#pragma once
// Appends to a DrawList what the world shows this frame: one pass per active camera, lowest
// depth first (cameras of equal depth in tree order).
//
// A scene pass visits the active, enabled Drawables on layers the camera sees, except those on or
// under a canvas; it keeps their opaque meshes first, in tree order, then every other item back
// to front (by sorting order, then by distance from the camera). The canvases paint their own
// passes (CollectCanvasDraws) at the place of the first canvas camera in that order, or after
// every scene pass when there is none: raising the UI camera's depth lifts the canvases over the
// cameras below it.
#include "engine/graphics/draw_list.h"

namespace engine {

class World;

void CollectDraws(World& world, DrawList& list);

}  // namespace engine
