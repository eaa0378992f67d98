// Items reaching the board: timed boxes, shop and chest boxes, quick buy.
#include <gtest/gtest.h>

#include "merge/board/board_fixture.h"

namespace board_test {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;
namespace Msg = GameProject::MergeMsg;

// Fixture for the spawn tests. It reads the board by counting cells in a given state and moves
// time in exact quarter seconds, so a test can stop right on a timer's boundary.
class ItemProductionTest : public BoardTest {
 protected:
  int CountIn(State state) {
    int n = 0;
    board_->Grid().ForEachTile([&](MergeMapTile& tile) { n += tile.ItemState == state; });
    return n;
  }
  // Runs whole quarter seconds from a fresh count, so that the sums are exact.
  void RunQuarters(int quarters) {
    // 0.25 has an exact binary form, so 44 steps add up to 11 and not to a value a hair above or
    // below it.
    for (int i = 0; i < quarters; ++i) world_.Step(0.25f);
  }
  // Clears both spawn counters once the board has started. Call it after StartBoard; time already
  // counted would shift every boundary the tests check.
  void FromZero() {
    board_->Production()._randItemTime = 0;
    board_->Production()._randItemTime2 = 0;
  }
};

// Each timer must pass its target, not just reach it. 44 quarters are 11.0 s and give no box, the
// 45th makes 11.25 s and gives one. 15 more reach 15.0 s without a second box, and the 61st drops
// it.
TEST_F(ItemProductionTest, TimedBoxesFallJustAfterTheirIntervals) {
  StartBoard();
  FromZero();
  EXPECT_FLOAT_EQ(board_->Production()._randItemTargetTime, 11);
  EXPECT_FLOAT_EQ(board_->Production()._randItemTargetTime2, 15);
  RunQuarters(44);  // exactly 11 s: not yet
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 0);
  RunQuarters(1);
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 1);
  RunQuarters(15);  // exactly 15 s for the level-1 timer
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 1);
  RunQuarters(1);
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 2);
  // A saved cell reads state*level, so this finds a fallen box of level 1 in whichever cell it
  // landed.
  EXPECT_NE(Saved().find("17*1"), std::string::npos);
}

TEST_F(ItemProductionTest, TimersHoldWhileTheChestScreenIsInFrontOrSpawnsAreOff) {
  StartBoard();
  FromZero();
  auto& state = GameProject::MergeGlobalData::GetInstance();
  state.CurLayerIndex = GameProject::GameUIDef::BOXLAYER;
  // 80 quarters are 20 s, past both the 11 s and the 15 s interval, so the missing box is held
  // back and not merely early.
  RunQuarters(80);
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 0);
  state.CurLayerIndex = GameProject::GameUIDef::MAIN;
  RunQuarters(1);  // the random-level box was due all along
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 1);

  // This switch stops the counting itself, unlike the chest screen, after which one step is enough
  // for a box. 50 s pass and the counter keeps exactly the same value.
  state.CanRandItem = false;
  const float before = board_->Production()._randItemTime;
  RunQuarters(200);
  EXPECT_EQ(board_->Production()._randItemTime, before);
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 1);
}

// In the board text 0*0 is a locked cell and 10*0 an open empty one, and this board has none of
// the latter. The timer comes due at 11.25 s, finds no room and still restarts from zero, so at
// 15.25 s it holds 4 s.
TEST_F(ItemProductionTest, AFullBoardLosesTheTick) {
  StartBoard(WithBoard("0*0-11*1-11*2-0*0,0*0-11*3-11*4-0*0,0*0-0*0-0*0-0*0"));
  FromZero();
  const std::string before = Saved();
  RunQuarters(61);
  EXPECT_EQ(CountIn(State::BOX_SHOW_NORMAL), 0);
  EXPECT_EQ(Saved(), before);
  EXPECT_FLOAT_EQ(board_->Production()._randItemTime, 15.25f - 11.25f);
}

TEST_F(ItemProductionTest, ShopBoxesWaitHiddenAndFallOneAfterAnother) {
  StartBoard();
  for (int i = 0; i < 3; ++i) Messenger::Broadcast(Msg::MSG_ADD_NEW_ITEM, GameDef::LV_4);
  // A row of this shape takes 17 characters, so 35 covers two rows and the comma between them.
  // State 16 is a box that is already saved but not yet shown.
  EXPECT_EQ(Saved().substr(0, 35), "0*0-16*4-16*4-0*0,0*0-16*4-10*0-0*0");
  EXPECT_FALSE(ItemOn(Cell(1, 0))->RoleObj()->active_self());

  // The first box falls within the broadcast itself and the other two follow, one on each step.
  Messenger::Broadcast(Msg::MSG_MERGE_SHOP_BACK);
  EXPECT_EQ(CountIn(State::BOX_SHOW_SHOP), 1);
  // A box won while the others fall waits for the next close.
  Messenger::Broadcast(Msg::MSG_GAMEBOX_ROLE, GameDef::LV_2);
  world_.Step(0.05f);
  EXPECT_EQ(CountIn(State::BOX_SHOW_SHOP), 2);
  world_.Step(0.05f);
  EXPECT_EQ(CountIn(State::BOX_SHOW_SHOP), 3);
  world_.Step(0.05f);
  EXPECT_EQ(CountIn(State::BOX_PRE_SHOP), 1);
  // The late box had its cell reserved all along, and closing the chest screen releases it without
  // waiting for a step.
  Messenger::Broadcast(Msg::MSG_MERGE_GAEMBOX_BACK);
  EXPECT_EQ(CountIn(State::BOX_SHOW_SHOP), 4);
}

TEST_F(ItemProductionTest, QuickBuyStandsInTheFirstEmptyCell) {
  StartBoard(WithBoard("0*0-11*1-11*2-0*0,0*0-10*0-11*4-0*0,0*0-0*0-0*0-0*0"));
  Messenger::Broadcast(Msg::MSG_QUICK_BUY_ITEM);
  MergeMapTile& cell = Cell(1, 1);
  EXPECT_EQ(cell.ItemState, State::IDLE_SHOW);
  EXPECT_TRUE(ItemOn(cell)->RoleObj()->active_self());
  EXPECT_EQ(cell.ItemLv->FindChild("lv")->GetComponent<engine::Text>()->text, "1");
  // The second row starts at character 18, after 17 characters and a comma. The new item is saved
  // as 14, still appearing.
  EXPECT_EQ(Saved().substr(18, 17), "0*0-14*1-11*4-0*0");
  // Full now: a second quick buy changes nothing.
  const std::string before = Saved();
  Messenger::Broadcast(Msg::MSG_QUICK_BUY_ITEM);
  EXPECT_EQ(Saved(), before);
}

}  // namespace
}  // namespace board_test
