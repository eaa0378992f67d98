#pragma once
// Appends to a DrawList what the world shows this frame: one pass per active camera, lowest depth
// first (cameras of equal depth in tree order).
//
// A scene pass visits the active, enabled Drawables on layers the camera sees, except those on or
// under a canvas; it keeps their opaque meshes first, in tree order, then every other item back
// to front (by sorting order, then by distance from the camera). A canvas camera's pass is
// painted by the registered CanvasPainter (canvas_painter.h).
#include "engine/graphics/draw_list.h"

namespace engine {

class World;
class Node;

void CollectDraws(World& world, DrawList& list);

// Whether the node carries a canvas, whose subtree belongs to canvas passes only: a component
// registered as "Canvas".
bool IsCanvasNode(const Node& node);

}  // namespace engine
