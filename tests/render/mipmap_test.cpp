#include <GLES3/gl3.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/texture_cache.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// Every level of the texture, read back through a framebuffer.
std::vector<std::vector<std::uint8_t>> Levels(GLuint texture, int width, int height) {
  std::vector<std::vector<std::uint8_t>> levels;
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (int level = 0;; ++level) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    auto& texels = levels.emplace_back(std::size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    if (width == 1 && height == 1) break;
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return levels;
}

using MipmapTest = RenderTest;

// A picture's mipmaps are the ones the GL makes of its premultiplied texels, to the texel, for
// square, wide and tall pictures down to their last level.
TEST_F(MipmapTest, APicturesMipmapsAreTheOnesTheGlMakes) {
  std::mt19937 random(7);
  for (const auto& [width, height] : {std::pair{16, 16}, std::pair{64, 8}, std::pair{2, 32}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (auto& v : rgba) v = static_cast<std::uint8_t>(random());
    const TextureData picture = MakeTexture(width, height, rgba);
    TextureCache cache;
    const auto made = Levels(cache.Of(picture), width, height);

    std::vector<std::uint8_t> premultiplied = rgba;
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
      for (int c = 0; c < 3; ++c) {
        premultiplied[i + c] =
            std::uint8_t((premultiplied[i + c] * premultiplied[i + 3] + 127) / 255);
      }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const auto wanted = Levels(texture, width, height);
    glDeleteTextures(1, &texture);

    ASSERT_EQ(made.size(), wanted.size());
    for (std::size_t level = 0; level < made.size(); ++level) {
      EXPECT_EQ(made[level], wanted[level]) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace engine::testing
