// Pictures of every screen at the three shapes the game is laid out for, with the longest names
// and the widest amounts on them: the HUD over a full late board, each popup and dialog, the
// chests' dialogs and rewards, the boost, the loading screen and the coins of deliveries. Set
// OREBRIGHT_GALLERY to a folder to take them. Whatever the shape, the tutorial's free-boost tip
// lies on the boost dialog's own line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/messenger.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_coin.h"
#include "merge/state/merge_msg.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameFrameWork::UIManager;
using testing_support::Shape;
namespace Msg = GameProject::MergeMsg;

constexpr double kClock = 1700000000;
// Every cell taken, the grandest workers among them, two away at the mine.
constexpr const char* kLateBoard =
    "11*18-11*20-11*12-11*17,11*10-12*19-11*16-11*13,11*5-11*8-12*14-11*15,"
    "11*18-11*9-11*11-11*2";

class ScreensGallery : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    Start();
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", testing_support::kTutorialDone);
    save.SetIntForKey("id_2_0", 19);
    save.SetIntForKey("id_8_0", 20);
    save.SetFloatForKey("id_9_1", 999.999f);
    save.SetIntForKey("id_9_2", 65);
    save.SetIntForKey("id_10", 999999);
    save.SetStringForKey("id_3_0", kLateBoard);
    save.SetIntForKey("id_12", static_cast<int>(kClock) + 60);
    save.SetIntForKey("id_21", 1);
    save.SetIntForKey("id_23", static_cast<int>(kClock));
    save.SetIntForKey("id_22", 1);
    save.SetIntForKey("id_24", static_cast<int>(kClock));
    game_.reset();
    Start();
  }
  void Start() {
    game_ = std::make_unique<drive::Harness>(
        testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen));
    std::string error;
    ASSERT_TRUE(game_->Start(error)) << error;
    if (!loading_taken_) {
      loading_taken_ = true;
      for (int frame = 0; frame < 20; ++frame) game_->Frame();
      Picture("loading");
    }
    testing_support::RunUntilInGame(*game_);
    game_->Wait(2.0);
  }
  void Picture(const std::string& name) {
    const char* folder = std::getenv("OREBRIGHT_GALLERY");
    if (folder == nullptr) return;
    std::string error;
    const auto shot =
        game_->Shot(std::string(folder) + "/" + GetParam().name + "_" + name + ".png", error);
    ASSERT_TRUE(shot) << error;
    std::printf("%s %s draws %d triangles %d\n", GetParam().name, name.c_str(), shot->draws,
                shot->triangles);
    std::fflush(stdout);
  }
  void Tap(const std::string& path) { testing_support::TapFirst(*game_, path); }
  // Opens a screen, pictures it and starts the game again for the next one.
  void Screen(const std::string& name, const std::function<void()>& open, double settle = 1.5) {
    SCOPED_TRACE(name);
    open();
    game_->Wait(settle);
    Picture(name);
    game_.reset();
    Start();
  }
  static UIManager& Forms() { return UIManager::GetInstance(); }
  // Asked for each time: every start of the game installs its own.
  static GameProject::BoardScreens& Screens() {
    return GameProject::BoardServices::GetInstance().Screens();
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
  bool loading_taken_ = false;
};

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensGallery, testing_support::ThreeShapes(),
                         testing_support::ShapeName);

