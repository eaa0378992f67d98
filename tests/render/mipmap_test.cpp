#include <GLES3/gl3.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <random>
#include <thread>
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

// Kept without its top level, a picture is its levels from the second down; asked for its top,
// it is whole again.
TEST_F(MipmapTest, APictureKeptWithoutItsTopLevelIsItsLowerLevels) {
  std::mt19937 random(11);
  std::vector<std::uint8_t> rgba(32 * 16 * 4);
  for (auto& v : rgba) v = static_cast<std::uint8_t>(random());
  const TextureData picture = MakeTexture(32, 16, rgba);
  TextureCache whole;
  const auto levels = Levels(whole.Of(picture), 32, 16);

  TextureCache cache;
  cache.set_skip_top(true);
  const GLuint texture = cache.Of(picture);
  EXPECT_TRUE(cache.MaySkipTop(picture));
  const auto lower = Levels(texture, 16, 8);
  ASSERT_EQ(lower.size() + 1, levels.size());
  for (std::size_t level = 0; level < lower.size(); ++level) {
    EXPECT_EQ(lower[level], levels[level + 1]) << "level " << level + 1;
  }
  // Asked for whole, it is drawn as it is until its decoding on the side is done.
  EXPECT_EQ(cache.Of(picture, true), texture);
  EXPECT_EQ(Levels(texture, 16, 8), lower);
  for (int tries = 0; tries < 2000 && cache.MaySkipTop(picture); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(cache.Of(picture, true), texture);
  }
  EXPECT_FALSE(cache.MaySkipTop(picture));
  EXPECT_EQ(Levels(texture, 32, 16), levels);
}

// A picture decoded ahead, before there was a renderer, is taken by the first upload of the same
// PNG, whole even where pictures are kept without their top level, and only once: the marker
// levels handed in stand in for the decoding, so the texture shows which was used.
TEST_F(MipmapTest, APictureDecodedAheadIsTakenOnceByTheFirstUploadOfItsPng) {
  std::mt19937 random(5);
  std::vector<std::uint8_t> rgba(16 * 16 * 4), marker(16 * 16 * 4, 255);
  for (auto& v : rgba) v = static_cast<std::uint8_t>(random());
  const TextureData picture = MakeTexture(16, 16, rgba);
  const TextureData same = MakeTexture(16, 16, rgba);  // the same PNG as another asset
  const TextureData other = MakeTexture(16, 16, marker);
  TextureCache plain;
  const auto decoded = Levels(plain.Of(picture), 16, 16);
  const auto marked = Levels(plain.Of(other), 16, 16);
  ASSERT_NE(decoded, marked);

  PicturesAhead ahead;
  ahead.pictures.push_back({picture.png, DecodePicture(other.png.data(), other.png.size(), false)});
  std::promise<PicturesAhead> coming;
  TextureCache cache;
  cache.set_skip_top(true);
  cache.Adopt(coming.get_future());
  coming.set_value(std::move(ahead));
  EXPECT_EQ(Levels(cache.Of(picture), 16, 16), marked);
  EXPECT_FALSE(cache.MaySkipTop(picture));
  // Taken once: the next asset with that PNG decodes its own, without its top level.
  EXPECT_EQ(Levels(cache.Of(same), 8, 8), std::vector(decoded.begin() + 1, decoded.end()));
}

// On a screen that shows pictures at half their size, pictures are painted as they are with
// their top level, whether drawn at half their size (the top level left out), turned, or larger
// (the top level uploaded once a draw needs it), and in either order.
TEST_F(MipmapTest, PicturesPaintTheSameWithoutTheirTopLevelWhereItIsNotRead) {
  std::mt19937 random(5);
  std::vector<std::uint8_t> rgba(64 * 64 * 4);
  for (auto& v : rgba) v = static_cast<std::uint8_t>(random() | 0x80);
  const TextureData small = MakeTexture(64, 64, rgba), large = MakeTexture(64, 64, rgba);
  DrawList list;
  list.passes.push_back(PixelPass());
  AddQuad(list, DrawMaterial::Sprite, {4, 4}, {36, 36}, {1, 1, 1, 1}, &small);    // half size
  AddQuad(list, DrawMaterial::Sprite, {40, 4}, {60, 36}, {1, 1, 1, 1}, &small);   // narrower
  AddQuad(list, DrawMaterial::Sprite, {70, 4}, {110, 44}, {1, 1, 1, 1}, &large);  // larger
  // Turned a quarter: along x it steps over rows of the picture.
  DrawItem& turned = AddQuad(list, DrawMaterial::Sprite, {120, 4}, {152, 36}, {1, 1, 1, 1}, &small);
  for (std::uint32_t i = 0; i < turned.vertex_count; ++i) {
    Vec2& uv = list.vertices[turned.first_vertex + i].uv;
    uv = {uv.y, uv.x};
  }
  const Picture wanted = Paint(list);

  std::unique_ptr<Renderer> halved = MakeRenderer();
  halved->set_picture_scale(0.5f);
  for (int frame = 0; frame < 2; ++frame) {
    const Picture got = Paint(*halved, list);
    EXPECT_EQ(got.rgba, wanted.rgba) << "frame " << frame;
  }
}

// A picture whose bundle is gone is freed once it has gone undrawn that long, never one still
// drawn; drawn again, it is uploaded again.
TEST_F(MipmapTest, PicturesOfGoneBundlesAreFreedOnceUndrawn) {
  const TextureData gone = MakeTexture(2, 2, std::vector<std::uint8_t>(16, 200));
  const TextureData drawn = MakeTexture(2, 2, std::vector<std::uint8_t>(16, 100));
  TextureCache cache;
  cache.Of(gone);
  for (int frame = 0; frame < 10; ++frame) {
    cache.Of(drawn);
    cache.EndFrame();
  }
  const auto none_kept = [](const TextureData*) { return false; };
  cache.FreeIdle(20, none_kept);
  EXPECT_EQ(cache.size(), 2u) << "neither has been undrawn for 20 frames";
  cache.FreeIdle(10, [&](const TextureData* picture) { return picture == &gone; });
  EXPECT_EQ(cache.size(), 2u) << "the undrawn one is still among the assets";
  cache.FreeIdle(10, none_kept);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.Of(gone), 0u);
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace engine::testing
