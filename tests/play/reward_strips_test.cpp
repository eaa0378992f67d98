// With OREBRIGHT_PICTURES set to a folder: frames every tenth of a second of the three rewards a
// player meets most, on the three shapes, for a person to look at side by side: two workers
// merged, a box opened on the board and a chest tapped on the island and opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using testing_support::Shape;

constexpr double kClock = 1700000000;

class RewardStrips : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    folder_name_ = std::getenv("OREBRIGHT_PICTURES") ? std::getenv("OREBRIGHT_PICTURES") : "";
    if (folder_name_.empty()) GTEST_SKIP() << "no folder for pictures";
    const drive::HarnessOptions options =
        testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen);
    testing_support::StartOverSave(game_, options, [&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", testing_support::kTutorialDone);
      save.SetIntForKey("id_2_0", 9);
      save.SetIntForKey("id_8_0", 9);  // every worker up to the Knight met already
      save.SetIntForKey("id_10", 500);
      save.SetFloatForKey("id_9_1", 900);
      save.SetIntForKey("id_9_2", 64);
      // Two Dwarves side by side, a closed box, the rest empty.
      save.SetStringForKey("id_3_0", "11*4-11*4-16*3-10*0,10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0");
    });
  }
  void Shoot(const std::string& what, int frame) {
    char name[256];
    std::snprintf(name, sizeof name, "%s/%s_%s_%02d.png", folder_name_.c_str(), GetParam().name,
                  what.c_str(), frame);
    std::string error;
    EXPECT_TRUE(game_->Shot(name, error)) << error;
  }
  // Frames every 0.1 s, `count` of them, from `first` on.
  void Strip(const std::string& what, int first, int count) {
    for (int f = first; f < first + count; ++f) {
      Shoot(what, f);
      game_->Wait(0.1);
    }
  }
  engine::Vec2 Cell(int index) const { return game_->Find("mergeroot/Stage").at(index).position; }

  std::string folder_name_;
  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, RewardStrips, testing_support::ThreeShapes(),
                         testing_support::ShapeName);

TEST_P(RewardStrips, AMergeABoxAndAChest) {
  // The merge: the finger carries one Dwarf onto the other and lets go.
  const engine::Vec2 from = Cell(0), to = Cell(1);
  game_->Down(0, from);
  for (int step = 1; step <= 4; ++step) {
    game_->Move(0, from + (to - from) * (static_cast<float>(step) / 4));
    game_->Wait(0.05);
  }
  Shoot("merge", 0);
  game_->Up(0);
  Strip("merge", 1, 14);
  game_->Wait(1);

  game_->Tap(Cell(2));
  Strip("box", 0, 15);

  auto& scene = dynamic_cast<CollectLogic::CollectNewScene&>(
      *GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
  scene.CreateChestBox(3, 1);
  game_->Wait(2);
  testing_support::TapFirst(*game_, "chest3");
  Strip("chest_ask", 0, 6);
  testing_support::TapFirst(*game_, "AskChestOpenLayer/okbt");
  Strip("chest_open", 0, 30);
}

}  // namespace
