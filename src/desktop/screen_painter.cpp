#include "desktop/screen_painter.h"

#include <GLES3/gl3.h>

#include "engine/graphics/collect_draws.h"

namespace desktop {

std::unique_ptr<ScreenPainter> ScreenPainter::Create(std::string& error) {
  return std::unique_ptr<ScreenPainter>(new ScreenPainter());
}

ScreenPainter::~ScreenPainter() = default;

PaintStats ScreenPainter::Paint(engine::World& world, const PixelRect& letterbox,
                                int drawable_width, int drawable_height) {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable_width, drawable_height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  list_.Clear();
  engine::CollectDraws(world, list_);
  // GL counts rows from the bottom.
  const int gl_y = drawable_height - (letterbox.y + letterbox.height);
  glViewport(letterbox.x, gl_y, letterbox.width, letterbox.height);
  return PaintStats{list_.items.size(), list_.TriangleCount()};
}

}  // namespace desktop
