#pragma once
// What the whole-game tests share: the baked package they play, the two phone shapes, and running
// a freshly started game until the board is in front of the player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "drive/harness.h"
#include "engine/core/math.h"
#include "merge/state/merge_global_data.h"

namespace testing_support {

// The baked package: $OREBRIGHT_PACKAGE, else "package" in the working folder.
inline std::string PackageFolder() {
  const char* folder = std::getenv("OREBRIGHT_PACKAGE");
  return folder ? folder : "package";
}

struct Shape {
  const char* name;
  engine::Vec2 screen;
};
inline void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// A standard and a tall phone:
//   INSTANTIATE_TEST_SUITE_P(Shapes, Suite, BothShapes(), ShapeName);
inline auto BothShapes() {
  return ::testing::Values(Shape{"Standard", {1080, 1920}}, Shape{"Tall", {1080, 2340}});
}
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return info.param.name;
}

// Frames until the game is in front of the player, at most ten seconds of them.
inline void RunUntilInGame(drive::Harness& game) {
  const GameProject::MergeGlobalData& state = GameProject::MergeGlobalData::GetInstance();
  for (int frame = 0; frame < 60 * 10 && !state.IfInGame; ++frame) game.Frame();
  ASSERT_TRUE(state.IfInGame);
}

}  // namespace testing_support
