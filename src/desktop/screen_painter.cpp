#include "desktop/screen_painter.h"

#include "engine/graphics/collect_draws.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace desktop {

std::unique_ptr<ScreenPainter> ScreenPainter::Create(std::string& error) {
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Make(error);
  if (!renderer) {
    error = "Cannot draw the game with this OpenGL ES: " + error;
    return nullptr;
  }
  return std::unique_ptr<ScreenPainter>(new ScreenPainter(std::move(renderer)));
}

ScreenPainter::~ScreenPainter() = default;

PaintStats ScreenPainter::Paint(engine::World& world, const PixelRect& letterbox,
                                int drawable_height) {
  // After the first frame, which shows as soon as it can, the renderer readies a state of its
  // own a frame; the frame's drawing clears what that leaves.
  if (painted_) renderer_->WarmState();
  painted_ = true;
  renderer_->set_picture_scale(float(letterbox.height) / engine::Canvas::kHeight);
  list_.Clear();
  engine::CollectDraws(world, list_);
  // The renderer clears the whole drawable, bars included, and counts rows from the bottom.
  const int bottom = drawable_height - (letterbox.y + letterbox.height);
  renderer_->Draw(list_, letterbox.width, letterbox.height, letterbox.x, bottom);
  const engine::RenderStats stats = renderer_->stats();
  // A picture that a screen will show is uploaded before the screen opens.
  renderer_->WarmOne(world.assets());
  return PaintStats{std::size_t(stats.draws), std::size_t(stats.triangles)};
}

}  // namespace desktop
