// The busiest frames a player can bring about stay within the drawing budget of a phone without
// a GPU: twenty workers out on the island with a boost and every chest, a full board of the
// highest level, and the shop open over either. The figures of each scene are printed.
//
// OREBRIGHT_SHOTS names a folder to keep the pictures in, for a person to look at.
// OREBRIGHT_FRAME_SAVES names a folder to leave the scenes' saves in, with where to touch, for
// timing the real window on them (scripts/frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drive/busy_scenes.h"
#include "drive/harness.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "framework/single.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using testing_support::Shape;

constexpr double kClock = 1700000000;
constexpr int kLakeSlot = 4;
constexpr int kLakeChest = 4;

constexpr int kMostDraws = 100;
constexpr int kMostTriangles = 70000;

struct Busiest {
  int draws = 0;
  int triangles = 0;
};

class BusyFrames : public ::testing::TestWithParam<Shape> {
 protected:
  drive::BusySceneOptions Options(drive::BusyScene scene) const {
    return {.scene = scene,
            .data_dir = folder_.path(),
            .package_dir = testing_support::PackageFolder(),
            .screen = GetParam().screen,
            .clock = clock_};
  }
  // The returning player of `scene`, nothing done yet.
  void StartSave(drive::BusyScene scene) {
    game_.reset();
    std::string error;
    game_ = drive::StartBusySave(Options(scene), error);
    ASSERT_TRUE(game_) << error;
  }
  void StartScene(drive::BusyScene scene) {
    std::string error;
    game_ = drive::StartBusyScene(Options(scene), error);
    ASSERT_TRUE(game_) << error;
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  // The lake's chest beside the shore's: in a run this short it would not come by itself.
  void AddTheLakeChest() {
    auto& scene = dynamic_cast<CollectLogic::CollectNewScene&>(
        *GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
    scene.CreateChestBox(kLakeChest, kLakeSlot);
  }

  // Draws the frame; the picture is kept only when a folder is named for it.
  Busiest Shoot(const std::string& name) {
    const char* folder = std::getenv("OREBRIGHT_SHOTS");
    const std::string file = folder
                                 ? std::string(folder) + "/" + GetParam().name + "_" + name + ".png"
                                 : folder_.File("shot.png");
    std::string error;
    const std::optional<drive::ShotResult> shot = game_->Shot(file, error);
    EXPECT_TRUE(shot) << error;
    return shot ? Busiest{shot->draws, shot->triangles} : Busiest{};
  }
  // The busiest of the frames shot every `step` seconds for `seconds`.
  Busiest Watch(const std::string& name, double seconds, double step) {
    Busiest most;
    int n = 0;
    for (double t = 0; t < seconds; t += step, ++n) {
      game_->Wait(step);
      const Busiest now = Shoot(name + "_" + std::to_string(n));
      most.draws = std::max(most.draws, now.draws);
      most.triangles = std::max(most.triangles, now.triangles);
    }
    return most;
  }
  void Report(const std::string& scene, const Busiest& most) {
    std::printf("%s %s: at most %d draws, %d triangles\n", GetParam().name, scene.c_str(),
                most.draws, most.triangles);
    EXPECT_LT(most.draws, kMostDraws) << scene;
    EXPECT_LT(most.triangles, kMostTriangles) << scene;
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
  double clock_ = kClock;
};

INSTANTIATE_TEST_SUITE_P(Shapes, BusyFrames, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(BusyFrames, TwentyWorkersWithABoostAndChestsAndTheShopOverThem) {
  ASSERT_NO_FATAL_FAILURE(StartScene(drive::BusyScene::Island));
  AddTheLakeChest();
  Report("island", Watch("island", 24, 1));
  Tap("GameBottomLayer/shopbt");
  Report("island and shop", Watch("island_shop", 2, 1));
}

TEST_P(BusyFrames, AFullBoardOfTheHighestLevelAndTheShopOverIt) {
  ASSERT_NO_FATAL_FAILURE(StartScene(drive::BusyScene::Board));
  Report("board", Watch("board", 4, 1));
  Tap("GameBottomLayer/shopbt");
  Report("board and shop", Watch("board_shop", 2, 1));
}

// The scenes' saves for the real window, which reads the wall clock: made now, so no time away
// is paid out when it starts. Beside each save, `places` tells where to touch in the window (its
// pixels from the top left) to open the screens and send the workers out.
class SceneSaves : public BusyFrames {
 protected:
  static constexpr double kAWhile = 600;

  void SetUp() override {
    const char* folder = std::getenv("OREBRIGHT_FRAME_SAVES");
    if (folder == nullptr) GTEST_SKIP() << "no folder for the saves";
    out_ = folder;
    clock_ = static_cast<double>(std::time(nullptr));
  }
  // Quits the game, so its save is complete, and moves the data folder's files there; the next
  // game starts new.
  void Keep(const std::string& name) {
    game_.reset();
    const std::filesystem::path to = out_ / name;
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (entry.path().filename() == engine::DataFolderLock::kFileName) continue;
      std::filesystem::copy(entry.path(), to / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
      std::filesystem::remove_all(entry.path());
    }
  }
  void Place(const std::string& name, engine::Vec2 at) {
    const engine::Vec2 screen = GetParam().screen;
    places_ << name << ' ' << static_cast<int>(at.x) << ' ' << static_cast<int>(screen.y - at.y)
            << '\n';
  }
  // Where the node is, then taps it.
  void PlaceAndTap(const std::string& name, const std::string& path) {
    const std::vector<drive::FoundNode> found = game_->Find(path);
    ASSERT_FALSE(found.empty()) << path;
    Place(name, found.front().position);
    game_->Tap(found.front().position);
    game_->Wait(1.5);
  }

  std::filesystem::path out_;
  std::ofstream places_;
};

INSTANTIATE_TEST_SUITE_P(Window, SceneSaves,
                         ::testing::Values(testing_support::Shape{"Window", {540, 960}}),
                         testing_support::ShapeName);

TEST_P(SceneSaves, OfAFullBoardAndOfTwentyKinds) {
  ASSERT_NO_FATAL_FAILURE(StartSave(drive::BusyScene::Board));
  Keep("board");
  ASSERT_NO_FATAL_FAILURE(StartSave(drive::BusyScene::Island));
  Keep("kinds");

  // The places, found on a copy of the save of twenty kinds, started as the window will be: a
  // while later, so the time away is paid out first.
  std::filesystem::copy(out_ / "kinds", folder_.path(), std::filesystem::copy_options::recursive);
  clock_ += kAWhile;
  game_.reset();
  testing_support::StartInGame(
      game_, testing_support::PlayOptions(folder_.path(), clock_, GetParam().screen));
  places_.open(out_ / "places");
  places_ << "clock " << static_cast<std::int64_t>(clock_) << " 0\n";
  game_->Wait(2);  // it opens
  PlaceAndTap("welcome", "OffLineRewardLayer/getbt");
  game_->Wait(3);  // the coins fly to the counter
  for (const drive::FoundNode& cell : game_->Find("mergeroot/Stage")) Place("cell", cell.position);
  Place("island", drive::IslandPoint(*game_));
  PlaceAndTap("shop", "GameBottomLayer/shopbt");
  PlaceAndTap("shop_close", "ShopLayer/closebt");
  PlaceAndTap("store", "GameBottomLayer/storebt");
  PlaceAndTap("store_close", "StoreLayer/closebt");
  PlaceAndTap("settings", "Gamemainlayer/setbt");
  PlaceAndTap("workers", "SetLayer/listbt");
  PlaceAndTap("workers_close", "MinerListLayer/closebt");
  PlaceAndTap("settings_close", "SetLayer/closebt");
  PlaceAndTap("boost", "Gamemainlayer/videobonus");
  PlaceAndTap("boost_gems", "BoostLayer/getbt");
  places_.close();
  EXPECT_TRUE(game_->Find("BoostLayer").empty()) << "the boost was bought";
}

}  // namespace
