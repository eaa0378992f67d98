#pragma once
// The meeting point of the frame's draw collection and the canvas module, so that neither
// includes the other: the canvas module registers its painter once at start-up, and
// CollectDraws calls it for every pass of a canvas camera.
#include "engine/core/math.h"

namespace engine {

class Camera;
class World;
struct DrawContext;

// Paints every canvas that the camera shows, in painting order, into ctx.pass (items of that
// pass, vertices in canvas units). The pass arrives with CanvasViewProjection; a painter may set
// ctx.view_projection and the pass's own matrix to something else. Figures and particles inside
// a canvas draw themselves when visited with ctx.in_canvas set.
using CanvasPainter = void (*)(World& world, const Camera& camera, DrawContext& ctx);

// nullptr unregisters. Without a painter, canvas passes only clear.
void SetCanvasPainter(CanvasPainter painter);
CanvasPainter GetCanvasPainter();

// Canvas units: 1920 high, aspect x 1920 wide, origin at the bottom left, z from -kCanvasDepth
// (nearest) to +kCanvasDepth, so figures on a canvas keep their depth.
inline constexpr float kCanvasHeight = 1920;
inline constexpr float kCanvasDepth = 10000;
Mat4 CanvasViewProjection(float aspect);

}  // namespace engine
