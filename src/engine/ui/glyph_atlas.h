#pragma once
// Signed-distance glyphs of one font, made on the CPU and packed into pages that the renderer
// uploads as textures.
//
// Every glyph is rendered once: FreeType draws its outline four times finer than the atlas,
// and an exact distance transform of that bitmap gives a field at kGlyphSize pixels per em,
// reaching kSpread pixels beyond the outline on each side. A page is a square of single-channel
// bytes, row 0 at the top (uv v = 0), pixel (x, y) at pixels[y * size + x]. A byte b stands for the
// distance (b / 255 - 0.5) * 2 * kSpread atlas pixels from the outline, positive inside: 0.5 is
// the edge and one atlas pixel is 1 / (2 * kSpread) = 1/16 of the 0..1 range.
//
// Painting a Text item (DrawMaterial::Text, glyphs = this atlas, glyph_page = the page):
//   s     = texture(page, uv).r
//   aa    = max(params[0].y, fwidth(s) * 0.75)     // screen-space smoothing; crisp at any size
//   fill  = smoothstep(0.5 - aa, 0.5 + aa, s)
//   edge  = 0.5 - params[0].x                      // params[0].x: outline width in s units
//   line  = params[0].x > 0 ? smoothstep(edge - aa, edge + aa, s) : fill
//   rgb   = mix(params[1].rgb, vertex.rgb, fill)   // params[1]: outline colour
//   alpha = max(fill * vertex.a, line * params[1].a)
// The engine has already converted the outline width from canvas units and multiplied the
// canvas groups' alpha into both colours. version() and page_version() count changes so the
// renderer re-uploads a page only when it changed; pages never move or shrink, so uvs stay
// valid as the atlas grows.
//
// Main thread only. The atlas keeps its own copy of the font file.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/world.h"

namespace engine {

class GlyphAtlas {
 public:
  static constexpr int kGlyphSize = 48;  // pixels per em
  static constexpr int kSpread = 8;      // pixels of distance beyond the outline
  static constexpr int kPageSize = 1024;

  struct Glyph {
    bool has_bitmap = false;
    int page = 0;
    // Where the bitmap lies in its page, pixels from the top left: x, y, width, height.
    Vec4 texels{0};
    // The bitmap's lower-left corner relative to the pen on the baseline, atlas pixels
    // (spread included), and its size.
    Vec2 offset{0};
    Vec2 size{0};
    float advance = 0;        // atlas pixels
    std::uint32_t index = 0;  // the font's glyph index (0: the font lacks the character)
  };
  struct Page {
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
  };

  explicit GlyphAtlas(const FontData& font, int page_size = kPageSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False when FreeType could not read the font; every glyph is then empty.
  bool valid() const;
  // Renders the glyph on first use.
  const Glyph& GetGlyph(char32_t codepoint);
  // Extra advance between two characters, atlas pixels (usually negative).
  float Kerning(char32_t left, char32_t right);
  // Font metrics in atlas pixels: ascender above the baseline, descender below it (negative),
  // and the distance between baselines.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float line_height() const { return line_height_; }

  int page_size() const { return page_size_; }
  int page_count() const { return static_cast<int>(pages_.size()); }
  const Page& page(int index) const { return pages_.at(index); }
  std::uint64_t page_version(int index) const { return pages_.at(index).version; }
  std::uint64_t version() const { return version_; }

 private:
  struct Face;
  Glyph Render(char32_t codepoint);
  bool Reserve(int width, int height, int& page, int& x, int& y);

  std::unique_ptr<Face> face_;
  int page_size_;
  float ascender_ = 0, descender_ = 0, line_height_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<Page> pages_;
  std::uint64_t version_ = 0;
  // Shelf packing of the last page.
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
};

// The atlases of the run, one per font, made on first use and kept as long as the world. Each
// step renders a few more of the printable ASCII glyphs of every atlas in use (the first texts
// made it while the logo and the loading screen show), so that a screen's first frame seldom
// has a glyph to render: each is a distance transform of a fine bitmap.
class GlyphAtlases : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Particles;
  static constexpr int kWarmPerStep = 4;
  explicit GlyphAtlases(World&) {}
  void Step(float) override;
  GlyphAtlas& For(const FontData& font);

 private:
  struct Held {
    std::unique_ptr<GlyphAtlas> atlas;
    char32_t next_warm = U' ';
  };
  std::unordered_map<const FontData*, Held> atlases_;
};

}  // namespace engine
