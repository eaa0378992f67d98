// What a drop does, by what lies under the item and where the finger is lifted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge/board/board_fixture.h"
#include "merge/state/saved_board.h"

namespace board_test {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;
namespace Msg = GameProject::MergeMsg;

// A new board with items of levels `a` and `b` on its open cells (1, 0) and (2, 0) in the top
// row, `c` and `d` on (1, 1) and (2, 1) below; 0 leaves a cell empty.
std::string BoardText(int a, int b, int c = 0, int d = 0) {
  auto cell = [](int level) {
    return GameProject::SavedCell{level == 0 ? State::NO_ITEM : State::IDLE, level};
  };
  std::vector<std::vector<GameProject::SavedCell>> rows(3, std::vector<GameProject::SavedCell>(4));
  rows[0][1] = cell(a);
  rows[0][2] = cell(b);
  rows[1][1] = cell(c);
  rows[1][2] = cell(d);
  return GameProject::FormatMapData(rows);
}

class BoardDropsTest : public BoardTest {
 protected:
  int LevelAt(int column, int row) {
    const MergeBaseItem* item = ItemOn(Cell(column, row));
    return item ? static_cast<int>(item->BaseItemType()) : 0;
  }
  std::vector<int> TopRow() { return {LevelAt(1, 0), LevelAt(2, 0)}; }
  std::string SavedTopRow() { return Saved().substr(0, Saved().find(',')); }
};

TEST_F(BoardDropsTest, DropDependsOnWhatLiesUnderIt) {
  struct DropCase {
    const char* name;
    int dragged, target;
    engine::Vec2 by;  // the drag, in board units, from the dragged item's centre
    std::vector<int> after;
    std::string saved;  // the top row as saved afterwards ("" when nothing was saved)
  };
  const float step = 262.25f;  // between two column centres of the small board
  const DropCase cases[] = {
      {"same level merges", 3, 3, {step, 0}, {0, 4}, "0*0-10*0-14*4-0*0"},
      {"other level swaps", 3, 5, {step, 0}, {5, 3}, "0*0-11*5-11*3-0*0"},
      {"top level stays", 20, 20, {step, 0}, {20, 20}, ""},
      {"empty cell moves", 3, 0, {step, 0}, {0, 3}, "0*0-10*0-11*3-0*0"},
      {"a locked cell puts back", 3, 0, {-step, 0}, {3, 0}, ""},
      {"a short drag puts back", 3, 3, {74.9f, 0}, {3, 3}, ""},
      {"a drag of 75 acts", 3, 3, {75, 0}, {0, 4}, "0*0-10*0-14*4-0*0"},
      {"level 19 pair gives 20", 19, 19, {step, 0}, {0, 20}, "0*0-10*0-14*20-0*0"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard(WithBoard(BoardText(c.dragged, c.target)));
    const std::string before = Saved();
    MergeMapTile& from = Cell(1, 0);
    Drag(from, from.Pos + engine::Vec3(c.by, 0));
    EXPECT_EQ(TopRow(), c.after);
    if (c.saved.empty()) {
      EXPECT_EQ(Saved(), before);
    } else {
      EXPECT_EQ(SavedTopRow(), c.saved);
    }
    // Whatever happened, every item stands on its own cell.
    board_->Grid().ForEachTile([&](MergeMapTile& tile) {
      if (MergeBaseItem* item = ItemOn(tile)) {
        EXPECT_EQ(item->CurTile(), &tile);
        EXPECT_EQ(item->node().local_position(), tile.Pos);
      }
    });
    world_.DestroySceneRoots();
    Close();
    open_ = false;
  }
}

TEST_F(BoardDropsTest, DropAboveTheViewLineSendsToWork) {
  std::vector<std::pair<int, int>> sent;
  Messenger::AddListener(
      Msg::MSG_DRAG_ITEMTOWORK,
      GameFrameWork::MsgCallback<GameDef::MergeItemType, int>(
          [&](GameDef::MergeItemType level, int cell) { sent.emplace_back(level, cell); }));
  StartBoard(WithBoard(BoardText(3, 3)));
  MergeMapTile& from = Cell(1, 0);
  // Straight up, far past the line at 0.58 of the screen, over nothing.
  Drag(from, {from.Pos.x, 1500, 0});
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{3, 0}}));
  EXPECT_EQ(from.ItemState, State::WORK);
  EXPECT_FALSE(ItemOn(from)->RoleObj()->active_self());
  EXPECT_TRUE(from.ItemShadow->active_self());
  EXPECT_EQ(ItemOn(from)->node().local_position(), from.Pos);
  EXPECT_EQ(SavedTopRow(), "0*0-12*3-11*3-0*0");
}

