/*
 * Spreads the colour of visible pixels into the transparent ones around them and encodes images as
 * PNG. BleedEdges works in place, one ring of pixels per round, and leaves alpha as it is;
 * EncodePng gathers the pieces stb passes to its callback into one vector.
 */
#include "pack/image.h"

#include <stb_image_write.h>

namespace pack {

void BleedEdges(Image& image, int rounds) {
  std::vector<std::uint8_t> filled(std::size_t(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      filled[std::size_t(y) * image.width + x] = image.At(x, y)[3] > 0;
  }
  for (int round = 0; round < rounds; ++round) {
    // Pixels coloured in this round are marked only in the copy, so they serve as neighbours from
    // the next round on. Marked at once, they would drag colour along the scan order.
    std::vector<std::uint8_t> next = filled;
    bool changed = false;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (filled[std::size_t(y) * image.width + x]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            if (!filled[std::size_t(ny) * image.width + nx]) continue;
            const std::uint8_t* p = image.At(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
          }
        }
        if (count == 0) continue;
        std::uint8_t* p = image.At(x, y);
        // Whole-number mean of the filled neighbours: reds of 10 and 13 give 11.
        for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(sum[c] / count);
        next[std::size_t(y) * image.width + x] = 1;
        changed = true;
      }
    }
    filled = std::move(next);
    // Nothing changed, so either all pixels are filled or none ever was.
    if (!changed) break;
  }
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
      },
      &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

}  // namespace pack
