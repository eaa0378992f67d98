// The game where players rarely take it: the clock set back or years ahead, between two starts
// and while the game is away; level 100 with a board of level-20 items; a disk that fills up
// and a data folder that turns read-only. Nothing crashes, no progress is lost, and nothing paid
// or counted goes beyond what it should.
//
// OREBRIGHT_SHOTS names a folder to keep the pictures in, for a person to look at.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/scene_node_helper.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/saved_board.h"
#include "screens/off_line_reward_layer.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeCoin;
using GameProject::MergeGlobalData;

constexpr double kClock = 1700000000;
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;
using testing_support::kTutorialDone;
using testing_support::kWorkingBoard;

void Picture(drive::Harness& game, const std::string& name) {
  testing_support::PictureIn("OREBRIGHT_SHOTS", game, name);
}

class OddGame : public ::testing::Test {
 protected:
  void Start(double clock, const std::string& dir = {}) {
    testing_support::StartInGame(
        game_, testing_support::PlayOptions(dir.empty() ? folder_.path() : dir, clock), 1);
  }
  // A returning player at `level` with `board`, last seen an hour after the clock, so that the
  // loading time earns nothing.
  void StartWith(int level, const std::string& board, double clock,
                 const std::function<void(GameFrameWork::UserFileData&)>& more = {}) {
    testing_support::StartOverSave(
        game_, testing_support::PlayOptions(folder_.path(), clock),
        [&](GameFrameWork::UserFileData& save) {
          testing_support::WriteReturningPlayer(save, level, board, clock + 3600);
          if (more) more(save);
        },
        1);
  }
  // The offline reward on the screen, taken; nothing when none is offered.
  std::optional<MergeCoin> TakeOfflineReward() {
    engine::Node* canvas = game_->world().FindWithTag("_TagCanvas");
    engine::Node* form =
        canvas ? GameFrameWork::SceneNodeHelper::FindTheChildNode(*canvas, "OffLineRewardLayer")
               : nullptr;
    if (form == nullptr || !form->active_in_hierarchy()) return std::nullopt;
    const MergeCoin amount = form->GetComponent<GameProject::OffLineRewardLayer>()->Coins();
    game_->Wait(1.5);
    game_->Tap(game_->Find("OffLineRewardLayer/getbt").at(0).position);
    game_->Wait(1.5);
    return amount;
  }
  static MergeCoin Coins() { return MergeGlobalData::GetInstance().GetPlayerCoins(); }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

// Away for a day or for twenty years pays the same: the reward stops growing after twenty hours.
// A clock set back pays nothing, and a later absence from the earlier time pays again.
TEST_F(OddGame, AClockSetBackOrYearsAheadBetweenTwoStartsPaysWhatADayWould) {
  struct Case {
    const char* name;
    double later;  // from the last save to the next start
  };
  const Case cases[] = {{"a day", kDay},
                        {"ten years", 10 * kYear},
                        {"twenty years, past 2038", 20 * kYear},
                        {"a year back", -kYear}};
  std::optional<MergeCoin> day;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(9, kWorkingBoard, kClock);
    const std::string board = game_->SavedValue("id_3_0").value_or("");
    game_.reset();
    Start(kClock + c.later);
    const MergeCoin before = Coins();
    const std::optional<MergeCoin> paid = TakeOfflineReward();
    EXPECT_EQ(MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0), 9);
    EXPECT_EQ(game_->SavedValue("id_3_0").value_or(""), board);
    if (c.later < 0) {
      EXPECT_FALSE(paid.has_value()) << "nothing is paid for time that went backwards";
      EXPECT_EQ(Coins().GetShowPrice(), before.GetShowPrice());
      // Three hours later by the clock as it now stands: paid as three hours.
      game_.reset();
      Start(kClock + c.later + 3 * 3600);
      EXPECT_TRUE(TakeOfflineReward().has_value()) << "an absence after the clock went back";
    } else if (!day) {
      ASSERT_TRUE(paid.has_value());
      day = paid;
    } else {
      ASSERT_TRUE(paid.has_value());
      EXPECT_EQ(paid->GetShowPrice(), day->GetShowPrice());
    }
    game_.reset();
  }
}

// The boost counts down the time away, never up: a clock set back while the game was away
// leaves it no longer than it was.
TEST_F(OddGame, TheBoostNeverGrowsWhenTheClockGoesBackWhileAway) {
  const double aways[] = {-kYear, -60, 30, 10 * kYear};
  for (double away : aways) {
    SCOPED_TRACE(away);
    StartWith(9, kWorkingBoard, kClock);
    MergeGlobalData& state = MergeGlobalData::GetInstance();
    state.SetVideoBonus();
    const int before = state.VideoBonusResTime;
    game_->Away(away);
    game_->Wait(1);
    TakeOfflineReward();
    EXPECT_GE(state.VideoBonusResTime, 0);
    EXPECT_LE(state.VideoBonusResTime, before);
    if (away >= GameProject::MergeDef::VideoBonusMaxTime) {
      EXPECT_EQ(state.VideoBonusResTime, 0);
    }
    game_.reset();
  }
}

// A 4 x 5 board, every cell open, of level-20 workers at work and idle.
std::string TopBoard() {
  using State = GameProject::MergeItemState;
  std::vector<GameProject::SavedCell> cells;
  for (int i = 0; i < 20; ++i) cells.push_back({i % 3 == 0 ? State::WORK : State::IDLE, 20});
  return testing_support::BigBoardOf(cells);
}

