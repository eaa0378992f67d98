// The island's own sounds at the default view: the ore knocks of a worker at the mine and the coin
// flick of its delivery are heard, the knocks softer than the flick, both below the sounds of the
// screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/audio/audio_source.h"
#include "engine/core/temp_folder.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

constexpr double kClock = 1700000000;

TEST(IslandSounds, TheMineAndTheDeliveriesAreHeardAtTheDefaultView) {
  testing_support::LogGuard log;
  engine::test_support::TempFolder folder;
  std::unique_ptr<drive::Harness> game;
  testing_support::StartOverSave(
      game, testing_support::PlayOptions(folder.path(), kClock),
      [](GameFrameWork::UserFileData& save) {
        save.SetIntForKey("id_14", testing_support::kTutorialDone);
        save.SetIntForKey("id_2_0", 6);
        save.SetStringForKey("id_3_0",
                             "11*1-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0");
      });
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<drive::FoundNode> cells = game->Find("mergeroot/Stage");
  ASSERT_FALSE(cells.empty());
  game->Drag(cells.front().position, drive::IslandPoint(*game));

  // The loudest each group plays over a whole round trip and a little more.
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  float knocks = 0, coins = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    game->Frame();
    auto loudest = [&](std::string_view group, float& most) {
      for (const auto& sound : audio.mLimitContainerMap.at(std::string(group)).mSounds) {
        if (const engine::AudioSource* source = sound.get()) most = std::max(most, source->volume);
      }
    };
    loudest(GameProject::GameDef::Limit_Audio_work, knocks);
    loudest(GameProject::GameDef::Limit_Audio_Get_Coins, coins);
  }
  std::printf("at the default view: ore knocks at %.2f, the delivery's coins at %.2f\n", knocks,
              coins);
  EXPECT_GT(knocks, 0.4f);
  EXPECT_LT(knocks, coins);
  EXPECT_GT(coins, 0.8f);
}

}  // namespace
