#pragma once
// A text standing in the world, in its node's x-y plane, in the signed-distance glyphs of its
// font: one line per paragraph, placed around the node's origin by anchor (MiddleCenter centres
// it there). A line is about font_size x character_size / 10 units high; outline_width is in
// the same font units as font_size.
//
// Content fields: text, font (a Font asset; without one nothing shows), font_size (int),
// character_size, color, anchor ("UpperLeft" ... "LowerRight"), outline_color, outline_width,
// sorting_order.
#include <string>

#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/text_layout.h"

namespace engine {

class TextMesh : public SortedDrawable {
 public:
  // World units per unit of font size at a character size of 1.
  static constexpr float kUnitsPerFontUnit = 0.1f;

  std::string text;
  const FontData* font = nullptr;
  int font_size = 40;
  float character_size = 0.1f;
  Color color{1};
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color outline_color{0.114f, 0.141f, 0.251f, 1};
  float outline_width = 0;

  // The glyphs as a draw would place them, in font units around the anchor; nullptr without a
  // usable font.
  const TextLayout* Layout();

  void Draw(DrawContext& ctx) override;

  static void Describe(TypeBuilder<TextMesh>& t);

 private:
  GlyphAtlas* Atlas();

  struct Key {
    std::string text;
    const FontData* font = nullptr;
    int font_size = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool operator==(const Key&) const = default;
  };
  bool have_layout_ = false;
  Key key_;
  TextLayout layout_;
};

}  // namespace engine
