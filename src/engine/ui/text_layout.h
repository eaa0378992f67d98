#pragma once
// Lays a text out in a rectangle with a font's metrics: advances, kerning and line height,
// wrapping at spaces (or inside a word longer than a line), aligned nine ways, and with best fit
// the largest whole font size between min and max at which it fits.
//
// The text is UTF-8; "\n" starts a new line and nothing else is markup. Sizes are canvas units:
// a font size of 48 draws the atlas's glyphs one texel per unit.
#include <string_view>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
constexpr auto EnumEntries(TextAnchor) {
  return std::array{std::pair{"UpperLeft", TextAnchor::UpperLeft},
                    std::pair{"UpperCenter", TextAnchor::UpperCenter},
                    std::pair{"UpperRight", TextAnchor::UpperRight},
                    std::pair{"MiddleLeft", TextAnchor::MiddleLeft},
                    std::pair{"MiddleCenter", TextAnchor::MiddleCenter},
                    std::pair{"MiddleRight", TextAnchor::MiddleRight},
                    std::pair{"LowerLeft", TextAnchor::LowerLeft},
                    std::pair{"LowerCenter", TextAnchor::LowerCenter},
                    std::pair{"LowerRight", TextAnchor::LowerRight}};
}

struct TextSettings {
  float font_size = 30;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at the rectangle's width
  bool truncate = false;  // drop the lines that do not fit the rectangle's height
  bool best_fit = false;  // pick the size from min_size..max_size instead of font_size
  int min_size = 10;
  int max_size = 40;
  float line_spacing = 1;  // times the font's line height
};

struct LaidGlyph {
  Vec2 lo, hi;  // quad corners in the rectangle's space
  int page = 0;
  Vec4 texels{0};  // the bitmap in its page: x, y, width, height, from the top left
};

struct LaidLine {
  float baseline = 0;
  float left = 0;   // where the first glyph's pen starts
  float width = 0;  // from the first pen position to the last advance, trailing spaces left out
};

struct TextLayout {
  float font_size = 0;  // the size used (best fit picks it)
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  Vec2 size{0};  // widest line, and the block's height from the first ascender to the last
                 // descender
};

TextLayout LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextSettings& settings,
                      const Rect& rect);
// Code points of UTF-8 text; a broken sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
