// A new game played by touch for its first hour as a sensible person would, following the
// tutorial's hints and paying no money: when the first merge comes, how long the tutorial takes,
// how the level grows, and how long the player ever waits with nothing to do.
// OREBRIGHT_PLAY_MINUTES sets a longer game; the curve is printed a line per five minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "merge/state/merge_global_data.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "tutorial_follower.h"

namespace {

using GameProject::MergeGlobalData;

constexpr double kClock = 1700000000;

// With OREBRIGHT_PICTURES set to a folder, pictures of the game as it grows.
void Picture(drive::Harness& game, const std::string& name) {
  const char* folder = std::getenv("OREBRIGHT_PICTURES");
  if (folder == nullptr) return;
  std::string error;
  EXPECT_TRUE(game.Shot(std::string(folder) + "/" + name + ".png", error)) << error;
}

double Minutes() {
  const char* text = std::getenv("OREBRIGHT_PLAY_MINUTES");
  return text != nullptr ? std::max(1.0, std::atof(text)) : 60.0;
}

TEST(Balance, TheFirstHourOfANewGame) {
  testing_support::LogGuard log;
  engine::test_support::TempFolder folder;
  drive::HarnessOptions options;
  options.data_dir = folder.path();
  options.package_dir = testing_support::PackageFolder();
  options.clock = kClock;
  drive::Harness game(options);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  testing_support::RunUntilInGame(game);
  const double start = game.wall_clock();
  const auto minutes = [&] { return (game.wall_clock() - start) / 60; };
  play_support::TutorialFollower follower(game);
  play_support::SensiblePlayer& player = follower.player();

  double firstMerge = -1;
  const auto merged = [&] { return follower.Step() >= 4; };  // the first merge saves step 4
  while (follower.Step() != play_support::TutorialFollower::kTutorialOver && minutes() < 60) {
    const std::string trouble = follower.DoTheStep();
    ASSERT_EQ(trouble, "") << "at step " << follower.Step();
    if (firstMerge < 0 && merged()) firstMerge = minutes() * 60;
  }
  const double tutorial = minutes();
  std::printf("first merge after %.0f s; tutorial over after %.1f min\n", firstMerge, tutorial);

  double idleSince = game.wall_clock(), longestIdle = 0, nextLine = 0;
  while (minutes() < Minutes()) {
    if (minutes() >= nextLine) {
      char name[32];
      std::snprintf(name, sizeof name, "minute%02.0f", minutes());
      Picture(game, name);
      std::printf("%5.0f min  level %2d  coins %s  gems %d\n", minutes(),
                  MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0),
                  MergeGlobalData::GetInstance().GetPlayerCoins().GetShowPrice().c_str(),
                  MergeGlobalData::GetInstance().GetPlayDiamond());
      nextLine += 5;
    }
    const std::string did = player.Act();
    if (!did.empty() && did != "popup") {
      idleSince = game.wall_clock();
    } else {
      longestIdle = std::max(longestIdle, game.wall_clock() - idleSince);
    }
  }
  std::printf("longest wait with nothing to do after the tutorial: %.0f s\n", longestIdle);
  std::printf("board %s\n", game.SavedValue("id_3_0").value_or("").c_str());
  EXPECT_GE(firstMerge, 0);
  EXPECT_LT(tutorial, 60) << "the tutorial ends within the hour";
}

}  // namespace
