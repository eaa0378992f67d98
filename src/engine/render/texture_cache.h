#pragma once
// GL textures of the frame's pictures: each TextureData decoded and uploaded once, each glyph
// page uploaded again only when its version changes. Keyed by the asset's address, checked
// against the address of its bytes so that a new asset in an old one's place is uploaded anew.
// Entries unused for a few minutes are freed, as their bundles may be gone.
//
// Where the screen shows pictures at half their size or less, their top level is never sampled
// (trilinear filtering reads it only below two texels a pixel), and pictures may be kept from
// their second level down: a quarter of the memory, the same pixels. A draw that would read the
// top level of such a picture asks for it whole: it is decoded again on another thread and drawn
// from its lower levels until it is uploaded whole a few frames later.
//
// Needs the GL context current for every call and for its destruction.
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/picture_decode.h"
#include "engine/scene/asset_data.h"

namespace engine {

class GlyphAtlas;

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Opaque white, for materials without a picture.
  GLuint White();
  // An empty texture made and sampled like a glyph page, for readying the renderer's states.
  GLuint BlankPage();
  // The texture of a picture; white when its PNG cannot be decoded (logged once). `whole`: with
  // its top level; one uploaded without it gets it once its decoding on another thread is done.
  GLuint Of(const TextureData& data, bool whole = false);
  // Pictures decoding ahead: the first upload of a picture with the same PNG takes its decoding
  // (waiting for it, if need be) instead of decoding it then. Those not taken within a few
  // seconds are dropped.
  void Adopt(std::future<PicturesAhead> ahead);
  // Decodes and uploads the picture unless it already is; true when it was uploaded now.
  bool Warm(const TextureData& data);
  // Whether pictures uploaded from now on leave out their top level (see above). Off at first.
  void set_skip_top(bool skip) { skip_top_ = skip; }
  // Whether the picture is without its top level, or would be if it were uploaded now.
  bool MaySkipTop(const TextureData& data) const;
  // A glyph page as a single-channel texture.
  GLuint Of(const GlyphAtlas& atlas, int page);
  // Frees each picture not drawn for `frames` frames of which `kept(data)` is false (a picture
  // whose bundle is gone from the assets); drawn again, it is uploaded again.
  template <class Kept>
  void FreeIdle(std::uint64_t frames, Kept&& kept) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (frame_ - it->second.last_used >= frames && !kept(it->first)) {
        glDeleteTextures(1, &it->second.texture);
        it = pictures_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Counts a frame and frees what went unused too long.
  void EndFrame();
  // Frees every texture but white.
  void Clear();
  std::size_t size() const { return pictures_.size() + pages_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    const void* bytes = nullptr;  // the asset's pixel storage when uploaded
    std::size_t byte_count = 0;
    std::uint64_t version = 0;
    std::uint64_t last_used = 0;
    int skipped = 0;                    // levels left off the top
    std::future<DecodedPicture> whole;  // the picture with its top level, while it decodes
  };
  template <class Map>
  void Sweep(Map& map);
  // The picture decoded ahead from the same PNG, if any; it is taken out.
  std::optional<DecodedPicture> TakeAhead(const TextureData& data);

  std::unordered_map<const TextureData*, Entry> pictures_;
  std::map<std::pair<const GlyphAtlas*, int>, Entry> pages_;
  std::future<PicturesAhead> ahead_coming_;
  PicturesAhead ahead_;
  GLuint white_ = 0;
  GLuint blank_page_ = 0;
  bool skip_top_ = false;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
