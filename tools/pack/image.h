#pragma once
// RGBA8 images with straight alpha, as sprites are drawn and atlas pages stored.
#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (std::size_t(y) * width + x) * 4;
  }
};

// Gives fully transparent pixels the colour of their nearest visible neighbour, `rounds` pixels
// deep, so that filtering across an edge never pulls in black.
void BleedEdges(Image& image, int rounds);
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace pack
