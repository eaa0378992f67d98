#pragma once
// Signed distances of a coverage bitmap, for glyph atlases: exact Euclidean distances on a
// finely sampled bitmap, averaged down to the coarse pixels the atlas stores.
#include <cstdint>
#include <vector>

namespace engine {

// fine: width * height coverage bytes (row 0 at the top), `factor` fine pixels to a coarse pixel
// along each axis; width and height are multiples of factor. Returns (width / factor) *
// (height / factor) bytes: 127.5 + d * 255 / (2 * spread), clamped, where d is the distance in
// coarse pixels from the outline (coverage 50%), positive inside.
std::vector<std::uint8_t> DownsampledDistanceField(const std::vector<std::uint8_t>& fine, int width,
                                                   int height, int factor, float spread);

}  // namespace engine
