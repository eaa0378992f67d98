#pragma once
// Pictures drawn offscreen from draw lists built in the test. The context is made once for all
// tests; they skip, saying why, only where no GLES 3 context can be made at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_data.h"
#include "support/log_guard.h"

namespace engine::testing {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 160;
// A share of the view no item reaches (RendererOptions::large_share).
inline constexpr float kNeverLarge = 1e9f;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The pixel x to the right and y up from the bottom-left corner.
inline Rgb PixelAt(const Picture& p, int x, int y) {
  const std::uint8_t* c = p.At(x, p.height - 1 - y);
  return {c[0], c[1], c[2]};
}
inline float Brightness(Rgb c) { return (c.r + c.g + c.b) / 3.0f; }

// A canvas-like pass whose units are the target's pixels, origin at the bottom left.
inline DrawPass PixelPass() {
  DrawPass pass;
  pass.canvas = true;
  pass.view_projection =
      glm::orthoLH_NO(0.0f, float(kWidth), 0.0f, float(kHeight), -1000.0f, 1000.0f);
  return pass;
}

// Two triangles from lo to hi, uv (0, 0) at the top left.
inline DrawItem& AddQuad(DrawList& list, DrawMaterial material, Vec2 lo, Vec2 hi, Color color,
                         const TextureData* texture = nullptr, Vec2 uv_lo = {0, 1},
                         Vec2 uv_hi = {1, 0}) {
  DrawItem item;
  item.material = material;
  item.pass = static_cast<int>(list.passes.size()) - 1;
  item.texture = texture;
  item.depth_test = false;
  item.first_vertex = static_cast<std::uint32_t>(list.vertices.size());
  const std::uint32_t c = PackColor(color);
  const DrawVertex a{{lo.x, lo.y, 0}, uv_lo, c}, b{{hi.x, lo.y, 0}, {uv_hi.x, uv_lo.y}, c},
      d{{hi.x, hi.y, 0}, uv_hi, c}, e{{lo.x, hi.y, 0}, {uv_lo.x, uv_hi.y}, c};
  for (const DrawVertex& v : {a, b, d, a, d, e}) list.vertices.push_back(v);
  item.vertex_count = 6;
  list.items.push_back(item);
  return list.items.back();
}

// A picture of width x height pixels, given top row first as RGBA8.
inline TextureData MakeTexture(int width, int height, std::vector<std::uint8_t> rgba) {
  Picture picture{width, height, std::move(rgba)};
  TextureData data;
  data.width = width;
  data.height = height;
  data.png = EncodePng(picture);
  return data;
}

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    context_ = OffscreenContext::Make(kWidth, kHeight, error);
    if (!context_) skip_reason_ = error;
  }
  static void TearDownTestSuite() { context_.reset(); }
  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no GLES 3 context: " << skip_reason_;
    renderer = MakeRenderer();
    ASSERT_TRUE(renderer);
  }
  void TearDown() override {
    if (context_) context_->Bind();
    renderer.reset();
  }

  static std::unique_ptr<Renderer> MakeRenderer(RendererOptions options = {}) {
    context_->Bind();
    std::string error;
    std::unique_ptr<Renderer> made = Renderer::Make(error, options);
    EXPECT_TRUE(made) << error;
    return made;
  }
  // Draws the list over the whole target, or into the area x, y, width, height of it.
  Picture Paint(const DrawList& list, Vec4 area = {0, 0, kWidth, kHeight}) {
    return Paint(*renderer, list, area);
  }
  static Picture Paint(Renderer& with, const DrawList& list, Vec4 area = {0, 0, kWidth, kHeight}) {
    context_->Bind();
    with.Draw(list, int(area.z), int(area.w), int(area.x), int(area.y));
    return context_->Read();
  }

  std::unique_ptr<Renderer> renderer;
  testing_support::LogGuard log_guard;

 private:
  static inline std::unique_ptr<OffscreenContext> context_;
  static inline std::string skip_reason_;
};

}  // namespace engine::testing
