// The window's icon comes from the baked package: a square picture, opaque in the middle and
// clear in the rounded corners; without the package the window keeps the system's icon.
#include "desktop/window_icon.h"

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"

namespace {

using desktop_testing::kPackage;

TEST(WindowIcon, IsASquareTileWithClearCorners) {
  std::string error;
  const std::optional<desktop::IconImage> icon = desktop::LoadWindowIcon(kPackage, error);
  ASSERT_TRUE(icon) << error;
  EXPECT_EQ(icon->width, icon->height);
  EXPECT_GE(icon->width, 64);
  const auto alpha = [&](int x, int y) { return icon->rgba[(y * icon->width + x) * 4 + 3]; };
  EXPECT_EQ(alpha(1, 1), 0) << "a rounded corner";
  EXPECT_EQ(alpha(icon->width / 2, icon->height / 2), 255) << "the middle";
}

TEST(WindowIcon, AMissingPackageIsAReasonNotACrash) {
  std::string error;
  EXPECT_FALSE(desktop::LoadWindowIcon("/nonexistent-package", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
