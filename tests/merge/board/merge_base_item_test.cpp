// An item's answer to a finger: lift, drag, box opening and recall, and the tutorial's gates.
#include <gtest/gtest.h>

#include "merge/board/board_fixture.h"

namespace board_test {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;
namespace Msg = GameProject::MergeMsg;

// Fixture that tells whether an item accepted a drag and puts the board at a chosen tutorial step.
class MergeBaseItemTest : public BoardTest {
 protected:
  // An item may refuse OnBeginDrag without reporting it to the caller. The broadcast goes out only
  // for an accepted drag, so counting broadcasts shows the answer.
  void CountDrags() {
    Messenger::AddListener(
        Msg::MSG_MERGR_PLAY_ITEM_BEGINDRAG,
        GameFrameWork::MsgCallback<MergeBaseItem*>([this](MergeBaseItem*) { ++begun_; }));
  }
  // Writes the step to the save first and then has the shared state check it. In the other order
  // the check would still see the previous step.
  void InTutorialStep(int step) {
    auto& state = GameProject::MergeGlobalData::GetInstance();
    GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", step);
    state.CheckNewPlayerGuide();
  }
  int begun_ = 0;
};

// A press raises an idle item by 20 units and the release puts it back exactly on its cell.
// Without OnBeginDrag in between, no drag is announced.
TEST_F(MergeBaseItemTest, ATapLiftsAnIdleItemAndSetsItBack) {
  StartBoard(WithBoard("0*0-11*3-14*2-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0"));
  CountDrags();
  MergeMapTile& idle = Cell(1, 0);
  MergeBaseItem& item = *ItemOn(idle);
  Press(item, Pixels(idle.Pos));
  EXPECT_FLOAT_EQ(item.node().local_position().y, idle.Pos.y + 20);
  Lift(item, Pixels(idle.Pos));
  EXPECT_EQ(item.node().local_position(), idle.Pos);
  EXPECT_EQ(begun_, 0);

  // An appearing item is not lifted, but may still be dragged.
  MergeMapTile& showing = Cell(2, 0);
  // Set by hand so that the check does not depend on what loading made of the saved 14.
  showing.ItemState = State::IDLE_SHOW;
  MergeBaseItem& born = *ItemOn(showing);
  Press(born, Pixels(showing.Pos));
  EXPECT_EQ(born.node().local_position(), showing.Pos);
  born.OnBeginDrag(At(Pixels(showing.Pos)));
  EXPECT_EQ(showing.ItemState, State::DRAG);
  EXPECT_EQ(begun_, 1);
}

// One item goes through all the steps: 1, 2, 7 and 12 refuse the drag, 3 and 20 allow it. Step 25
// is tested apart because there the answer depends on the cell.
TEST_F(MergeBaseItemTest, TheTutorialGatesDragsAndTaps) {
  struct Case {
    int step;
    bool dragBegins;
  };
  const Case cases[] = {{1, false}, {2, false}, {3, true}, {7, false}, {12, false}, {20, true}};
  StartBoard(WithBoard("0*0-11*3-11*2-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0"));
  CountDrags();
  MergeMapTile& cell = Cell(1, 0);
  MergeBaseItem& item = *ItemOn(cell);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    InTutorialStep(c.step);
    begun_ = 0;
    Press(item, Pixels(cell.Pos));
    item.OnBeginDrag(At(Pixels(cell.Pos)));
    EXPECT_EQ(begun_, c.dragBegins ? 1 : 0);
    // The accepted drag of step 3 would otherwise leave the item moved and in the DRAG state, and
    // step 7 would no longer start from an idle item.
    item.OnCancel();
    item.ResetLastPos();
    cell.ItemState = State::IDLE;
  }
  // At step 25 only the chosen cell's item moves.
  InTutorialStep(25);
  auto& state = GameProject::MergeGlobalData::GetInstance();
  // Column and row of the one cell whose item may move. The item at (1, 0) is refused and the one
  // at (2, 0) accepted, which brings the count to exactly 1.
  state.GuideMustDragX = 2;
  state.GuideMustDragY = 0;
  begun_ = 0;
  Press(item, Pixels(cell.Pos));
  item.OnBeginDrag(At(Pixels(cell.Pos)));
  EXPECT_EQ(begun_, 0);
  MergeBaseItem& chosen = *ItemOn(Cell(2, 0));
  Press(chosen, Pixels(Cell(2, 0).Pos));
  chosen.OnBeginDrag(At(Pixels(Cell(2, 0).Pos)));
  EXPECT_EQ(begun_, 1);
}

// State 12 is an item away at work. A tap on its cell makes it idle again, hides the shadow,
// announces the cell's index and, at tutorial step 6, announces step 7.
TEST_F(MergeBaseItemTest, TappingAWorkersShadowCallsItBack) {
  std::vector<int> cancelled;
  std::vector<int> guide;
  Messenger::AddListener(Msg::MSG_CANCEL_WORK, GameFrameWork::MsgCallback<int>(
                                                   [&](int cell) { cancelled.push_back(cell); }));
  Messenger::AddListener(Msg::MSG_GUIDE_2,
                         GameFrameWork::MsgCallback<int>([&](int step) { guide.push_back(step); }));
  StartBoard(WithBoard("0*0-12*3-10*0-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0"));
  MergeMapTile& cell = Cell(1, 0);
  MergeBaseItem& item = *ItemOn(cell);

  InTutorialStep(12);  // taps are held during the camera's lessons
  Press(item, Pixels(cell.Pos));
  Lift(item, Pixels(cell.Pos));
  EXPECT_EQ(cell.ItemState, State::WORK);

  InTutorialStep(6);
  Press(item, Pixels(cell.Pos));
  Lift(item, Pixels(cell.Pos));
  EXPECT_EQ(cell.ItemState, State::IDLE);
  EXPECT_TRUE(item.RoleObj()->active_self());
  EXPECT_FALSE(cell.ItemShadow->active_self());
  // Both lists have been gathering since before the board started, so a single entry also proves
  // that the held tap at step 12 sent nothing.
  EXPECT_EQ(cancelled, (std::vector<int>{0}));
  EXPECT_EQ(guide, (std::vector<int>{7}));
  // The first row takes 17 characters. The worker saved as 12*3 now reads 11*3, idle and with its
  // level kept.
  EXPECT_EQ(Saved().substr(0, 17), "0*0-11*3-10*0-0*0");
}

// The box hides its item until the tap. Opening turns the saved 19*4 into 14*4, so the level
// inside the box is the level shown on the cell.
TEST_F(MergeBaseItemTest, AClosedBoxOpensOnATapAndShowsTheLevel) {
  StartBoard(WithBoard("0*0-19*4-10*0-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0"));
  MergeMapTile& cell = Cell(1, 0);
  MergeBaseItem& item = *ItemOn(cell);
  EXPECT_FALSE(item.RoleObj()->active_self());
  Press(item, Pixels(cell.Pos));
  Lift(item, Pixels(cell.Pos));
  EXPECT_EQ(cell.ItemState, State::IDLE_SHOW);
  EXPECT_TRUE(item.RoleObj()->active_self());
  EXPECT_EQ(cell.ItemLv->FindChild("lv")->GetComponent<engine::Text>()->text, "4");
  EXPECT_EQ(Saved().substr(0, 17), "0*0-14*4-10*0-0*0");
  // Ends the appearing state directly instead of running the world until it is over. Only then
  // does the item count as idle.
  item.SettleAppear();
  EXPECT_EQ(cell.ItemState, State::IDLE);
}

}  // namespace
}  // namespace board_test