TEST_F(OddGame, LevelHundredWithABoardOfLevelTwentyItemsPlaysOn) {
  StartWith(100, TopBoard(), kClock, [](GameFrameWork::UserFileData& save) {
    save.SetBoolForKey("id_7_0", true);
    save.SetIntForKey("id_10", 99999);
  });
  game_->Wait(5);
  EXPECT_FALSE(TakeOfflineReward().has_value());
  Picture(*game_, "level100");
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  EXPECT_EQ(state.GetMergeScenePlayerLevel(0), 100);
  const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
  ASSERT_EQ(cells.size(), 20u);
  // Two top items dragged together stay two top items.
  const MergeCoin before = Coins();
  game_->Drag(cells[1].position, cells[2].position);
  game_->Wait(30);
  Picture(*game_, "level100-later");
  int top = 0;
  for (const auto& row : state.GetMapData(0)) {
    for (const auto& cell : row) top += static_cast<int>(cell.itemType) == 20 ? 1 : 0;
  }
  EXPECT_EQ(top, 20) << game_->SavedValue("id_3_0").value_or("");
  EXPECT_LT(before, Coins()) << "the workers earn";
  game_->Tap(game_->Find("GameBottomLayer/shopbt").at(0).position);
  game_->Wait(1);
  Picture(*game_, "level100-shop");
}

// A tmpfs of the test's own, when the machine lets it mount one.
class SmallDisk : public OddGame {
 protected:
  void SetUp() override {
    dir_ = disk_.path() + "/data";
    if (::mount("tmpfs", disk_.path().c_str(), "tmpfs", 0, "size=256k") != 0) {
      GTEST_SKIP() << "no tmpfs to be had: " << std::strerror(errno);
    }
    mounted_ = true;
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    game_.reset();
    if (read_only_) ::umount2(dir_.c_str(), MNT_DETACH);
    if (mounted_) ::umount2(disk_.path().c_str(), MNT_DETACH);
  }
  void Fill() {
    std::ofstream filler(disk_.path() + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  void Free() { std::filesystem::remove(disk_.path() + "/filler"); }
  std::string Board() { return game_->SavedValue("id_3_0").value_or(""); }

  engine::test_support::TempFolder disk_;
  std::string dir_;
  bool mounted_ = false;
  bool read_only_ = false;
};

TEST_F(SmallDisk, AFullDiskKeepsTheLastWholeSaveAndSavesAgainOnceThereIsRoom) {
  Start(kClock, dir_);
  auto& save = GameFrameWork::UserFileData::GetInstance();
  save.SetIntForKey("id_14", kTutorialDone);
  save.SetIntForKey("id_2_0", 9);
  save.SetStringForKey("id_3_0", kWorkingBoard);
  game_->Wait(1);
  ASSERT_TRUE(save.Flush());
  Fill();
  save.SetIntForKey("id_2_0", 10);
  game_->Wait(2);
  EXPECT_FALSE(save.Flush());
  std::vector<std::string> errors = log_.TakeErrors();
  ASSERT_EQ(errors.size(), 1u) << "one error, not one a frame";
  EXPECT_NE(errors[0].find("could not be saved"), std::string::npos) << errors[0];

  // Quit while the disk is full: the next start finds the last whole save.
  game_.reset();
  log_.TakeErrors();
  Start(kClock + 10, dir_);
  EXPECT_EQ(MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0), 9);
  EXPECT_EQ(Board(), kWorkingBoard);

  // Room again: what was played since is saved.
  auto& again = GameFrameWork::UserFileData::GetInstance();
  again.SetIntForKey("id_2_0", 11);
  game_->Wait(1);
  log_.TakeErrors();
  Free();
  game_->Wait(2);
  EXPECT_TRUE(again.Flush());
  game_.reset();
  Start(kClock + 20, dir_);
  EXPECT_EQ(MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0), 11);
}

TEST_F(SmallDisk, AReadOnlyDataFolderKeepsTheProgressAndIsRefusedWithAReason) {
  Start(kClock, dir_);
  auto& save = GameFrameWork::UserFileData::GetInstance();
  save.SetIntForKey("id_14", kTutorialDone);
  save.SetIntForKey("id_2_0", 12);
  ASSERT_TRUE(save.Flush());
  // Read-only while it plays: the saves fail with one error and the game plays on.
  // (The folder is mounted on itself, read-only: the files the game holds open stay as they are.)
  ASSERT_EQ(::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr), 0)
      << std::strerror(errno);
  read_only_ = true;
  ASSERT_EQ(::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  save.SetIntForKey("id_2_0", 13);
  game_->Wait(3);
  EXPECT_FALSE(save.Flush());
  game_->Wait(3);
  EXPECT_FALSE(save.Flush());
  const std::vector<std::string> errors = log_.TakeErrors();
  ASSERT_EQ(errors.size(), 1u) << "one error, not one a try";
  EXPECT_NE(errors[0].find("Read-only file system"), std::string::npos) << errors[0];
  game_.reset();
  log_.TakeErrors();

  // A start on it is refused with the reason, and the save is left as it was.
  drive::HarnessOptions options;
  options.data_dir = dir_;
  options.package_dir = testing_support::PackageFolder();
  options.clock = kClock;
  {
    drive::Harness refused(options);
    std::string error;
    EXPECT_FALSE(refused.Start(error));
    EXPECT_NE(error.find("Cannot write to the data folder"), std::string::npos) << error;
  }
  ASSERT_EQ(::umount2(dir_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
  read_only_ = false;
  Start(kClock + 10, dir_);
  EXPECT_EQ(MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0), 12);
}

}  // namespace
