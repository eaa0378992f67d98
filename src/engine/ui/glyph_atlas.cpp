/*
 * Turns characters into distance-field bitmaps and packs them into pages. GetGlyph looks in the
 * cache first; on a miss Render draws the outline with FreeType at four times the size, pads it,
 * reduces it to a distance field, asks Reserve for a spot and copies the bytes there. GlyphAtlases
 * holds one atlas per font and renders some glyphs ahead of need.
 */
#include "engine/ui/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/ui/distance_field.h"

namespace engine {
namespace {

constexpr int kPadding = 1;     // empty pixels between glyphs
constexpr int kOversample = 4;  // outlines are rendered this many times finer than the atlas

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-5, 4) is -2,
// not -1. Glyph edges left of the pen or below the baseline are negative and must round outwards.
// b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

}  // namespace

struct GlyphAtlas::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::uint8_t> bytes;  // FreeType reads the file from here for the face's life
  ~Face() {
    // The face goes first: FT_Done_FreeType also frees the library's faces, so the other order
    // would free this one twice.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

GlyphAtlas::GlyphAtlas(const FontData& font, int page_size)
    : face_(std::make_unique<Face>()), page_size_(page_size) {
  Face& f = *face_;
  f.bytes = font.data;
  if (FT_Init_FreeType(&f.library) != 0) {
    LogError("glyph atlas: FreeType did not start");
    f.library = nullptr;
    return;
  }
  if (f.bytes.empty() ||
      FT_New_Memory_Face(f.library, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0,
                         &f.face) != 0) {
    LogError("glyph atlas: the font cannot be read");
    f.face = nullptr;
    return;
  }
  FT_Set_Pixel_Sizes(f.face, 0, kGlyphSize * kOversample);
  const float units = f.face->units_per_EM > 0 ? f.face->units_per_EM : 1000;
  // From font units to atlas pixels: with 2048 units per em, an ascender of 1900 becomes 1900 * 48
  // / 2048, about 44.5.
  const float scale = kGlyphSize / units;
  ascender_ = f.face->ascender * scale;
  descender_ = f.face->descender * scale;
  line_height_ = f.face->height * scale;
  if (line_height_ <= 0) line_height_ = ascender_ - descender_;
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::valid() const { return face_->face != nullptr; }

const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  // Empty results are cached too, so a glyph that failed is not tried again. References to map
  // elements survive later insertions.
  return glyphs_.emplace(codepoint, Render(codepoint)).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) {
  FT_Face face = face_->face;
  if (!face || !FT_HAS_KERNING(face)) return 0;
  // Looking up the indices renders either glyph if it is new, so asking for kerning can add to the
  // pages.
  const std::uint32_t a = GetGlyph(left).index, b = GetGlyph(right).index;
  if (a == 0 || b == 0) return 0;
  FT_Vector kern{};
  if (FT_Get_Kerning(face, a, b, FT_KERNING_UNSCALED, &kern) != 0) return 0;
  return static_cast<float>(kern.x) * kGlyphSize / face->units_per_EM;
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t codepoint) {
  Glyph glyph;
  FT_Face face = face_->face;
  if (!face) return glyph;
  glyph.index = FT_Get_Char_Index(face, codepoint);
  // Index 0 is not turned away: it loads the font's missing-glyph shape. Embedded bitmaps are
  // refused because the code below needs an outline.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  // A 16.16 fixed-point value in pixels of the oversampled size, hence both divisions.
  glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f / kOversample;
  // A space ends here, with its advance set and no bitmap.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int fine_w = static_cast<int>(bitmap.width), fine_h = static_cast<int>(bitmap.rows);
  if (fine_w <= 0 || fine_h <= 0) return glyph;

  // The atlas bitmap: whole atlas pixels around the ink, and the spread beyond them.
  const int left = FloorDiv(slot->bitmap_left, kOversample) - kSpread;
  // Edges count from the pen, y upwards. Across, with bitmap_left -3 and fine_w 50: left is -1 - 8
  // = -9, right is 12 + 8 = 20, so the width is 29.
  const int top = CeilDiv(slot->bitmap_top, kOversample) + kSpread;
  const int right = CeilDiv(slot->bitmap_left + fine_w, kOversample) + kSpread;
  const int bottom = FloorDiv(slot->bitmap_top - fine_h, kOversample) - kSpread;
  const int width = right - left, height = top - bottom;
  std::vector<std::uint8_t> fine(static_cast<std::size_t>(width) * height * kOversample *
                                 kOversample);
  const int fine_stride = width * kOversample;
  // Where the ink starts in the padded fine bitmap: -3 + 36 = 33 in the example above. The spread
  // keeps this at 32 or more, leaving the distances room on every side.
  const int dx = slot->bitmap_left - left * kOversample;
  const int dy = top * kOversample - slot->bitmap_top;
  for (int row = 0; row < fine_h; ++row) {
    // Rows are pitch bytes apart, which may differ from the width.
    const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::memcpy(&fine[static_cast<std::size_t>(row + dy) * fine_stride + dx], src, fine_w);
  }
  const std::vector<std::uint8_t> field = DownsampledDistanceField(
      fine, width * kOversample, height * kOversample, kOversample, kSpread);

  int page = 0, x = 0, y = 0;
  // A glyph that cannot be placed still returns its advance and index, so text keeps its spacing.
  if (!Reserve(width, height, page, x, y)) {
    LogWarning("glyph atlas: a glyph larger than a page is left out");
    return glyph;
  }
  Page& p = pages_[page];
  for (int row = 0; row < height; ++row) {
    std::memcpy(&p.pixels[static_cast<std::size_t>(y + row) * page_size_ + x],
                &field[static_cast<std::size_t>(row) * width], width);
  }
  ++p.version;
  ++version_;
  glyph.has_bitmap = true;
  glyph.page = page;
  glyph.texels = Vec4(x, y, width, height);
  glyph.offset = Vec2(left, bottom);
  glyph.size = Vec2(width, height);
  return glyph;
}

// Fills shelves from left to right and stacks them downwards; each shelf grows as high as its
// tallest glyph. Only the last page is packed, so space left on earlier pages stays empty. Fails
// only when the padded glyph exceeds a whole page.
bool GlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) {
  const int w = width + kPadding, h = height + kPadding;
  if (w > page_size_ || h > page_size_) return false;
  if (pages_.empty() || shelf_x_ + w > page_size_) {
    // Next shelf, or next page when the shelf would not fit below.
    if (!pages_.empty()) {
      shelf_y_ += shelf_height_;
      shelf_x_ = 0;
      shelf_height_ = 0;
    }
  }
  // Also reached when the current shelf has width left but the glyph is too tall for the rows
  // remaining, which starts a new page as well.
  if (pages_.empty() || shelf_y_ + h > page_size_) {
    pages_.push_back(
        Page{std::vector<std::uint8_t>(static_cast<std::size_t>(page_size_) * page_size_, 0), 1});
    ++version_;
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w;
  shelf_height_ = std::max(shelf_height_, h);
  return true;
}

void GlyphAtlases::Step(float) {
  for (auto& [font, held] : atlases_) {
    // Space to tilde is 95 characters, so a new atlas is through them in 24 steps. Glyphs already
    // cached use up a turn as well.
    for (int i = 0; i < kWarmPerStep && held.next_warm <= U'~'; ++i) {
      held.atlas->GetGlyph(held.next_warm++);
    }
  }
}

GlyphAtlas& GlyphAtlases::For(const FontData& font) {
  // Keyed by the FontData's address, so two objects with the same bytes get an atlas each.
  Held& held = atlases_[&font];
  if (!held.atlas) held.atlas = std::make_unique<GlyphAtlas>(font);
  return *held.atlas;
}

}  // namespace engine
