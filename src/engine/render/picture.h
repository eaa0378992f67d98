#pragma once
// Pixels read back from a framebuffer, and PNG files made of them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8, top row first: pixel (x, y) from the top left at rgba[(y * width + x) * 4].
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// The current read framebuffer's pixels of the rectangle (0, 0, width, height).
Picture ReadPixels(int width, int height);
std::vector<std::uint8_t> EncodePng(const Picture& picture);
// False with a message when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture, std::string& error);

}  // namespace engine
