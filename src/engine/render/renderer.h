#pragma once
// Paints a DrawList with OpenGL ES 3.0. The host makes the context (a window's, or an
// OffscreenContext) and keeps it current on this thread whenever it calls the renderer, from
// Make to destruction.
//
//   auto renderer = engine::Renderer::Make(error);   // after the context is current
//   engine::DrawList list;
//   each frame: list.Clear(); engine::CollectDraws(world, list);
//               renderer->Draw(list, drawable_width, drawable_height); swap buffers
//
// Draw paints into the framebuffer bound at the time, which needs a depth buffer for figures.
// It clears the framebuffer to opaque black first, then runs the passes in order; blending is
// premultiplied alpha. Pictures and figures are uploaded on first use and kept while they are
// drawn; glyph pages again whenever their version changes.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/picture_decode.h"

namespace engine {

class AssetIndex;

struct RenderStats {
  int draws = 0;      // draw calls
  int triangles = 0;  // triangles those calls drew
};

struct RendererOptions {
  // Joints one draw of a figure may hold; a figure with more is drawn in parts. 0: as many as
  // the driver's uniforms allow, up to 64.
  int max_joints = 0;
  // An item covering this share of its pass's view or more shares its draw only with items of
  // its own picture (see batches.h). Tests of sharing set it high, so that nothing is large.
  float large_share = 0.1f;
};

class Renderer {
 public:
  // nullptr with a message when the context is not GLES 3 or a program does not build.
  static std::unique_ptr<Renderer> Make(std::string& error, RendererOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints the list into width x height pixels of the bound framebuffer, from (x, y) up and to
  // the right of its bottom-left corner (a window that letterboxes the screen gives the offset).
  // The whole framebuffer is cleared first.
  void Draw(const DrawList& list, int width, int height, int x = 0, int y = 0);
  // Of the last Draw.
  const RenderStats& stats() const { return stats_; }
  int max_joints() const;
  // Uploads one picture of the loaded assets that has not been drawn or warmed yet, so that a
  // screen's first frame need not decode its pictures: called once a frame, it readies the
  // pictures of new bundles while the loading screen shows. False when nothing was left. Every
  // so many calls it also frees the pictures no longer among the assets that went undrawn for
  // as long.
  bool WarmOne(const AssetIndex& assets);
  // Pictures decoding since before the renderer was made: the first upload of a picture with
  // the same PNG takes that decoding.
  void Adopt(std::future<PicturesAhead> ahead);
  // Draws into a pixel of the bound framebuffer in one of the states a frame's draws can be in
  // that has not been drawn in yet, for a renderer that compiles each state on its first draw
  // (Mesa's software renderer does, for 50 to 150 ms): called once a frame before Draw while
  // the loading screen shows, it keeps that work out of the frame a screen opens in. Draw
  // clears the pixel. False when every state is done.
  bool WarmState();
  // The screen pixels a texel of a picture covers where the screen shows it at its own size (a
  // canvas unit to a texel). At half or less, pictures uploaded from then on are kept without
  // their top level, which trilinear filtering does not read there, and a draw that would read
  // it has the picture uploaded whole first: the same pixels in a quarter of the memory. 1 until
  // set.
  void set_picture_scale(float scale);
  // Frees every uploaded picture and figure, for when their bundles are gone.
  void ForgetAssets();

 private:
  struct State;
  Renderer();

  std::unique_ptr<State> state_;
  RenderStats stats_;
};

}  // namespace engine
