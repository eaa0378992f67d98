/*
 * Clears a 64 by 32 offscreen context to opaque red and expects full red in the pixel read back at
 * (3, 3).
 */
#include <gtest/gtest.h>
#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"
TEST(Probe, Clear) {
  std::string error;
  auto c = engine::OffscreenContext::Make(64, 32, error);
  ASSERT_TRUE(c) << error;
  printf("%s / %s samples %d\n", glGetString(GL_VERSION), glGetString(GL_RENDERER), c->samples());
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  auto p = c->Read();
  EXPECT_EQ(p.At(3, 3)[0], 255);
}
