/*
 * Gives out a GL texture for each picture or glyph page a draw names, uploading on first use and
 * again when the source bytes change. Both forms of Of stamp their entry with the current frame;
 * EndFrame advances that count and at intervals lets Sweep delete entries long unstamped. A
 * picture comes from those adopted ahead if one matches, else from a decode on the spot, and one
 * kept without its top level can gain it later from a background decode. The context must be
 * current throughout, in the destructor too.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {
namespace {

constexpr std::uint64_t kUnusedFrames = 60ull * 60 * 5;  // five minutes at 60 frames a second
constexpr std::uint64_t kSweepEvery = 600;
constexpr std::uint64_t kAheadFrames = 600;  // pictures decoded ahead and not drawn by then go

// Leaves the new texture bound, which BlankPage relies on. With mipmaps true the texture is
// incomplete until its whole chain of levels exists.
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
  // Rows are tightly packed; the default alignment of 4 would misread rows whose byte length is
  // not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWhiteSize, kWhiteSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               white);
  glGenerateMipmap(GL_TEXTURE_2D);
}

// Uploads a decoded picture to `texture`; false when it did not decode.
bool UploadPicture(GLuint texture, const DecodedPicture& picture) {
  if (picture.levels.empty()) return false;
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t level = 0; level < picture.levels.size(); ++level) {
    const DecodedPicture::Level& l = picture.levels[level];
    glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, l.width, l.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, l.texels.data());
  }
  // A single level means the decoder made no chain, so GL builds the rest.
  if (picture.levels.size() == 1) glGenerateMipmap(GL_TEXTURE_2D);
  return true;
}

}  // namespace

void TextureCache::Adopt(std::future<PicturesAhead> ahead) { ahead_coming_ = std::move(ahead); }

std::optional<DecodedPicture> TextureCache::TakeAhead(const TextureData& data) {
  // get() blocks until the decoding is done and leaves the future invalid, so this wait happens
  // once per adoption.
  if (ahead_coming_.valid()) ahead_ = ahead_coming_.get();
  auto& pictures = ahead_.pictures;
  const auto found =
      std::find_if(pictures.begin(), pictures.end(),
                   [&data](const PicturesAhead::Picture& p) { return p.png == data.png; });
  if (found == pictures.end()) return std::nullopt;
  DecodedPicture decoded = std::move(found->decoded);
  pictures.erase(found);
  return decoded;
}

// Clear spares these two textures, so they outlive a Clear and are deleted here.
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

// One red channel without mipmaps, the form glyph pages have, as White has the form of pictures.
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
  // Entries are keyed by address, which another picture may come to occupy, so the PNG's own
  // pointer and size are compared as well.
  const bool current =
      entry.texture && entry.bytes == data.png.data() && entry.byte_count == data.png.size();
  if (current && !(whole && entry.skipped > 0)) return entry.texture;
  if (current) {
    // Kept without its top level and now drawn where the top is read: the picture is decoded
    // and its levels made again on another thread, and it is drawn from its lower levels for
    // the few frames that takes, so that the frame which first needs it does not wait for them.
    if (!entry.whole.valid()) {
      // Only the decoding runs on the other thread; the upload waits for a later call here, where
      // the context is current.
      entry.whole = std::async(std::launch::async, [png = data.png] {
        return DecodePicture(png.data(), png.size(), false);
      });
      return entry.texture;
    }
    if (entry.whole.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return entry.texture;
    }
    // get() empties the future, so a failed decode falls through to the full path below, which
    // ends in white.
    if (UploadPicture(entry.texture, entry.whole.get())) {
      entry.skipped = 0;
      return entry.texture;
    }
  }
  // Drops a decode begun for earlier bytes, so that it cannot be uploaded over the new picture.
  // Letting go of a std::async future waits for its task if it is still running.
  entry.whole = {};
  if (!entry.texture) entry.texture = NewTexture(true);
  // Recorded before decoding, so a PNG that fails counts as current and is not decoded again at
  // each draw.
  entry.bytes = data.png.data();
  entry.byte_count = data.png.size();
  // One decoded ahead is whole, which serves any draw.
  std::optional<DecodedPicture> ahead = TakeAhead(data);
  const DecodedPicture decoded =
      ahead ? std::move(*ahead)
            : DecodePicture(data.png.data(), data.png.size(), skip_top_ && !whole);
  entry.skipped = decoded.skipped;
  if (!UploadPicture(entry.texture, decoded)) {
    // White counts as whole; otherwise a draw reading the top level would start another decode.
    entry.skipped = 0;
    LogError("a texture of " + std::to_string(data.width) + "x" + std::to_string(data.height) +
             " does not decode as PNG; it is drawn white");
    UploadWhite(entry.texture);
  }
  return entry.texture;
}

// For an uploaded picture the answer is what its texture really lacks, whatever the present
// setting; for others it is what an upload now would do. It neither creates nor stamps an entry.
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
    // Returns without stamping, so asking to warm a picture does not keep it from being swept.
    if (entry.bytes == data.png.data() && entry.byte_count == data.png.size()) return false;
  }
  Of(data);
  return true;
}

GLuint TextureCache::Of(const GlyphAtlas& atlas, int page) {
  if (page < 0 || page >= atlas.page_count()) return White();
  const GlyphAtlas::Page& source = atlas.page(page);
  const int size = atlas.page_size();
  // GL would read size * size bytes, past the end of a shorter page.
  if (source.pixels.size() < std::size_t(size) * size) return White();
  Entry& entry = pages_[{&atlas, page}];
  entry.last_used = frame_;
  if (entry.texture && entry.bytes == source.pixels.data() && entry.version == source.version) {
    return entry.texture;
  }
  // New storage is made when the pixels have moved, since the page size may differ too; a mere
  // version change rewrites the existing storage.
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

// An entry last drawn in frame 100 is 17900 frames old at the sweep of frame 18000 and stays; at
// 18600 it is 18500 old, over the limit of 18000, and goes.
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
  // Equality makes this run once, as frame_ only grows.
  if (frame_ == kAheadFrames) {
    ahead_coming_ = {};
    ahead_.pictures = {};
  }
  if (frame_ % kSweepEvery != 0) return;
  Sweep(pictures_);
  Sweep(pages_);
}

// Entries go along with their textures, so the next Of for the same picture or page uploads it
// afresh instead of returning a deleted name.
void TextureCache::Clear() {
  ahead_coming_ = {};
  ahead_.pictures.clear();
  for (auto& [key, entry] : pictures_) glDeleteTextures(1, &entry.texture);
  for (auto& [key, entry] : pages_) glDeleteTextures(1, &entry.texture);
  pictures_.clear();
  pages_.clear();
}

}  // namespace engine
