// A frame of the busiest scenes in which nothing is made or destroyed and nothing is paid
// allocates nothing: whatever such a frame builds (texts, lists, callbacks, lookup keys) it built
// once and reuses. The whole game plays on the driver's harness; every allocation of the main
// thread is counted. On the island that holds also for the first start of a worker's effect and
// the flock's hiding, which gather into room made with the copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "allocation_count.h"
#include "drive/busy_scenes.h"
#include "engine/core/temp_folder.h"
#include "merge/state/merge_global_data.h"
#include "support/log_guard.h"
#include "support/package_folder.h"

namespace {

using drive::BusyScene;
using GameProject::MergeGlobalData;

struct SceneCase {
  const char* name;
  BusyScene scene;
  bool shop;
};
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

using testing_support::PackageFolder;

class QuietFrames : public ::testing::TestWithParam<SceneCase> {};

INSTANTIATE_TEST_SUITE_P(Scenes, QuietFrames,
                         ::testing::Values(SceneCase{"Board", BusyScene::Board, false},
                                           SceneCase{"BoardShop", BusyScene::Board, true},
                                           SceneCase{"Island", BusyScene::Island, false},
                                           SceneCase{"IslandShop", BusyScene::Island, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QuietFrames, AllocateNothing) {
  testing_support::LogGuard log;
  engine::test_support::TempFolder folder;
  std::string error;
  std::unique_ptr<drive::Harness> game = drive::StartBusyScene({.scene = GetParam().scene,
                                                                .shop = GetParam().shop,
                                                                .data_dir = folder.path(),
                                                                .package_dir = PackageFolder()},
                                                               error);
  ASSERT_TRUE(game) << error;
  engine::World& world = game->world();
  game->Wait(6);  // the first starts, pools and buffers, and the login's report

  MergeGlobalData& data = MergeGlobalData::GetInstance();
  int quiet = 0;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    const GameProject::MergeCoin coins = data.GetPlayerCoins();
    const std::uint64_t made = world.made_node_count();
    const std::size_t live = world.live_node_count();
    const std::size_t before = bench::ThisThreadAllocations();
    game->Frame();
    const std::size_t allocations = bench::ThisThreadAllocations() - before;
    const GameProject::MergeCoin now = data.GetPlayerCoins();
    if (world.made_node_count() != made || world.live_node_count() != live ||
        now.CoinNum != coins.CoinNum || now.CoinUnit != coins.CoinUnit) {
      continue;
    }
    ++quiet;
    EXPECT_EQ(allocations, 0u) << "frame " << frame << " of a quiet scene allocated";
    if (allocations != 0) break;
  }
  EXPECT_GT(quiet, 60) << "the scene is never quiet: it tells nothing";
}

}  // namespace
