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
#include "framework/messenger.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;
namespace Msg = GameProject::MergeMsg;

constexpr double kClock = 1700000000;
constexpr int kTutorialDone = 50;
constexpr int kKinds = 20;
constexpr int kTopLevel = 20;
// Every cell of the large board open: the player level and the shop's extra-cell bonus.
constexpr int kAllCellsLevel = 25;
constexpr int kExtraCellSteps = 5;
constexpr int kChestSlots = 4;

constexpr int kMostDraws = 100;
constexpr int kMostTriangles = 70000;

struct Busiest {
  int draws = 0;
  int triangles = 0;
};

class BusyFrames : public ::testing::TestWithParam<Shape> {
 protected:
  // A returning player with every cell open and `levels` on the board.
  void StartWith(const std::vector<int>& levels) {
    const drive::HarnessOptions options =
        testing_support::PlayOptions(folder_.path(), clock_, GetParam().screen);
    testing_support::StartOverSave(game_, options, [&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", kTutorialDone);
      save.SetIntForKey("id_2_0", kAllCellsLevel);
      save.SetIntForKey("id_10", 500);
      save.SetFloatForKey("id_9_1", 1e6);
      save.SetIntForKey("id_9_2", 64);
      save.SetBoolForKey("id_7_0", true);
      save.SetStringForKey("id_3_0", drive::FullBoardOf(levels));
      for (int i = 0; i < kExtraCellSteps; ++i) {
        ASSERT_TRUE(
            MergeGlobalData::GetInstance().SaveBonus(GameProject::GameDef::Bonus_5, "null"));
      }
    });
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  void SendEveryItemToWork() {
    const engine::Vec2 screen = game_->options().screen;
    const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
    ASSERT_EQ(cells.size(), 20u);
    for (const drive::FoundNode& cell : cells) {
      game_->Drag(cell.position, {screen.x * 0.5f, screen.y * 0.8f});
      game_->Frame();
    }
  }
  // The boost as its screen starts it once the video has finished, and a chest in every slot.
  void BoostAndChests() {
    MergeGlobalData::GetInstance().SetVideoBonus();
    GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1);
    GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
    auto& scene = dynamic_cast<CollectLogic::CollectNewScene&>(
        *GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
    for (int slot = 1; slot <= kChestSlots; ++slot) scene.CreateChestBox(slot, slot);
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
  std::vector<int> kinds;
  for (int kind = 1; kind <= kKinds; ++kind) kinds.push_back(kind);
  StartWith(kinds);
  SendEveryItemToWork();
  BoostAndChests();
  Report("island", Watch("island", 24, 1));
  Tap("GameBottomLayer/shopbt");
  Report("island and shop", Watch("island_shop", 2, 1));
}

TEST_P(BusyFrames, AFullBoardOfTheHighestLevelAndTheShopOverIt) {
  StartWith(std::vector<int>(20, kTopLevel));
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
  StartWith(std::vector<int>(20, kTopLevel));
  Keep("board");
  std::vector<int> kinds;
  for (int kind = 1; kind <= kKinds; ++kind) kinds.push_back(kind);
  StartWith(kinds);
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
  const engine::Vec2 screen = GetParam().screen;
  for (const drive::FoundNode& cell : game_->Find("mergeroot/Stage")) Place("cell", cell.position);
  Place("island", {screen.x * 0.5f, screen.y * 0.8f});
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
