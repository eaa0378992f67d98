// The board as a returning player uses it, by touch alone on both screen shapes: items are
// bought, moved, swapped and merged up to the top level, also with two fingers at once; boxes
// fall and open; cells open and the board grows on the messages of the level-up screen and the
// shop; and all of it is the same after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;
namespace Msg = GameProject::MergeMsg;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;

// A saved board cell by cell in row order: the level of the item standing or working there,
// 0 for an empty cell, -1 for a locked one, -2 for a closed box.
std::vector<int> Levels(const std::string& saved) {
  std::vector<int> levels;
  using State = GameProject::MergeItemState;
  for (const GameProject::SavedCell& cell : testing_support::SavedCells(saved)) {
    if (cell.state == State::TILE_LOCK) {
      levels.push_back(-1);
    } else if (cell.state == State::NO_ITEM) {
      levels.push_back(0);
    } else if (cell.state >= State::IDLE && cell.state <= State::IDLE_SHOW_QUCIK) {
      levels.push_back(cell.level);
    } else {
      levels.push_back(-2);
    }
  }
  return levels;
}

class BoardByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  // A returning player at `level` with plenty of coins and the board `board`.
  void StartWith(int level, const std::string& board, double experience = 0) {
    testing_support::StartOverSave(game_, Options(), [&](GameFrameWork::UserFileData& save) {
      save.SetDoubleForKey("id_4_0", experience);
      save.SetIntForKey("id_14", kTutorialDone);
      save.SetIntForKey("id_2_0", level);
      save.SetFloatForKey("id_9_1", 900);
      save.SetIntForKey("id_9_2", 66);
      save.SetStringForKey("id_3_0", board);
    });
  }
  drive::HarnessOptions Options() const {
    return testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen);
  }
  void Restart() {
    game_.reset();
    testing_support::StartInGame(game_, Options());
  }
  std::vector<int> Board() const { return Levels(game_->SavedValue("id_3_0").value_or("")); }
  // The centre of a cell, in row order, as the player sees it.
  engine::Vec2 Cell(int index) const {
    const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
    EXPECT_LT(index, static_cast<int>(cells.size()));
    return cells.at(index).position;
  }
  int Cells() const { return static_cast<int>(game_->Find("mergeroot/Stage").size()); }
  // Frame by frame until the saved board holds a falling box: its cell, or -1 after five minutes.
  int WaitForAFallingBox() {
    for (int frame = 0; frame < 60 * 300; ++frame) {
      game_->Frame();
      const std::string saved = game_->SavedValue("id_3_0").value_or("");
      const std::size_t at = saved.find("17*");
      if (at == std::string::npos) continue;
      return static_cast<int>(std::count(saved.begin(), saved.begin() + at, ',') +
                              std::count(saved.begin(), saved.begin() + at, '-'));
    }
    return -1;
  }
  void Drag(int from, int to) {
    game_->Drag(Cell(from), Cell(to));
    Settle();
  }
  // A second for the board, then the new-worker and level-up screens a merge may have opened
  // are closed as the player would, as soon as their buttons are up.
  void Settle() {
    game_->Wait(1.0);
    for (int frame = 0; frame < 60 * 10; ++frame) {
      const bool reveal = !game_->Find("RoleDetialLayer").empty();
      if (!reveal && game_->Find("LevelUpLayer").empty()) return;
      const std::vector<drive::FoundNode> ok =
          game_->Find(reveal ? "RoleDetialLayer/okbt" : "LevelUpLayer/okbt");
      if (!ok.empty() && MergeGlobalData::GetInstance().CanClick) {
        game_->Tap(ok.front().position);
      } else {
        game_->Frame();
      }
    }
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, BoardByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

// Cells in row order on the small board.
TEST_P(BoardByTouch, BuyMoveSwapAndMergeToTheTopLevelAndFindItAllAfterARestart) {
  StartWith(6, "10*0-10*0-10*0-10*0,11*19-11*19-11*3-11*5,10*0-10*0-0*0-0*0");

  game_->Tap(game_->Find("GameBottomLayer/quickbuy").at(0).position);
  game_->Wait(0.5);
  game_->Tap(game_->Find("GameBottomLayer/quickbuy").at(0).position);
  game_->Wait(1.0);
  EXPECT_EQ(Board(), (std::vector<int>{1, 1, 0, 0, 19, 19, 3, 5, 0, 0, -1, -1}))
      << "bought items stand in the first empty cells";

  Drag(0, 1);
  EXPECT_EQ(Board(), (std::vector<int>{0, 2, 0, 0, 19, 19, 3, 5, 0, 0, -1, -1})) << "merge";
  Drag(6, 7);
  EXPECT_EQ(Board(), (std::vector<int>{0, 2, 0, 0, 19, 19, 5, 3, 0, 0, -1, -1})) << "swap";
  Drag(1, 8);
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 0, 0, 19, 19, 5, 3, 2, 0, -1, -1})) << "move";
  Drag(4, 5);
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 0, 0, 0, 20, 5, 3, 2, 0, -1, -1})) << "top level";
  Drag(5, 7);
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 0, 0, 0, 3, 5, 20, 2, 0, -1, -1}))
      << "a top-level item swaps like any other";

  const std::vector<int> before = Board();
  Restart();
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(game_->Find("mergeroot/RoleItem_20").size(), 1u);
  EXPECT_EQ(game_->Find("mergeroot/RoleItem_2").size(), 1u);
  Drag(7, 0);
  EXPECT_EQ(Board(), (std::vector<int>{20, 0, 0, 0, 0, 3, 5, 0, 2, 0, -1, -1}))
      << "the board still plays after the restart";
}