TEST_P(ScreensGallery, EveryScreen) {
  if (std::getenv("OREBRIGHT_GALLERY") == nullptr) GTEST_SKIP() << "no folder for pictures";
  Picture("main");
  game_->Wait(6);
  Picture("main_later");
  Screen("shop", [&] { Tap("GameBottomLayer/shopbt"); });
  Screen("shop_bonus", [&] {
    Tap("GameBottomLayer/shopbt");
    game_->Wait(0.8);
    Tap("ShopLayer/bonusbt");
  });
  Screen("shop_end", [&] {
    Tap("GameBottomLayer/shopbt");
    game_->Wait(1.0);
    const engine::Vec2 screen = GetParam().screen;
    for (int i = 0; i < 6; ++i) {
      game_->Drag({screen.x * 0.5f, screen.y * 0.3f}, {screen.x * 0.5f, screen.y * 0.75f});
      game_->Wait(0.3);
    }
  });
  Screen("store", [&] { Tap("GameBottomLayer/storebt"); });
  Screen("starter", [] { Forms().ShowUIForms("StarterPackLayer", "merge_ui_1"); });
  Screen("advance", [] { Forms().ShowUIForms("AdvancePackLayer", "merge_ui_1"); });
  Screen("nogems", [] { Forms().ShowUIForms("NomoreGemsLayer", "merge_ui_1"); });
  Screen("workers", [] { Forms().ShowUIForms("MinerListLayer", "merge_ui_1"); });
  Screen("workers_end", [&] {
    Forms().ShowUIForms("MinerListLayer", "merge_ui_1");
    game_->Wait(1.0);
    const engine::Vec2 screen = GetParam().screen;
    for (int i = 0; i < 6; ++i) {
      game_->Drag({screen.x * 0.5f, screen.y * 0.3f}, {screen.x * 0.5f, screen.y * 0.75f});
      game_->Wait(0.3);
    }
  });
  Screen(
      "offline", [] { Screens().OpenOffLineReward(9.99999e17); }, 4.0);
  Screen(
      "levelup",
      [&] {
        Screens().OpenLevelUp(GameProject::MergeCoin(999.999f, GameProject::MergeCoin::kNoUnit + 1),
                              19, true);
      },
      3.0);
  Screen(
      "newworker18", [] { Screens().OpenNewRole(18); }, 3.0);
  Screen(
      "newworker12", [] { Screens().OpenNewRole(12); }, 3.0);
  Screen("settings", [&] { Tap("Gamemainlayer/setbt"); });
  Screen("remove", [&] {
    engine::Node* canvas = game_->world().FindWithTag("_TagCanvas");
    engine::Node* item = nullptr;
    for (const char* name : {"RoleItem_18", "RoleItem_20", "RoleItem_12"}) {
      if (item == nullptr && canvas) item = canvas->FindDescendant(name);
    }
    ASSERT_NE(item, nullptr);
    Screens().OpenRemoveTip(item->GetComponent<GameProject::MergeBaseItem>(), false);
  });
  Screen("exit", [&] { game_->Back(); });
  Screen("boost", [&] { Tap("Gamemainlayer/videobonus"); });
  for (int type = 1; type <= 4; ++type) {
    Screen("chest" + std::to_string(type),
           [&] { GameFrameWork::Messenger::Broadcast(Msg::MSG_SHOW_GAME_CHEST, type, 1); });
  }
  Screen(
      "chest_reward",
      [&] {
        GameFrameWork::Messenger::Broadcast(Msg::MSG_SHOW_GAME_CHEST, 4, 1);
        game_->Wait(0.5);
        Tap("AskChestOpenLayer/okbt");
        game_->Wait(0.5);
        Forms().ShowUIForms("GameboxLayer", "merge_ui_1");
        game_->Wait(3);
        Picture("chest_reward_early");
      },
      8.0);
}

}  // namespace

// The tutorial's boost steps, resumed from the save: the tip over the HUD's boost button, then
// the free boost's tip over the boost dialog.
TEST_P(ScreensGallery, TheFreeBoostTipLiesOnTheBoostDialogsLine) {
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", 22);
  game_.reset();
  Start();
  Picture("step22");
  Tap("Gamemainlayer/videobonus");
  game_->Wait(1.5);
  Picture("step23");
  const std::vector<drive::FoundNode> tip = game_->Find("guidefreebonustip/bg");
  const std::vector<drive::FoundNode> line = game_->Find("BoostLayer/tip");
  ASSERT_EQ(tip.size(), 1u);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_NEAR(tip[0].position.y, line[0].position.y, 12) << "the tip covers the line";
  EXPECT_NEAR(tip[0].position.x, line[0].position.x, 2);
}

// The coins the workers bring home rising over the store house, under the HUD's boost button.
TEST_P(ScreensGallery, Deliveries) {
  if (std::getenv("OREBRIGHT_GALLERY") == nullptr) GTEST_SKIP() << "no folder for pictures";
  for (int i = 0; i < 30; ++i) {
    game_->Wait(1.5);
    Picture("delivery" + std::to_string(i));
  }
}
