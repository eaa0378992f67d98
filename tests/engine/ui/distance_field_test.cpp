#include "engine/ui/distance_field.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// A 16 x 8 coarse field of a bitmap whose left half is ink, four fine pixels to a coarse one:
// the outline runs between coarse columns 7 and 8.
TEST(DistanceField, GrowsBySixteenthsOfItsRangePerPixelFromTheOutline) {
  constexpr int kFactor = 4, kWidth = 16 * kFactor, kHeight = 8 * kFactor;
  std::vector<std::uint8_t> fine(kWidth * kHeight, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth / 2; ++x) fine[y * kWidth + x] = 255;
  }
  const std::vector<std::uint8_t> field =
      DownsampledDistanceField(fine, kWidth, kHeight, kFactor, 8);
  ASSERT_EQ(field.size(), 16u * 8u);
  const struct {
    int column;
    float distance;  // coarse pixels from the outline, positive inside
  } cases[] = {{7, 0.5f}, {8, -0.5f}, {5, 2.5f}, {11, -3.5f}, {0, 7.5f}, {15, -7.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const float expected = 127.5f + c.distance * 255 / 16;
    EXPECT_NEAR(field[4 * 16 + c.column], expected, 1.0f);
  }
  // Far beyond the spread it saturates.
  const std::vector<std::uint8_t> narrow =
      DownsampledDistanceField(fine, kWidth, kHeight, kFactor, 2);
  EXPECT_EQ(narrow[4 * 16 + 0], 255);
  EXPECT_EQ(narrow[4 * 16 + 15], 0);
}

}  // namespace
}  // namespace engine::testing
