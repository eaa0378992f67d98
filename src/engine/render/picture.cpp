/*
 * Turns the bound read framebuffer into a Picture, and a Picture into PNG bytes or a file.
 * WritePng relies on EncodePng, whose empty result means there is nothing to write.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/render/gl.h"

namespace engine {

Picture ReadPixels(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  const std::size_t row = std::size_t(width) * 4;
  picture.rgba.resize(row * height);
  // Rows must be packed tightly: with an alignment of 8, a row of 3 pixels would take 16 bytes,
  // not 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // GL reads the bottom row first.
  std::vector<std::uint8_t> swap(row);
  // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = &picture.rgba[row * y];
    std::uint8_t* bottom = &picture.rgba[row * (height - 1 - y)];
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return picture;
}

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  std::vector<std::uint8_t> out;
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < std::size_t(picture.width) * picture.height * 4) {
    return out;
  }
  // Captures nothing, so it converts to the C callback; the vector arrives through context.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size);
  };
  stbi_write_png_to_func(append, &out, picture.width, picture.height, 4, picture.rgba.data(),
                         picture.width * 4);
  return out;
}

bool WritePng(const std::string& path, const Picture& picture, std::string& error) {
  const std::vector<std::uint8_t> png = EncodePng(picture);
  // Checked before opening, which would empty an existing file.
  if (png.empty()) {
    error = "no picture to write";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  out.close();
  // A failed open, write or closing flush all leave the stream failed, so one check covers them.
  if (!out) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
