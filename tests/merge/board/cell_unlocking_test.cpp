// Cells opening with a level-up, and the board growing when the twelfth opens.
#include <gtest/gtest.h>

#include <sstream>

#include "merge/board/board_fixture.h"

namespace board_test {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;
namespace Msg = GameProject::MergeMsg;

class CellUnlockingTest : public BoardTest {
 protected:
  bool HasMarker(const MergeMapTile& tile) {
    const engine::Node* lock = tile.TileBg->FindChild("lock");
    return lock != nullptr && lock->GetComponent<GameProject::NextUnlockTile>() != nullptr;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) world_.Step(0.05f);
  }
};

TEST_F(CellUnlockingTest, TheMarkerSitsOnTheNextCellToOpen) {
  StartBoard();
  EXPECT_TRUE(HasMarker(CellOf(4)));
  EXPECT_FALSE(HasMarker(CellOf(5)));
  EXPECT_EQ(CellOf(5).TileBg->FindChild("lock")->name(), "lock");  // a plain cover
}

// Level 8 opens 11 cells; a merge of two level-9 items raises it to 9, which opens the twelfth.
TEST_F(CellUnlockingTest, TheTwelfthCellGrowsTheBoard) {
  StartBoard([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_2_0", 8);
    save.SetDoubleForKey("id_4_0", 50);
    save.SetStringForKey("id_3_0", "10*0-11*9-11*9-10*0,10*0-10*0-10*0-10*0,10*0-10*0-10*0-0*0");
  });
  Drag(Cell(1, 0), Cell(2, 0).Pos);
  EXPECT_EQ(screens_->opened.front(), "LevelUpLayer 9 tile");

  // At once in the data: the flag, the eight hidden locked cells, the open cell, the save.
  auto& save = GameFrameWork::UserFileData::GetInstance();
  EXPECT_TRUE(save.GetBoolForKey("id_7_0", false));
  auto& rows = board_->Grid().mapRowAndCol;
  ASSERT_EQ(rows.size(), 4u);
  const int added[] = {12, 13, 14, 18, 16, 15, 17, 19};
  for (const int index : added) {
    SCOPED_TRACE(index);
    EXPECT_EQ(CellOf(index).ItemState, State::TILE_LOCK);
    EXPECT_FALSE(CellOf(index).TileBg->active_self());
  }
  EXPECT_EQ(CellOf(11).ItemState, State::NO_ITEM);
  const std::string saved = Saved();
  EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), 3);
  EXPECT_EQ(saved.substr(0, 24), "0*0-10*0-10*0-14*10-10*0");

  // When the level-up screen closes: the rows slide, the new cells show, cell 11 opens at 1 s.
  Messenger::Broadcast(Msg::MSG_MERGE_UNLOCKTILE_ANIM);
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::UNLOCK_TILE);
  for (const int index : added) EXPECT_TRUE(CellOf(index).TileBg->active_self());
  EXPECT_EQ(CellOf(0).MapIndex_x, 2);
  EXPECT_FLOAT_EQ(CellOf(0).Pos.x, 117.5f + 211 * 2);
  EXPECT_FLOAT_EQ(CellOf(0).Pos.y, 772);
  Run(1.5f);
  EXPECT_FALSE(HasMarker(CellOf(12)));
  Run(0.3f);  // 1.6 s: the marker moves on
  EXPECT_TRUE(HasMarker(CellOf(12)));
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::UNLOCK_TILE);
  Run(0.6f);  // past 2.15 s: the old lock is gone and production resumes
  EXPECT_EQ(CellOf(11).TileBg->FindChild("lock"), nullptr);
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::RUN);
  EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), std::string(GameDef::Audio_UI_Unlock_01)),
            1);
}

// The extra-cell bonus in steps of one cell.
std::string BonusesOfOneCellEach() {
  std::string text;
  std::stringstream rows(merge_test::HandBonuses());
  for (std::string line; std::getline(rows, line);) {
    if (line.rfind("1040,", 0) == 0 || line.rfind("2005,", 0) == 0 || line.rfind("3005,", 0) == 0) {
      continue;
    }
    text += line + "\n";
  }
  return text + "1040,bonus_5,des_5,0,0,1,2005,10\n2005,bonus_5,des_5,1,1,2,3005,10\n" +
         "3005,bonus_5,des_5,2,2,3,4005,10\n4005,bonus_5,des_5,3,3,10000,0,0\n";
}

TEST_F(CellUnlockingTest, ThreeBoughtCellsOpenOneAfterAnotherAndGrowTheBoard) {
  tables_["CsvConfig/Merge/BonusInfo_0"] = BonusesOfOneCellEach();
  StartBoard([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_2_0", 7);  // 10 cells by level
    save.SetStringForKey("id_3_0", "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,0*0-10*0-10*0-0*0");
  });
  auto& state = GameProject::MergeGlobalData::GetInstance();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(state.SaveBonus(GameDef::Bonus_5, "null"));
    Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TILE_LOGIC);
  }
  ASSERT_EQ(state.GetMergeSceneTileCount(0), 13);
  // Usable at once.
  for (const int index : {10, 11, 12}) EXPECT_EQ(CellOf(index).ItemState, State::NO_ITEM);
  EXPECT_FALSE(CellOf(12).TileBg->active_self());

  Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TILE_ANIM, 3);
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::UNLOCK_TILE);
  Run(1.2f);
  EXPECT_FALSE(CellOf(12).TileBg->active_self());
  Run(0.2f);  // 1.3 s: the board grows
  EXPECT_TRUE(CellOf(12).TileBg->active_self());
  // Each step lands on the first frame past its time, so the checks keep a frame or two clear.
  Run(2.4f);  // 3.8 s: cell 11 (started at 2.8 s) still shows its lock
  EXPECT_NE(CellOf(11).TileBg->FindChild("lock"), nullptr);
  Run(0.4f);  // 4.2 s
  EXPECT_EQ(CellOf(11).TileBg->FindChild("lock"), nullptr);
  Run(1.1f);  // 5.3 s
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::UNLOCK_TILE);
  Run(0.4f);  // 5.7 s: production has resumed at 5.4 s
  EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::RUN);
  EXPECT_EQ(CellOf(12).TileBg->FindChild("lock"), nullptr);
  EXPECT_TRUE(HasMarker(CellOf(13)));
}

TEST_F(CellUnlockingTest, NoCellLeftMeansNoOpening) {
  // Level 20 of the hand table allows 15 cells; 15 are open already.
  StartBoard([](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_2_0", 20); });
  const std::string before = Saved();
  EXPECT_FALSE(board_->Unlocking().UnlockTileByLogic());
  EXPECT_EQ(Saved(), before);
}

}  // namespace
}  // namespace board_test
