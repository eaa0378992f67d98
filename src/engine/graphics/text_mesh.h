#pragma once
// A text standing in the world, in its node's x-y plane: font_size is the size the font is laid
// out at, character_size the world units per font unit (so a line is about font_size x
// character_size high). Anchored at the node by anchor.
//
// The glyphs come from the text layout (TextMeshLayout below); until one is registered a text
// mesh draws nothing.
//
// Content fields: text, font (a Font asset), font_size (int), character_size, color, anchor
// ("UpperLeft" ... "LowerRight"), alignment ("Left" | "Center" | "Right"), outline_color,
// outline_width, sorting_order.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/type_registry.h"

namespace engine {

class GlyphAtlas;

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

enum class TextAlignment { Left, Center, Right };
constexpr auto EnumEntries(TextAlignment) {
  return std::array{std::pair{"Left", TextAlignment::Left},
                    std::pair{"Center", TextAlignment::Center},
                    std::pair{"Right", TextAlignment::Right}};
}

// One glyph laid out: its rectangle in font units with y up, the anchor point at (0, 0), and
// its place in the atlas.
struct GlyphQuad {
  Vec2 min{0};
  Vec2 max{0};
  Vec2 uv_min{0};  // texture coordinates of the bottom-left corner
  Vec2 uv_max{0};  // and of the top-right one
};

struct TextMeshLayoutRequest {
  const std::string* text = nullptr;
  const FontData* font = nullptr;  // nullptr: the default font
  int font_size = 0;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Left;
};

// Lays a text out into glyphs (appended to out) and returns the atlas they are in, or nullptr
// for nothing to draw. Registered by the text module.
using TextMeshLayout = const GlyphAtlas* (*)(const TextMeshLayoutRequest& request,
                                             std::vector<GlyphQuad>& out);
void SetTextMeshLayout(TextMeshLayout layout);

class TextMesh : public SortedDrawable {
 public:
  std::string text;
  const FontData* font = nullptr;
  int font_size = 40;
  float character_size = 0.1f;
  Color color{1};
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  Color outline_color{0.114f, 0.141f, 0.251f, 1};
  float outline_width = 0;

  void Draw(DrawContext& ctx) override;

  static void Describe(TypeBuilder<TextMesh>& t);
};

}  // namespace engine
