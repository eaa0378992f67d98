/*
 * Turns UTF-8 text into positioned glyph quads. LayoutText decodes the string, chooses a size, and
 * has Measure split it into lines through Breaker; it then drops lines that are too low, if asked,
 * and places the rest by alignment. Lines are index ranges into the decoded text, so that string
 * has to outlive them. Measuring and placing share the same advance and kerning rules, which keeps
 * an aligned line's glyphs within its measured width.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Without it, rounding could wrap or shrink a text whose rectangle is exactly its own size.
constexpr float kFitSlack = 0.01f;  // canvas units a line may exceed the rectangle by

// One line of code points, before it is placed.
struct Line {
  std::size_t first = 0, end = 0;  // range in the text
  float width = 0;                 // trailing spaces left out
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

struct Breaker {
  GlyphAtlas& atlas;
  const std::u32string& text;
  float scale;  // canvas units per atlas pixel

  // Kerning with the following character is included, except at the end of the text or before a
  // newline, where no neighbour shares the line.
  float Advance(std::size_t i) {
    float a = atlas.GetGlyph(text[i]).advance;
    if (i + 1 < text.size() && text[i + 1] != U'\n') a += atlas.Kerning(text[i], text[i + 1]);
    return a * scale;
  }
  // Width of [first, end) without trailing spaces.
  float Width(std::size_t first, std::size_t end) {
    while (end > first && IsSpace(text[end - 1])) --end;
    float w = 0;
    for (std::size_t i = first; i < end; ++i) {
      // The last glyph's kerning with what follows does not belong to the line.
      w += i + 1 == end ? atlas.GetGlyph(text[i]).advance * scale : Advance(i);
    }
    return w;
  }
  std::vector<Line> Break(float max_width) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The test is <= so that an empty text yields one empty line and a final newline adds another:
    // "a\n" gives two lines.
    while (start <= text.size()) {
      std::size_t end = text.find(U'\n', start);
      if (end == std::u32string::npos) end = text.size();
      BreakParagraph(start, end, max_width, lines);
      start = end + 1;
    }
    return lines;
  }
  // Fills lines greedily and cuts after the last space that fitted. With every character 10 wide
  // and a limit of 45, "ab cde" overflows at d, goes back to the break at index 3 and gives "ab "
  // (width 20) and "cde" (width 30).
  void BreakParagraph(std::size_t first, std::size_t end, float max_width,
                      std::vector<Line>& lines) {
    std::size_t line_start = first;
    while (true) {
      float pen = 0;
      std::size_t last_break = std::string::npos;  // index after a space
      std::size_t i = line_start;
      for (; i < end; ++i) {
        // A space never causes a break itself, so spaces may hang over the right edge; Width
        // leaves them out.
        if (IsSpace(text[i])) {
          last_break = i + 1;
          pen += Advance(i);
          continue;
        }
        const float glyph = atlas.GetGlyph(text[i]).advance * scale;
        // The first character of a line is accepted even if it is too wide. Otherwise the cut
        // would equal line_start and the loop would never advance.
        if (pen + glyph > max_width + kFitSlack && i > line_start) break;
        pen += Advance(i);
      }
      if (i >= end) {
        lines.push_back({line_start, end, Width(line_start, end)});
        return;
      }
      // With no space on the line, the word itself is split before the character that overflowed.
      const std::size_t cut = last_break != std::string::npos ? last_break : i;
      lines.push_back({line_start, cut, Width(line_start, cut)});
      line_start = cut;
      while (line_start < end && IsSpace(text[line_start])) ++line_start;
      // Spaces after a cut are swallowed, so a paragraph that ends in them gets no extra empty
      // line.
      if (line_start >= end) return;
    }
  }
};

struct Measured {
  std::vector<Line> lines;
  float line_height = 0;
  float block_height = 0;
  float widest = 0;
};

Measured Measure(GlyphAtlas& atlas, const std::u32string& text, const TextSettings& s, float size,
                 float max_width) {
  const float scale = size / GlyphAtlas::kGlyphSize;
  Breaker breaker{atlas, text, scale};
  Measured m;
  m.lines = breaker.Break(max_width);
  m.line_height = atlas.line_height() * scale * s.line_spacing;
  const float glyph_height = (atlas.ascender() - atlas.descender()) * scale;
  // The last line adds its glyph height rather than a full line step: glyph height 30, line height
  // 35 and three lines make 30 + 2 * 35 = 100.
  m.block_height = m.lines.empty() ? 0 : glyph_height + m.line_height * (m.lines.size() - 1);
  for (const Line& l : m.lines) m.widest = std::max(m.widest, l.width);
  return m;
}

// When wrapping is on, only a single glyph wider than the rectangle can fail the width test, so
// the height usually decides.
bool Fits(const Measured& m, const Rect& rect) {
  return m.widest <= rect.width() + kFitSlack && m.block_height <= rect.height() + kFitSlack;
}

}  // namespace

// Collects the payload bits of the lead byte and adds six from each continuation byte: C3 A9 gives
// (3 << 6) | 0x29 = U+00E9. Overlong forms and surrogate values are not checked for.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0x80) {
      if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
      } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
      } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
      } else {
        // Reached by a continuation byte without a lead byte, and by 0xF8 and above.
        extra = -1;
      }
    }
    // Also fails when the sequence would run past the end of the string, which keeps the loop
    // below within bounds.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(std::max(extra, 0)) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only one byte is skipped, so decoding resumes at the next one. E2 82 at the end of the
      // string therefore becomes two replacement characters.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

TextLayout LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextSettings& s,
                      const Rect& rect) {
  TextLayout layout;
  const std::u32string text = DecodeUtf8(utf8);
  // An infinite width leaves newlines as the only line breaks.
  const float max_width = s.wrap ? rect.width() : INFINITY;

  float size = s.font_size;
  if (s.best_fit) {
    // The minimum is raised to at least 1 and the maximum to at least the minimum. If no size
    // fits, best stays at the minimum and the text overflows.
    int lo = std::max(1, s.min_size), hi = std::max(lo, s.max_size), best = lo;
    // Binary search, which relies on larger sizes not fitting once a smaller one fails. From 10 to
    // 40 it tries 25 first, then 33 if that fits or 17 if not.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Fits(Measure(atlas, text, s, static_cast<float>(mid), max_width), rect)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  Measured m = Measure(atlas, text, s, size, max_width);
  const float scale = size / GlyphAtlas::kGlyphSize;
  const float ascent = atlas.ascender() * scale;
  const float glyph_height = (atlas.ascender() - atlas.descender()) * scale;
  if (s.truncate && m.block_height > rect.height() + kFitSlack) {
    std::size_t keep = 0;
    // If even one line is too tall, keep stays 0 and the text disappears. The line height test
    // prevents a division by zero. For height 100, glyph height 30 and line height 35, keep is 1 +
    // 2 = 3.
    if (glyph_height <= rect.height() + kFitSlack && m.line_height > 0) {
      keep =
          1 + static_cast<std::size_t>((rect.height() + kFitSlack - glyph_height) / m.line_height);
    }
    m.lines.resize(std::min(keep, m.lines.size()));
    m.block_height = m.lines.empty() ? 0 : glyph_height + m.line_height * (m.lines.size() - 1);
    // The widest line may have been dropped, so the reported width is taken again from those that
    // remain.
    m.widest = 0;
    for (const Line& l : m.lines) m.widest = std::max(m.widest, l.width);
  }
  layout.font_size = size;
  layout.size = {m.widest, m.block_height};

  // Depends on the declaration order of TextAnchor: MiddleRight is 5, which gives column 2 and row
  // 1.
  const int column = static_cast<int>(s.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(s.alignment) / 3;     // upper, middle, lower
  float top = rect.max().y;
  if (row == 1) top = rect.center().y + m.block_height / 2;
  if (row == 2) top = rect.min.y + m.block_height;
  Breaker breaker{atlas, text, scale};
  for (std::size_t n = 0; n < m.lines.size(); ++n) {
    const Line& line = m.lines[n];
    LaidLine laid;
    // y grows upwards. With top 100, ascent 20 and line height 35, the baselines are 80, 45 and
    // 10.
    laid.baseline = top - ascent - m.line_height * n;
    laid.width = line.width;
    laid.left = rect.min.x;
    if (column == 1) laid.left = rect.center().x - line.width / 2;
    if (column == 2) laid.left = rect.max().x - line.width;
    float pen = laid.left;
    for (std::size_t i = line.first; i < line.end; ++i) {
      const GlyphAtlas::Glyph& g = atlas.GetGlyph(text[i]);
      // A glyph without a bitmap makes no quad but still moves the pen.
      if (g.has_bitmap) {
        LaidGlyph quad;
        quad.lo = {pen + g.offset.x * scale, laid.baseline + g.offset.y * scale};
        quad.hi = quad.lo + g.size * scale;
        quad.page = g.page;
        quad.texels = g.texels;
        layout.glyphs.push_back(quad);
      }
      // Leaves out the kerning after the line's last character, as Width does.
      pen += i + 1 < line.end ? breaker.Advance(i) : g.advance * scale;
    }
    layout.lines.push_back(laid);
  }
  return layout;
}

}  // namespace engine
