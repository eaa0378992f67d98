#pragma once
// What the whole-game tests share: the baked package they play, the two phone shapes, starting a
// game until the board is in front of the player, over a save of the test's own, and writing
// and reading the saved board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drive/harness.h"
#include "engine/core/math.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "merge/state/saved_board.h"
#include "support/package_folder.h"

namespace testing_support {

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
// Both phones and a tablet.
inline auto ThreeShapes() {
  return ::testing::Values(Shape{"Standard", {1080, 1920}}, Shape{"Tall", {1080, 2340}},
                           Shape{"Tablet", {1536, 2048}});
}
inline std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return info.param.name;
}

// Frames until the game is in front of the player, at most ten seconds of them; a failure when
// it never is.
inline void RunUntilInGame(drive::Harness& game) {
  ASSERT_TRUE(drive::RunUntilInGame(game)) << "the game never came in front of the player";
}

// Taps the first match of `path`, as the player taps what is shown; a failure without one.
inline void TapFirst(drive::Harness& game, const std::string& path) {
  const std::vector<drive::FoundNode> found = game.Find(path);
  ASSERT_FALSE(found.empty()) << path;
  game.Tap(found.front().position);
}

// With the environment variable `folder_variable` naming a folder, the frame as it stands now in
// `name`.png there, for a person to look at; nothing without it.
inline void PictureIn(const char* folder_variable, drive::Harness& game, const std::string& name) {
  const char* folder = std::getenv(folder_variable);
  if (folder == nullptr) return;
  std::string error;
  EXPECT_TRUE(game.Shot(std::string(folder) + "/" + name + ".png", error)) << error;
}

// A game on `data_dir` with the baked package, its wall clock starting at `clock`.
inline drive::HarnessOptions PlayOptions(std::string data_dir, double clock,
                                         engine::Vec2 screen = {1080, 1920}) {
  drive::HarnessOptions options;
  options.data_dir = std::move(data_dir);
  options.package_dir = PackageFolder();
  options.screen = screen;
  options.clock = clock;
  return options;
}

// Starts `game` anew and runs it until the board is in front of the player, then `settle`
// seconds more.
inline void StartInGame(std::unique_ptr<drive::Harness>& game, const drive::HarnessOptions& options,
                        double settle = 0.5) {
  game = std::make_unique<drive::Harness>(options);
  std::string error;
  ASSERT_TRUE(game->Start(error)) << error;
  testing_support::RunUntilInGame(*game);
  game->Wait(settle);
}

// A returning player: a first start writes a new player's save, `write` changes it through the
// running game, and the game starts again over it.
template <class Write>
void StartOverSave(std::unique_ptr<drive::Harness>& game, const drive::HarnessOptions& options,
                   Write write, double settle = 0.5) {
  StartInGame(game, options, settle);
  if (::testing::Test::HasFatalFailure()) return;
  write(GameFrameWork::UserFileData::GetInstance());
  if (::testing::Test::HasFatalFailure()) return;
  game.reset();
  StartInGame(game, options, settle);
}

// A saved 4 x 5 board of `cells` in row order.
inline std::string BigBoardOf(const std::vector<GameProject::SavedCell>& cells) {
  return GameProject::FormatMapData(cells, GameProject::MergeDef::MaxMapCol);
}

// Two level-15 workers away at work and two idle level-9 items: well over a coin earned while
// away.
inline constexpr const char* kWorkingBoard =
    "12*15-12*15-11*9-11*9,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0";

// A saved tutorial step past the last one: the tutorial is over.
inline constexpr int kTutorialDone = 50;

// A returning player past the tutorial at `level` with `board`, 500 coins and the fifteenth
// worker's portrait shown, last seen at `last_seen` on the game's wall clock.
inline void WriteReturningPlayer(GameFrameWork::UserFileData& save, int level,
                                 const std::string& board, double last_seen) {
  save.SetIntForKey("id_14", kTutorialDone);
  save.SetIntForKey("id_2_0", level);
  save.SetIntForKey("id_8_0", 15);
  save.SetFloatForKey("id_9_1", 500);
  save.SetIntForKey("id_9_2", 65);
  save.SetStringForKey("id_3_0", board);
  save.SetIntForKey("id_12", static_cast<int>(last_seen));
}

// The cells of a saved board in row order, as they stand in its text, whatever the board's size.
inline std::vector<GameProject::SavedCell> SavedCells(const std::string& saved) {
  std::vector<GameProject::SavedCell> board;
  std::stringstream rows(saved);
  for (std::string row; std::getline(rows, row, ',');) {
    std::stringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '-');) {
      const std::size_t star = cell.find('*');
      board.push_back({static_cast<GameProject::MergeItemState>(std::atoi(cell.c_str())),
                       star == std::string::npos ? 0 : std::atoi(cell.c_str() + star + 1)});
    }
  }
  return board;
}
// The saved board's cell states in row order: 0 locked, 10 empty, 11 to 15 an item standing or
// working, 16 a box bought in the shop and still hidden.
inline std::vector<int> SavedStates(const std::string& saved) {
  std::vector<int> states;
  for (const GameProject::SavedCell& cell : SavedCells(saved)) {
    states.push_back(static_cast<int>(cell.state));
  }
  return states;
}

}  // namespace testing_support
