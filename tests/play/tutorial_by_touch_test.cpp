// A new player follows the tutorial by touch alone on both screen shapes, from the first quick
// buy on to the second merge: each step is done where its hint hand points, and the saved step
// moves on with it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;

constexpr double kClock = 1700000000;

class TutorialByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { Start(); }
  // A game saved at `step` of the tutorial, at level `level`, started again.
  void RestartAtStep(int step, int level) {
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", step);
    save.SetIntForKey("id_2_0", level);
    game_.reset();
    Start();
  }
  void Start() {
    drive::HarnessOptions options;
    options.data_dir = folder_.path();
    options.package_dir = testing_support::PackageFolder();
    options.screen = GetParam().screen;
    options.clock = kClock;
    game_ = std::make_unique<drive::Harness>(options);
    std::string error;
    ASSERT_TRUE(game_->Start(error)) << error;
    testing_support::RunUntilInGame(*game_);
    game_->Wait(1.0);
  }
  int Step() const { return std::stoi(game_->SavedValue("id_14").value_or("1")); }
  // Where the hint hand is, and the board cell it stands on.
  engine::Vec2 Hand() const {
    const std::vector<drive::FoundNode> hands = game_->Find("helphand");
    EXPECT_EQ(hands.size(), 1u) << "one hand at step " << Step();
    return hands.empty() ? engine::Vec2{0, 0} : hands.front().position;
  }
  engine::Vec2 CellUnderHand() const {
    const engine::Vec2 hand = Hand();
    engine::Vec2 best{0, 0};
    float nearest = std::numeric_limits<float>::max();
    for (const drive::FoundNode& cell : game_->Find("mergeroot/Stage")) {
      const float d = glm::length(cell.position - hand);
      if (d < nearest) {
        nearest = d;
        best = cell.position;
      }
    }
    return best;
  }
  engine::Vec2 CellLeftOf(engine::Vec2 cell) const {
    engine::Vec2 best = cell;
    float nearest = std::numeric_limits<float>::max();
    for (const drive::FoundNode& other : game_->Find("mergeroot/Stage")) {
      const float dx = cell.x - other.position.x;
      if (other.position.y == cell.y && dx > 1 && dx < nearest) {
        nearest = dx;
        best = other.position;
      }
    }
    return best;
  }
  void TapOkWhenUp(const std::string& path) {
    for (int frame = 0; frame < 60 * 10; ++frame) {
      const std::vector<drive::FoundNode> ok = game_->Find(path);
      if (!ok.empty() && MergeGlobalData::GetInstance().CanClick) {
        game_->Tap(ok.front().position);
        game_->Wait(1.0);
        return;
      }
      game_->Frame();
    }
    ADD_FAILURE() << path << " never came up";
  }
  // The saved board, cell by cell in row order as "state*level".
  std::vector<std::string> SavedCells() const {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : game_->SavedValue("id_3_0").value_or("")) {
      if (c == ',' || c == '-') {
        cells.push_back(cell);
        cell.clear();
      } else {
        cell += c;
      }
    }
    cells.push_back(cell);
    return cells;
  }
  // Frames until the saved step reads `step`, at most `seconds` of them.
  bool WaitForStep(int step, double seconds) {
    for (int frame = 0; frame < seconds * 60 && Step() != step; ++frame) game_->Frame();
    return Step() == step;
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(TutorialByTouch, ANewPlayerFollowsTheHandsFromTheFirstBuyToTheSecondMerge) {
  ASSERT_EQ(Step(), 1);
  EXPECT_TRUE(game_->Find("GameBottomLayer/shopbt").empty()) << "the shop waits for its step";

  // Two quick buys where the hand taps.
  const std::vector<drive::FoundNode> quick = game_->Find("GameBottomLayer/quickbuy");
  ASSERT_FALSE(quick.empty());
  Hand();
  game_->Tap(quick.front().position);
  game_->Wait(1.0);
  EXPECT_EQ(Step(), 2);
  game_->Tap(quick.front().position);
  game_->Wait(1.0);
  EXPECT_EQ(Step(), 3);

  // The hand drags the right worker onto the left one: the first merge.
  const engine::Vec2 right = CellUnderHand();
  const engine::Vec2 left = CellLeftOf(right);
  ASSERT_NE(left.x, right.x);
  game_->Drag(right, left);
  game_->Wait(1.0);
  EXPECT_EQ(Step(), 4);
  EXPECT_TRUE(game_->Find("helphand").empty()) << "no hint while the new worker is shown";
  game_->Wait(3.0);  // the reveal plays before its button takes a press
  TapOkWhenUp("RoleDetialLayer/okbt");
  ASSERT_TRUE(game_->Find("RoleDetialLayer/okbt").empty());

  // The hand drags the new worker up into the mine.
  const engine::Vec2 worker = CellUnderHand();
  game_->Drag(worker, {worker.x, GetParam().screen.y * 0.8f});
  game_->Wait(1.0);
  EXPECT_EQ(Step(), 5);
  EXPECT_TRUE(game_->Find("helphand").empty());

  // Its first trip home moves the tutorial on; the hand points at it to call it back.
  ASSERT_TRUE(WaitForStep(6, 90)) << "the first delivery never came";
  game_->Wait(0.5);
  const engine::Vec2 away = CellUnderHand();
  EXPECT_EQ(away.x, worker.x);
  game_->Tap(away);
  game_->Wait(1.0);
  EXPECT_EQ(Step(), 7);

  // A box falls; the hand taps it open.
  game_->Wait(1.0);
  game_->Tap(CellUnderHand());
  game_->Wait(1.5);
  EXPECT_EQ(Step(), 8);

  // Both level-2 workers stand: the hand drags one onto the other, the second merge.
  game_->Wait(1.0);
  const engine::Vec2 from = CellUnderHand();
  const std::vector<drive::FoundNode> stages = game_->Find("mergeroot/Stage");
  const std::vector<std::string> cells = SavedCells();
  ASSERT_EQ(cells.size(), stages.size());
  engine::Vec2 to = from;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool idleTwo = cells[i] == "11*2" || cells[i] == "14*2";
    if (idleTwo && stages[i].position != from) to = stages[i].position;
  }
  ASSERT_NE(to, from) << "a second level-2 worker";
  game_->Drag(from, to);
  game_->Wait(3.0);
  EXPECT_EQ(Step(), 11);
  EXPECT_TRUE(game_->Find("helphand").empty()) << "free play until the next level";
  EXPECT_FALSE(game_->Find("GameBottomLayer/shopbt").empty()) << "the shop button appears";
}

