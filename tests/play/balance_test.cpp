// A new game played by touch for its first hour as a sensible person would, following the
// tutorial's hints and paying no money: when the first merge comes, how long the tutorial takes,
// how the level grows, and how long the player ever waits with nothing to do.
// OREBRIGHT_PLAY_MINUTES sets a longer game, counted in minutes of play (60 unless set).
// OREBRIGHT_SESSION_MINUTES splits it into sessions of that length after the tutorial, each
// followed by an absence of OREBRIGHT_AWAY_MINUTES (100 unless set), every fifth of them a night of
// nine hours; the game pays its offline earnings on each return. OREBRIGHT_NO_BONUSES keeps the
// player from buying bonuses. The curve is printed a line per five minutes of play in the first
// hour, then per hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/saved_board.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "tutorial_follower.h"

namespace {

using GameProject::MergeGlobalData;

constexpr double kClock = 1700000000;
constexpr double kNightMinutes = 9 * 60;
constexpr int kAbsencesADay = 5;
// The coins a gold chest gives, on average, in units of the board's output a second (three coin
// cards of B x 0.75, B x 0.83 half the time and B x 0.83 four times in ten, B being fifteen times
// that output): what the gems of a bonus step would fetch instead, at ten gems a chest.
constexpr double kGoldChestCoins = 15 * (0.75 + 0.5 * 0.833 + 0.4 * 0.833);
constexpr int kGoldChestGems = 10;

// With OREBRIGHT_PICTURES set to a folder, pictures of the game as it grows.
void Picture(drive::Harness& game, const std::string& name) {
  testing_support::PictureIn("OREBRIGHT_PICTURES", game, name);
}

double Setting(const char* name, double otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atof(text) : otherwise;
}

int OpenCells() {
  int open = 0;
  for (const auto& row : MergeGlobalData::GetInstance().GetMapData(0)) {
    for (const GameProject::MapDataKey& cell : row) {
      if (cell.state != GameProject::MergeItemState::TILE_LOCK) ++open;
    }
  }
  return open;
}

std::string BonusLevels() {
  std::string levels;
  for (int kind = GameProject::GameDef::Bonus_2; kind <= GameProject::GameDef::Bonus_8; ++kind) {
    levels += std::to_string(MergeGlobalData::GetInstance().GetBonusLevel(
        static_cast<GameProject::GameDef::BonusType>(kind)));
  }
  return levels;
}

// The workers bought in the shop, all levels together.
int ShopPurchases() {
  int bought = 0;
  for (int level = 1; level <= GameProject::GameDef::kMaxItemLevel; ++level) {
    bought += std::max(0, MergeGlobalData::GetInstance().GetShopItemBuyCount(
                              static_cast<GameProject::GameDef::MergeItemType>(level), 0) -
                              1);
  }
  return bought;
}

TEST(Balance, TheFirstHourOfANewGame) {
  testing_support::LogGuard log;
  engine::test_support::TempFolder folder;
  std::unique_ptr<drive::Harness> started;
  ASSERT_NO_FATAL_FAILURE(testing_support::StartInGame(
      started, testing_support::PlayOptions(folder.path(), kClock), 0));
  drive::Harness& game = *started;
  const double start = game.wall_clock();
  double away = 0;
  const auto minutes = [&] { return (game.wall_clock() - start - away) / 60; };
  play_support::TutorialFollower follower(game);
  play_support::SensiblePlayer& player = follower.player();
  player.buy_bonuses = std::getenv("OREBRIGHT_NO_BONUSES") == nullptr;
  const double playMinutes = std::max(1.0, Setting("OREBRIGHT_PLAY_MINUTES", 60));
  const double sessionMinutes = Setting("OREBRIGHT_SESSION_MINUTES", 0);
  const double awayMinutes = Setting("OREBRIGHT_AWAY_MINUTES", 100);

  double firstMerge = -1, bigBoard = -1, fullBoard = -1;
  int bestWorker = 1;
  const auto milestones = [&] {
    const int best = MergeGlobalData::GetInstance().GetCurMaxItem(0);
    for (; bestWorker < best; ++bestWorker) {
      std::printf("  worker level %d after %.1f min\n", bestWorker + 1, minutes());
    }
    const int cells = OpenCells();
    if (bigBoard < 0 && cells >= 12) bigBoard = minutes();  // the twelfth cell grows the board
    if (fullBoard < 0 && cells == 20) fullBoard = minutes();
  };
  const auto merged = [&] { return follower.Step() >= 4; };  // the first merge saves step 4
  while (follower.Step() != play_support::TutorialFollower::kTutorialOver && minutes() < 60) {
    const std::string trouble = follower.DoTheStep();
    ASSERT_EQ(trouble, "") << "at step " << follower.Step();
    player.NoteBusy();
    if (firstMerge < 0 && merged()) firstMerge = minutes() * 60;
    milestones();
  }
  const double tutorial = minutes();
  std::printf("first merge after %.0f s; tutorial over after %.1f min\n", firstMerge, tutorial);
  double idleInTheHour = player.longest_idle();

  const auto line = [&] {
    MergeGlobalData& data = MergeGlobalData::GetInstance();
    std::printf(
        "%6.0f min  level %3d  coins %-8s  gems %4d  best worker %2d  cells %2d  bonuses %s  "
        "shop buys %d  gold chests %d\n",
        minutes(), data.GetMergeScenePlayerLevel(0), data.GetPlayerCoins().GetShowPrice().c_str(),
        data.GetPlayDiamond(), static_cast<int>(data.GetCurMaxItem(0)), OpenCells(),
        BonusLevels().c_str(), ShopPurchases(), player.gold_chests_bought());
  };
  double nextLine = 5 * std::floor(minutes() / 5), sessionEnd = sessionMinutes;
  int absences = 0;
  std::size_t bonusesShown = 0;
  while (minutes() < playMinutes) {
    if (minutes() >= nextLine) {
      char name[32];
      std::snprintf(name, sizeof name, "minute%04.0f", minutes());
      Picture(game, name);
      line();
      nextLine += nextLine < 60 ? 5 : 60;
    }
    if (sessionMinutes > 0 && minutes() >= sessionEnd) {
      follower.CloseWhatIsInFront();  // the player answers what is open before leaving
      ++absences;
      const double gone = absences % kAbsencesADay == 0 ? kNightMinutes : awayMinutes;
      game.Away(gone * 60);
      away += gone * 60;
      sessionEnd = minutes() + sessionMinutes;
      player.NoteBusy();
    }
    player.Act();
    if (minutes() <= 60) idleInTheHour = std::max(idleInTheHour, player.longest_idle());
    milestones();
    for (; bonusesShown < player.bonuses_bought().size(); ++bonusesShown) {
      const auto& step = player.bonuses_bought()[bonusesShown];
      const double gain = step.workingAfter - step.workingBefore;
      const double chestCoins =
          static_cast<double>(step.gems) / kGoldChestGems * kGoldChestCoins * step.boardOutput;
      std::printf("  bonus %d to level %d for %d gems after %.1f min", step.kind, step.level,
                  step.gems, (step.clock - start - away) / 60);
      if (gain > 0 && step.workingBefore > 0) {
        std::printf(": working output +%.1f %%, pays back gold-chest coins in %.1f min",
                    100 * gain / step.workingBefore, chestCoins / gain / 60);
      }
      std::printf("\n");
    }
  }
  line();
  std::printf("longest wait with nothing to do in the first hour: %.0f s\n", idleInTheHour);
  std::printf("board grew after %.1f min; 20 cells after %.1f min\n", bigBoard, fullBoard);
  std::printf("absences %d, %.0f h away in all\n", absences, away / 3600);
  std::printf("board %s\n", game.SavedValue("id_3_0").value_or("").c_str());
  EXPECT_GE(firstMerge, 0);
  EXPECT_LT(tutorial, 60) << "the tutorial ends within the hour";
}

}  // namespace
