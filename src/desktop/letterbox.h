#pragma once
// The game's fixed screen inside a window of any shape: the largest rectangle of the screen's
// shape that fits, centred, with bars on the other sides.
#include <optional>

#include "engine/core/math.h"

namespace desktop {

// A rectangle of whole pixels; y counts down from the top, as windows do.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

PixelRect FitLetterbox(int outer_width, int outer_height, engine::Vec2 screen);

// A point of the window (pixels from the top left) in the game's screen pixels from the bottom
// left. Outside the letterbox: nothing, or with `clamp` the nearest point on its edge.
std::optional<engine::Vec2> WindowToScreen(engine::Vec2 point, const PixelRect& letterbox,
                                           engine::Vec2 screen, bool clamp);

// The window size, in the display's units, at which the screen is shown as large as fits in the
// usable part of the display, but never larger than its own pixels.
PixelRect InitialWindowSize(const PixelRect& usable, engine::Vec2 screen);

}  // namespace desktop
