#include "engine/render/texture_cache.h"

#include <stb_image.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {
namespace {

constexpr std::uint64_t kUnusedFrames = 60ull * 60 * 5;  // five minutes at 60 frames a second
constexpr std::uint64_t kSweepEvery = 600;

GLuint NewTexture(bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// White as a picture is: a few texels with their mipmaps, so that it is sampled exactly like a
// picture and a draw binding it in a picture's place needs no pipeline state of its own.
constexpr int kWhiteSize = 4;

void UploadWhite(GLuint texture) {
  std::uint8_t white[kWhiteSize * kWhiteSize * 4];
  std::fill(std::begin(white), std::end(white), std::uint8_t(255));
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWhiteSize, kWhiteSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               white);
  glGenerateMipmap(GL_TEXTURE_2D);
}

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The next level of a picture whose sides are powers of two: each texel the mean of four,
// rounded as the GL's own filtering rounds it (the row's pairs first, then the two rows), so
// the texels are the ones the GL makes, without the pass of drawing per level that a software
// renderer makes of it. `width` and `height` become the new level's.
void Halve(const std::vector<std::uint8_t>& above, int& width, int& height,
           std::vector<std::uint8_t>& below) {
  const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  const int right = width > 1 ? 4 : 0;  // a side of one texel pairs each with itself
  const std::size_t down = height > 1 ? std::size_t(width) * 4 : 0;
  below.resize(std::size_t(w) * h * 4);
  std::uint8_t* out = below.data();
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = above.data() + std::size_t(y) * 2 * width * 4;
    for (int x = 0; x < w; ++x, out += 4) {
      const std::uint8_t* a = row + std::size_t(x) * (width > 1 ? 8 : 4);
      for (int c = 0; c < 4; ++c) {
        const unsigned top = (a[c] + a[c + right] + 1u) >> 1;
        const unsigned bottom = (a[c + down] + a[c + down + right] + 1u) >> 1;
        out[c] = static_cast<std::uint8_t>((top + bottom + 1u) >> 1);
      }
    }
  }
  width = w;
  height = h;
}

// Uploads `texels` (width x height) to the bound texture as its level 0 and the mipmaps below
// it: made by Halve for a picture whose sides are powers of two, left to the GL for others.
void UploadLevels(std::vector<std::uint8_t>& texels, int width, int height) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  if (!PowerOfTwo(width) || !PowerOfTwo(height)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  std::vector<std::uint8_t> below;
  for (int level = 1; width > 1 || height > 1; ++level) {
    Halve(texels, width, height, below);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 below.data());
    std::swap(texels, below);
  }
}

// Decodes the PNG (top row first, as uvs expect) and uploads it premultiplied, without its top
// level when `skip_top` and its sides are powers of two of at least two texels; false when it
// does not decode. How many levels were left off goes to `skipped`.
bool UploadPicture(GLuint texture, const TextureData& data, bool skip_top, int& skipped) {
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      data.png.empty() ? nullptr
                       : stbi_load_from_memory(data.png.data(), static_cast<int>(data.png.size()),
                                               &width, &height, &channels, 4),
      stbi_image_free);
  if (!decoded) return false;
  const std::size_t count = std::size_t(width) * height * 4;
  std::vector<std::uint8_t> texels(decoded.get(), decoded.get() + count);
  decoded.reset();
  for (std::size_t i = 0; i < count; i += 4) {
    const unsigned a = texels[i + 3];
    for (int c = 0; c < 3; ++c) {
      texels[i + c] = static_cast<std::uint8_t>((texels[i + c] * a + 127) / 255);
    }
  }
  skipped = 0;
  if (skip_top && width > 1 && height > 1 && PowerOfTwo(width) && PowerOfTwo(height)) {
    std::vector<std::uint8_t> below;
    Halve(texels, width, height, below);
    std::swap(texels, below);
    skipped = 1;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  UploadLevels(texels, width, height);
  return true;
}

}  // namespace

TextureCache::~TextureCache() {
  Clear();
  if (white_) glDeleteTextures(1, &white_);
  if (blank_page_) glDeleteTextures(1, &blank_page_);
}

GLuint TextureCache::White() {
  if (!white_) {
    white_ = NewTexture(true);
    UploadWhite(white_);
  }
  return white_;
}

GLuint TextureCache::BlankPage() {
  if (!blank_page_) {
    const std::uint8_t zero[kWhiteSize * kWhiteSize] = {};
    blank_page_ = NewTexture(false);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kWhiteSize, kWhiteSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 zero);
  }
  return blank_page_;
}

GLuint TextureCache::Of(const TextureData& data, bool whole) {
  Entry& entry = pictures_[&data];
  entry.last_used = frame_;
  const bool current =
      entry.texture && entry.bytes == data.png.data() && entry.byte_count == data.png.size();
  if (current && !(whole && entry.skipped > 0)) return entry.texture;
  if (!entry.texture) entry.texture = NewTexture(true);
  entry.bytes = data.png.data();
  entry.byte_count = data.png.size();
  if (!UploadPicture(entry.texture, data, skip_top_ && !whole, entry.skipped)) {
    entry.skipped = 0;
    LogError("a texture of " + std::to_string(data.width) + "x" + std::to_string(data.height) +
             " does not decode as PNG; it is drawn white");
    UploadWhite(entry.texture);
  }
  return entry.texture;
}

bool TextureCache::MaySkipTop(const TextureData& data) const {
  const auto found = pictures_.find(&data);
  if (found == pictures_.end()) return skip_top_;
  const Entry& entry = found->second;
  const bool current =
      entry.texture && entry.bytes == data.png.data() && entry.byte_count == data.png.size();
  return current ? entry.skipped > 0 : skip_top_;
}

bool TextureCache::Warm(const TextureData& data) {
  if (const auto found = pictures_.find(&data); found != pictures_.end()) {
    const Entry& entry = found->second;
    if (entry.bytes == data.png.data() && entry.byte_count == data.png.size()) return false;
  }
  Of(data);
  return true;
}

GLuint TextureCache::Of(const GlyphAtlas& atlas, int page) {
  if (page < 0 || page >= atlas.page_count()) return White();
  const GlyphAtlas::Page& source = atlas.page(page);
  const int size = atlas.page_size();
  if (source.pixels.size() < std::size_t(size) * size) return White();
  Entry& entry = pages_[{&atlas, page}];
  entry.last_used = frame_;
  if (entry.texture && entry.bytes == source.pixels.data() && entry.version == source.version) {
    return entry.texture;
  }
  const bool fresh = !entry.texture || entry.bytes != source.pixels.data();
  if (!entry.texture) entry.texture = NewTexture(false);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE,
                 source.pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE,
                    source.pixels.data());
  }
  entry.bytes = source.pixels.data();
  entry.version = source.version;
  return entry.texture;
}

template <class Map>
void TextureCache::Sweep(Map& map) {
  for (auto it = map.begin(); it != map.end();) {
    if (frame_ - it->second.last_used > kUnusedFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  Sweep(pictures_);
  Sweep(pages_);
}

void TextureCache::Clear() {
  for (auto& [key, entry] : pictures_) glDeleteTextures(1, &entry.texture);
  for (auto& [key, entry] : pages_) glDeleteTextures(1, &entry.texture);
  pictures_.clear();
  pages_.clear();
}

}  // namespace engine
