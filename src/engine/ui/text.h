#pragma once
// A text on the canvas, in signed-distance glyphs of its font (see glyph_atlas.h): aligned nine
// ways, wrapped at its rectangle's width, optionally shrunk to fit (best fit picks the largest
// whole size from min_size to max_size at which it fits the rectangle) and outlined.
//
// The layout is kept until the text, its settings or its rectangle change.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  const FontData* font = nullptr;
  float font_size = 30;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = false;
  bool best_fit = false;
  int min_size = 10;
  int max_size = 40;
  float line_spacing = 1;
  bool outline = false;
  Color outline_color{0, 0, 0, 1};
  float outline_width = 2;  // canvas units around each glyph

  // The layout as it would be painted now (nullptr without a usable font).
  const TextLayout* Layout();
  // Size of the text on one line per paragraph at font_size, without wrapping.
  Vec2 PreferredSize();

  static void Describe(TypeBuilder<Text>& t);

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  void Draw(DrawContext& ctx) override;

 private:
  GlyphAtlas* Atlas();
  TextSettings Settings() const;
  // Quads of the laid-out glyphs on one atlas page (-1: all pages).
  void AddGlyphs(UiMesh& mesh, const TextLayout& layout, const GlyphAtlas& atlas, int page) const;

  struct Key {
    std::string text;
    const FontData* font = nullptr;
    TextSettings settings;
    Rect rect;
  };
  bool have_layout_ = false;
  Key key_;
  TextLayout layout_;
};

}  // namespace engine