TEST_F(BoardDropsTest, MergeEarnsExperienceAndAnnouncesANewLevel) {
  StartBoard(WithBoard(BoardText(2, 2)));
  int expUps = 0;
  Messenger::AddListener(Msg::MSG_EXP_UP, GameFrameWork::MsgCallback<GameProject::LevelUpInfo>(
                                              [&](GameProject::LevelUpInfo) { ++expUps; }));
  MergeMapTile& from = Cell(1, 0);
  Drag(from, Cell(2, 0).Pos);
  EXPECT_EQ(expUps, 1);
  EXPECT_EQ(screens_->opened, (std::vector<std::string>{"RoleDetialLayer 3"}));
  EXPECT_EQ(GameProject::MergeGlobalData::GetInstance().GetCurMaxItem(0), GameDef::LV_3);
}

TEST_F(BoardDropsTest, DeletingFromTheDialogEmptiesTheCell) {
  StartBoard(WithBoard(BoardText(4, 0)));
  MergeBaseItem* item = ItemOn(Cell(1, 0));
  Messenger::Broadcast(Msg::MSG_REMOVE_MERGE_ITEM, item);
  EXPECT_EQ(Cell(1, 0).ItemState, State::NO_ITEM);
  EXPECT_EQ(ItemOn(Cell(1, 0)), nullptr);
  EXPECT_EQ(SavedTopRow(), "0*0-10*0-10*0-0*0");
  // A second confirm for the same item, now pooled, deletes nothing.
  Messenger::Broadcast(Msg::MSG_REMOVE_MERGE_ITEM, item);
  EXPECT_EQ(SavedTopRow(), "0*0-10*0-10*0-0*0");
}

// Two fingers: one presses an item while the other drops onto it.
TEST_F(BoardDropsTest, ASwapOrMergeEndsThePressOnTheOtherItem) {
  for (const int targetLevel : {3, 5}) {
    SCOPED_TRACE(targetLevel == 3 ? "merge" : "swap");
    StartBoard(WithBoard(BoardText(3, targetLevel)));
    MergeMapTile& a = Cell(1, 0);
    MergeMapTile& b = Cell(2, 0);
    MergeBaseItem& held = *ItemOn(b);
    Press(held, Pixels(b.Pos));  // finger 1 holds the target
    Drag(a, b.Pos);              // finger 0 drops onto it
    // Finger 1 now drags and lets go: the item it held must not come back from its old cell.
    DragTo(held, Pixels(b.Pos), Pixels(b.Pos) + engine::Vec2(0, -300));
    Lift(held, Pixels(b.Pos) + engine::Vec2(0, -300));
    board_->Grid().ForEachTile([&](MergeMapTile& tile) {
      if (MergeBaseItem* item = ItemOn(tile)) {
        EXPECT_EQ(item->CurTile(), &tile);
        EXPECT_EQ(item->node().local_position(), tile.Pos);
      }
    });
    if (targetLevel == 5) {
      EXPECT_EQ(ItemOn(a), &held);
      EXPECT_EQ(a.ItemState, State::IDLE);
    }
    EXPECT_TRUE(board_->Drops().DraggedItems().empty());
    world_.DestroySceneRoots();
    Close();
    open_ = false;
  }
}

TEST_F(BoardDropsTest, ADropBetweenTwoMatchesMergesIntoTheNearer) {
  StartBoard(WithBoard(BoardText(0, 3, 3, 3)));
  MergeMapTile& dragged = Cell(2, 1);
  // Up and to the left: nearer (1, 1) than (2, 0); then exactly between them.
  Drag(dragged, {Cell(1, 1).Pos.x + 40, Cell(1, 1).Pos.y + 60, 0});
  EXPECT_EQ(LevelAt(1, 1), 4);
  EXPECT_EQ(LevelAt(2, 0), 3);
  world_.DestroySceneRoots();
  Close();
  open_ = false;

  // At the centre of the four open cells the three others are equally near.
  StartBoard(WithBoard(BoardText(3, 3, 3, 3)));
  MergeMapTile& a = Cell(2, 0);
  MergeMapTile& b = Cell(1, 1);
  // The item rides 20 above the finger, so aim 20 below the centre.
  Drag(Cell(2, 1), (a.Pos + b.Pos) * 0.5f - engine::Vec3(0, 20, 0));
  EXPECT_EQ(LevelAt(1, 0), 4);  // the earliest cell in row-major order
  EXPECT_EQ(LevelAt(2, 0), 3);
  EXPECT_EQ(LevelAt(1, 1), 3);
}

TEST_F(BoardDropsTest, TheRemoveButtonIsTestedBeforeTheViewLine) {
  StartBoard(WithBoard(BoardText(3, 0)));
  board_->Drops()._removePos = {540, 200, 0};  // its centre is at y 1160, above the line
  MergeMapTile& from = Cell(1, 0);
  MergeBaseItem* item = ItemOn(from);
  Drag(from, {540 + 50, 1160, 0});  // within 57.4 units
  EXPECT_EQ(screens_->opened, (std::vector<std::string>{"RemoveItemTipLayer"}));
  EXPECT_EQ(from.ItemState, State::IDLE);
  EXPECT_EQ(item->node().local_position(), from.Pos);
  Messenger::Broadcast(Msg::MSG_REMOVE_MERGE_ITEM_CANCEL, item);
  EXPECT_EQ(ItemOn(from), item);
  Drag(from, {540 + 60, 1160, 0});  // outside the button: to work
  EXPECT_EQ(from.ItemState, State::WORK);
}