// Back at level 3: the camera is free, one finger swipes the island and two fingers pinch it.
TEST_P(TutorialByTouch, AGameResumedAtTheSwipeStepLeadsThroughSwipeAndPinch) {
  RestartAtStep(12, 3);
  game_->Wait(0.5);
  const std::vector<drive::FoundNode> swipe = game_->Find("GuideSwipeScene/hand");
  ASSERT_EQ(swipe.size(), 1u) << "the swipe overlay opens again";
  const engine::Vec2 scene{GetParam().screen.x * 0.3f, GetParam().screen.y * 0.8f};
  game_->Drag(scene, {scene.x + 300, scene.y});
  game_->Wait(0.5);
  EXPECT_TRUE(game_->Find("GuideSwipeScene").empty()) << "the swipe overlay closes";
  EXPECT_EQ(Step(), 14);
  EXPECT_EQ(game_->Find("GuideRotateScene/icon").size(), 1u) << "the pinch overlay follows";

  game_->Down(0, {scene.x, scene.y});
  game_->Down(1, {scene.x + 200, scene.y});
  game_->Wait(0.2);
  EXPECT_TRUE(game_->Find("GuideRotateScene").empty()) << "it closes at the second finger";
  game_->Move(0, {scene.x - 100, scene.y});
  game_->Move(1, {scene.x + 300, scene.y});
  game_->Up(0);
  game_->Up(1);
  game_->Wait(0.5);
  EXPECT_EQ(Step(), 16);
  EXPECT_FALSE(game_->Find("Gamemainlayer/fixscenebt/helphand").empty())
      << "the hand points at the camera button";
}

}  // namespace
