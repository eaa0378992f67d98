#include "engine/render/picture_decode.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/runtime/package.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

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

}  // namespace

DecodedPicture DecodePicture(const std::uint8_t* png, std::size_t size, bool skip_top) {
  DecodedPicture picture;
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      size == 0 ? nullptr
                : stbi_load_from_memory(png, static_cast<int>(size), &width, &height, &channels, 4),
      stbi_image_free);
  if (!decoded) return picture;
  const std::size_t count = std::size_t(width) * height * 4;
  std::vector<std::uint8_t> texels(decoded.get(), decoded.get() + count);
  decoded.reset();
  for (std::size_t i = 0; i < count; i += 4) {
    const unsigned a = texels[i + 3];
    for (int c = 0; c < 3; ++c) {
      texels[i + c] = static_cast<std::uint8_t>((texels[i + c] * a + 127) / 255);
    }
  }
  const bool levels = PowerOfTwo(width) && PowerOfTwo(height);
  const bool skip = skip_top && levels && width > 1 && height > 1;
  picture.skipped = skip ? 1 : 0;
  if (!skip) picture.levels.push_back({width, height, texels});
  if (!levels) return picture;
  std::vector<std::uint8_t> below;
  while (width > 1 || height > 1) {
    Halve(texels, width, height, below);
    picture.levels.push_back({width, height, below});
    std::swap(texels, below);
  }
  return picture;
}

PicturesAhead DecodeBundlePictures(const Package& package, const std::vector<std::string>& keys) {
  PicturesAhead ahead;
  for (const std::string& key : keys) {
    std::string error;
    const std::unique_ptr<BundleData> bundle = package.ReadBundle(key, error);
    if (!bundle) continue;  // the game reports it when it loads the bundle itself
    for (const auto& [name, data] : bundle->textures) {
      ahead.pictures.push_back({data.png, DecodePicture(data.png.data(), data.png.size(), false)});
    }
  }
  return ahead;
}

}  // namespace engine