TEST_P(BoardByTouch, TwoFingersLoseNoWorker) {
  StartWith(6, "10*0-11*4-11*4-10*0,11*7-11*9-10*0-10*0,10*0-10*0-0*0-0*0");
  // Finger 1 presses one of a pair while finger 0 merges the other into it, then slides off.
  game_->Down(1, Cell(2));
  game_->Down(0, Cell(1));
  for (int i = 1; i <= 10; ++i) game_->Move(0, Cell(1) + (Cell(2) - Cell(1)) * (i / 10.0f));
  game_->Up(0);
  for (int i = 1; i <= 10; ++i) game_->Move(1, Cell(2) + (Cell(6) - Cell(2)) * (i / 10.0f));
  game_->Up(1);
  Settle();
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 5, 0, 7, 9, 0, 0, 0, 0, -1, -1}))
      << "the merge ends the other finger's press: nothing moves out of the merged cell";

  // Two drags at once: one swaps, one moves.
  game_->Down(0, Cell(4));
  game_->Down(1, Cell(2));
  for (int i = 1; i <= 10; ++i) {
    game_->Move(0, Cell(4) + (Cell(5) - Cell(4)) * (i / 10.0f));
    game_->Move(1, Cell(2) + (Cell(9) - Cell(2)) * (i / 10.0f));
  }
  game_->Up(0);
  game_->Up(1);
  Settle();
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 0, 0, 9, 7, 0, 0, 0, 5, -1, -1}));
  Restart();
  EXPECT_EQ(Board(), (std::vector<int>{0, 0, 0, 0, 9, 7, 0, 0, 0, 5, -1, -1}));
}

TEST_P(BoardByTouch, BoxesFallAndOpenOnATap) {
  StartWith(6, "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  int box = -1;
  for (int second = 0; second < 300 && box < 0; ++second) {
    game_->Wait(1.0);
    const std::vector<int> board = Board();
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
      if (board[i] == -2) box = i;
    }
  }
  ASSERT_GE(box, 0) << "a box falls within five minutes";
  game_->Wait(2.0);  // it lands
  game_->Tap(Cell(box));
  game_->Wait(1.0);
  EXPECT_GE(Board().at(box), 1) << "the opened box leaves a worker";
}

// A box still falling when the game goes to the background for hours, and the offline reward
// that covers the board on the way back, must not leave it unopenable.
TEST_P(BoardByTouch, ABoxFallingWhenTheGameGoesAwayStillLandsAndOpens) {
  StartWith(6, "11*3-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", 11);
  Restart();
  const int box = WaitForAFallingBox();
  ASSERT_GE(box, 0) << "a box falls within five minutes";
  game_->Away(3 * 3600);
  game_->Wait(2.0);
  const std::vector<drive::FoundNode> collect = game_->Find("OffLineRewardLayer/videobt");
  ASSERT_FALSE(collect.empty()) << "the offline reward covers the board";
  game_->Tap(collect.front().position);  // doubled by a video, then OK
  game_->Wait(3.0);
  game_->Tap(game_->Find("OffLineRewardLayer/videobt").at(0).position);
  game_->Wait(2.0);
  ASSERT_TRUE(game_->Find("OffLineRewardLayer").empty());
  game_->Tap(Cell(box));
  game_->Wait(1.0);
  EXPECT_GE(Board().at(box), 1) << "the box opened and left a worker";
}

// A board hidden for a moment while a box falls (its animator starts over when shown again)
// must still see the box land, or the box stays closed for good.
TEST_P(BoardByTouch, ABoxFallingWhileTheBoardIsHiddenStillLandsAndOpens) {
  StartWith(6, "11*3-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
  const int box = WaitForAFallingBox();
  ASSERT_GE(box, 0) << "a box falls within five minutes";
  engine::Node* board = nullptr;
  for (engine::Node* root : game_->world().roots()) {
    if (board == nullptr) board = root->FindDescendant("mergeroot");
  }
  ASSERT_NE(board, nullptr);
  board->SetActive(false);
  game_->Frame();
  board->SetActive(true);
  game_->Wait(2.0);
  game_->Tap(Cell(box));
  game_->Wait(1.0);
  EXPECT_GE(Board().at(box), 1) << "the box opened and left a worker";
}

TEST_P(BoardByTouch, CellsOpenAndTheBoardGrowsOnTheLevelUpAndShopMessages) {
  // Level 12 has eleven cells open: a merge reaches level 13 and the twelfth.
  StartWith(12, "10*0-11*9-11*9-10*0,10*0-10*0-10*0-10*0,10*0-10*0-10*0-0*0", 429);
  Drag(1, 2);
  ASSERT_EQ(MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0), 13);
  // The level-up screen closes.
  GameFrameWork::Messenger::Broadcast(Msg::MSG_MERGE_UNLOCKTILE_ANIM);
  game_->Wait(3.0);
  EXPECT_EQ(Cells(), 20);
  EXPECT_EQ(game_->SavedValue("id_7_0"), "True");
  const std::vector<int> grown = Board();
  ASSERT_EQ(grown.size(), 20u);
  EXPECT_EQ(std::count(grown.begin(), grown.end(), -1), 8) << "the new row and column are locked";

  // The shop sells a cell: it opens on the shop's two messages.
  auto& state = MergeGlobalData::GetInstance();
  ASSERT_TRUE(state.SaveBonus(GameProject::GameDef::Bonus_5, "null"));
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TILE_LOGIC);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TILE_ANIM, 1);
  game_->Wait(6.0);
  const std::vector<int> bought = Board();
  EXPECT_EQ(std::count(bought.begin(), bought.end(), -1), 7);

  Restart();
  EXPECT_EQ(Cells(), 20);
  EXPECT_EQ(Board(), bought);
}

}  // namespace
