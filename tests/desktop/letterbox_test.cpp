// The game's screen in windows of any shape, and mouse positions mapped back through the bars.
#include "desktop/letterbox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

const engine::Vec2 kPortrait{1080, 1920};

TEST(Letterbox, FitsTheScreenShapeCentred) {
  struct Case {
    const char* name;
    int width, height;
    engine::Vec2 screen;
    PixelRect expected;
  };
  // The smaller of the two scales wins. For 1200 x 700 that is 700 / 1920, giving a width of
  // 393.75, rounded to 394, and a left bar of (1200 - 394) / 2 = 403. An odd remainder is cut, not
  // rounded: (1500 - 889) / 2 = 305.5 gives 305. A window without width yields an empty box.
  const Case cases[] = {
      {"same shape", 540, 960, kPortrait, {0, 0, 540, 960}},
      {"wide window: bars left and right", 1200, 700, kPortrait, {403, 0, 394, 700}},
      {"tall window: bars above and below", 500, 1500, kPortrait, {0, 305, 500, 889}},
      {"landscape screen", 1000, 1000, {1920, 1080}, {0, 218, 1000, 563}},
      {"a window of no size", 0, 700, kPortrait, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitLetterbox(c.width, c.height, c.screen), c.expected);
  }
}

TEST(Letterbox, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  const PixelRect box{403, 0, 394, 700};
  struct Case {
    const char* name;
    engine::Vec2 window;
    bool clamp;
    std::optional<engine::Vec2> expected;
  };
  // The far edges count as inside: 797 is 403 + 394 and maps to 1080 even without clamping. On a
  // bar the clamp flag decides between no point and the nearest edge.
  const Case cases[] = {
      {"centre", {600, 350}, false, engine::Vec2(540, 960)},
      {"top left corner", {403, 0}, false, engine::Vec2(0, 1920)},
      {"bottom right corner", {797, 700}, false, engine::Vec2(1080, 0)},
      {"on the left bar", {100, 350}, false, std::nullopt},
      {"on the left bar, held to the edge", {100, 350}, true, engine::Vec2(0, 960)},
      {"beyond the bottom right, held", {2000, 900}, true, engine::Vec2(1080, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = WindowToScreen(c.window, box, kPortrait, c.clamp);
    // Comparing presence first, and stopping there on a mismatch, keeps the reads of c.expected
    // below from touching an empty optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_NEAR(got->x, c.expected->x, 1e-3);
      EXPECT_NEAR(got->y, c.expected->y, 1e-3);
    }
  }
}

TEST(Letterbox, WindowOpensAsLargeAsFitsButNoLargerThanTheScreen) {
  // The height is 92 percent of 1024, rounded to 942; the width follows the screen's shape, and
  // the rest is split evenly: (1280 - 530) / 2 = 375 and (1024 - 942) / 2 = 41.
  const PixelRect small = InitialWindowSize({0, 0, 1280, 1024}, kPortrait);
  EXPECT_EQ(small, (PixelRect{375, 41, 530, 942}));

  const PixelRect large = InitialWindowSize({100, 0, 3000, 3000}, kPortrait);
  EXPECT_EQ(large.width, 1080);
  EXPECT_EQ(large.height, 1920);
  // The area's own origin of 100 must be added to the centring, or the window would sit too far
  // left on such a display.
  EXPECT_EQ(large.x, 100 + (3000 - 1080) / 2);
}

}  // namespace
}  // namespace desktop
