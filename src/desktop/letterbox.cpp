/*
 * Fits a screen of fixed shape into a window, carries window points back through the fitted
 * rectangle to screen points, and picks a first window size that leaves a margin on the display.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

PixelRect FitLetterbox(int outer_width, int outer_height, engine::Vec2 screen) {
  if (outer_width <= 0 || outer_height <= 0 || screen.x <= 0 || screen.y <= 0) return {};
  const double scale = std::min(outer_width / double(screen.x), outer_height / double(screen.y));
  // Rounding can reach 0 in a very thin window, so each side is held to at least 1. A 1080x1920
  // screen in a 1920x1080 window gets scale 0.5625, so 608x1080 at x 656.
  const int width = std::clamp(int(std::lround(screen.x * scale)), 1, outer_width);
  const int height = std::clamp(int(std::lround(screen.y * scale)), 1, outer_height);
  return {(outer_width - width) / 2, (outer_height - height) / 2, width, height};
}

std::optional<engine::Vec2> WindowToScreen(engine::Vec2 point, const PixelRect& letterbox,
                                           engine::Vec2 screen, bool clamp) {
  // The empty rectangle FitLetterbox gives for unusable sizes ends here, before the divisions.
  if (letterbox.width <= 0 || letterbox.height <= 0) return std::nullopt;
  float u = (point.x - letterbox.x) / float(letterbox.width);
  float v = (point.y - letterbox.y) / float(letterbox.height);
  if (clamp) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
  } else if (u < 0 || u > 1 || v < 0 || v > 1) {
    return std::nullopt;
  }
  // Window y grows downwards and screen y upwards: the letterbox's top edge, v = 0, gives
  // screen.y.
  return engine::Vec2(u * screen.x, (1 - v) * screen.y);
}

PixelRect InitialWindowSize(const PixelRect& usable, engine::Vec2 screen) {
  // A little room is left for the window's frame and title.
  constexpr float kShare = 0.92f;
  const int room_width = std::max(1, int(usable.width * kShare));
  const int room_height = std::max(1, int(usable.height * kShare));
  const float scale = std::min({1.0f, room_width / screen.x, room_height / screen.y});
  const int width = std::max(1, int(std::lround(screen.x * scale)));
  const int height = std::max(1, int(std::lround(screen.y * scale)));
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
          height};
}

}  // namespace desktop