TEST_F(BoardDropsTest, LevelUpAndNewWorkerOpenBothScreensAndEndOtherDrags) {
  StartBoard([](GameFrameWork::UserFileData& save) {
    save.SetDoubleForKey("id_4_0", 50);
    save.SetStringForKey("id_3_0", BoardText(9, 9, 2));
  });
  MergeMapTile& other = Cell(1, 1);
  MergeBaseItem& held = *ItemOn(other);
  Press(held, Pixels(other.Pos));
  DragTo(held, Pixels(other.Pos), Pixels(other.Pos) + engine::Vec2(10, 10));
  ASSERT_EQ(board_->Drops().DraggedItems().size(), 1u);

  Drag(Cell(1, 0), Cell(2, 0).Pos);
  EXPECT_EQ(screens_->opened,
            (std::vector<std::string>{"LevelUpLayer 2 tile", "RoleDetialLayer 10"}));
  EXPECT_TRUE(board_->Drops().DraggedItems().empty());
  EXPECT_EQ(other.ItemState, State::IDLE);
  EXPECT_EQ(held.node().local_position(), other.Pos);
  const auto played = [&](std::string_view clip) {
    return std::count(sounds_.begin(), sounds_.end(), std::string(clip));
  };
  EXPECT_EQ(played(GameDef::Audio_UI_Character_Upgrade_01), 1);
  EXPECT_EQ(played(GameDef::Audio_UI_Player_Upgrade_01), 0);
  EXPECT_EQ(CellOf(4).ItemState, State::NO_ITEM);
}

TEST_F(BoardDropsTest, TutorialStepsDecideTheirOwnDrops) {
  struct Case {
    const char* name;
    int step;
    int target;       // level on (2, 0); 0 empty
    engine::Vec2 by;  // the drag in board units
    std::vector<int> after;
    int stepAfter;
  };
  const Case cases[] = {
      {"step 3 refuses an empty cell", 3, 0, {262.25f, 0}, {3, 0}, 3},
      {"step 3 merges without a minimum", 3, 3, {30, 0}, {0, 4}, 4},
      {"step 8 merges and moves on", 8, 3, {262.25f, 0}, {0, 4}, 11},
      {"step 4 sends to work", 4, 0, {0, 900}, {3, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBoard(WithBoard(BoardText(3, c.target)));
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", c.step);
    GameProject::MergeGlobalData::GetInstance().CheckNewPlayerGuide();
    MergeMapTile& from = Cell(1, 0);
    Drag(from, from.Pos + engine::Vec3(c.by, 0));
    EXPECT_EQ(TopRow(), c.after);
    EXPECT_EQ(save.GetIntForKey("id_14", 0), c.stepAfter);
    EXPECT_EQ(ItemOn(from) ? ItemOn(from)->node().local_position() : from.Pos, from.Pos);
    world_.DestroySceneRoots();
    Close();
    open_ = false;
  }
}

// An item merged away while its appear effect still plays hands the effect back for reuse.
TEST_F(BoardDropsTest, MergingAnAppearingItemReturnsItsEffect) {
  StartBoard(WithBoard(BoardText(3, 3, 4)));
  Drag(Cell(1, 0), Cell(2, 0).Pos);
  ASSERT_TRUE(ItemOn(Cell(2, 0))->ifPlayRoleParticle);
  Drag(Cell(1, 1), Cell(2, 0).Pos);
  EXPECT_EQ(LevelAt(2, 0), 5);
  // The level-5 item's appear took the level-4 item's effect from the pool.
  EXPECT_EQ(templates_->made["merge_hecheng"], 1);
  EXPECT_TRUE(ItemOn(Cell(2, 0))->ifPlayRoleParticle);
}

// The appear animation ends only an appearing item; one already picked up stays dragged.
TEST_F(BoardDropsTest, AnAppearEndingLeavesADraggedItemDragged) {
  StartBoard(WithBoard(BoardText(3, 3)));
  MergeMapTile& a = Cell(1, 0);
  MergeMapTile& b = Cell(2, 0);
  Drag(a, b.Pos);
  ASSERT_EQ(b.ItemState, State::IDLE_SHOW);
  MergeBaseItem& born = *ItemOn(b);
  Press(born, Pixels(b.Pos));
  born.OnBeginDrag(At(Pixels(b.Pos)));
  EXPECT_EQ(b.ItemState, State::DRAG);
  born.SettleAppear();
  EXPECT_EQ(b.ItemState, State::DRAG);
}

}  // namespace
}  // namespace board_test
