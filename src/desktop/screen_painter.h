#pragma once
// Paints a frame into the window: black bars, and inside the letterbox what the world shows.
// Needs the window's GL context current.
#include <cstddef>
#include <future>
#include <memory>
#include <string>

#include "desktop/letterbox.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace desktop {

struct PaintStats {
  std::size_t draws = 0;
  std::size_t triangles = 0;
};

class ScreenPainter {
 public:
  // nullptr and one clear line when the GL context cannot draw the game.
  static std::unique_ptr<ScreenPainter> Create(std::string& error);
  ~ScreenPainter();

  // `letterbox` is in the drawable's pixels, y from the top.
  PaintStats Paint(engine::World& world, const PixelRect& letterbox, int drawable_height);
  // Pictures decoding since before the window opened.
  void Adopt(std::future<engine::PicturesAhead> ahead) { renderer_->Adopt(std::move(ahead)); }

 private:
  explicit ScreenPainter(std::unique_ptr<engine::Renderer> renderer)
      : renderer_(std::move(renderer)) {}
  std::unique_ptr<engine::Renderer> renderer_;
  engine::DrawList list_;
  bool painted_ = false;
};

}  // namespace desktop
