// The board as it comes up from the save: its cells, their places and what stands on them.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "merge/board/board_fixture.h"
#include "merge/board/board_layout.h"

namespace board_test {
namespace {

namespace Layout = GameProject::BoardLayout;
using State = MergeItemState;

TEST(BoardLayoutTest, CellCentresMatchTheWorkedFigures) {
  struct Case {
    const char* name;
    float visibleWidth, w, h;
    int rows, cols;
    std::vector<float> xs, ys;
  };
  // Neighbouring centres lie one cell plus a gap of 6 apart, and the left margin is half the space
  // left over, cut to a whole number. Four cells of 256.25 and three gaps take 1043 of 1080; half
  // of the remaining 37 is cut to 18, and 18 + 128.125 gives 146.125.
  const Case cases[] = {
      {"small board, 1080 wide",
       1080,
       256.25f,
       265,
       3,
       4,
       {146.125f, 408.375f, 670.625f, 932.875f},
       {716.5f, 445.5f, 174.5f}},
      {"big board, 1080 wide",
       1080,
       205,
       212,
       4,
       5,
       {117.5f, 328.5f, 539.5f, 750.5f, 961.5f},
       {772, 554, 336, 118}},
      {"small board, tall screen",
       960,
       205,
       212,
       3,
       4,
       {163.5f, 374.5f, 585.5f, 796.5f},
       {663, 445, 227}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact comparison works because every figure is a multiple of one eighth, which a float holds
    // without rounding.
    EXPECT_EQ(Layout::ColumnCentres(c.visibleWidth, c.cols, c.w), c.xs);
    // Rows run from the top down while y grows upwards. The figures fit a height of 890: three
    // cells of 265 and two gaps take 807, half of the remaining 83 is cut to 41, and 890 - 41 -
    // 132.5 gives 716.5.
    EXPECT_EQ(Layout::RowCentres(c.rows, c.h), c.ys);
  }
}

class BoardGridTest : public BoardTest {};

TEST_F(BoardGridTest, NewGameOpensTheMiddleFourCells) {
  StartBoard();
  ASSERT_EQ(board_->Grid().mapRowAndCol.size(), 3u);
  int open = 0;
  board_->Grid().ForEachTile([&](MergeMapTile& tile) {
    // Logic indices 0 to 3 run row by row over columns 1 and 2 of the top two rows, so (2, 1) has
    // 3. Every other cell must be locked and carry a lock cover.
    const bool middle = tile.LogicIndex >= 0 && tile.LogicIndex < 4;
    EXPECT_EQ(tile.ItemState, middle ? State::NO_ITEM : State::TILE_LOCK);
    EXPECT_EQ(tile.TileBg->FindChild("lock") != nullptr, !middle);
    open += middle;
  });
  EXPECT_EQ(open, 4);
  EXPECT_EQ(Cell(1, 0).LogicIndex, 0);
  EXPECT_EQ(Cell(2, 1).LogicIndex, 3);
  EXPECT_FLOAT_EQ(Cell(0, 0).Pos.x, 146.125f);
  EXPECT_FLOAT_EQ(Cell(0, 2).Pos.y, 174.5f);
  EXPECT_FLOAT_EQ(Cell(0, 0).Pos.z, -100);
}

// The form manager copies the form on its own, which makes its components, and only then puts
// it on the canvas; the board must still end up raised above the bottom of the screen.
TEST_F(BoardGridTest, OnATallScreenTheBoardStandsRaisedAboveTheBottom) {
  // StartBoard would run the first frame with the form outside any canvas, so the steps are done
  // by hand here.
  PrepareBoard([](GameFrameWork::UserFileData&) {});
  GameProject::MergeDef::GetInstance().IsFuLLScreen = true;
  engine::Node& canvas = world_.NewNode("Normal");
  canvas.AddComponent<engine::RectTransform>().set_size_delta({886, 1920});
  engine::Node& form = world_.NewNode("mergeroot");
  auto& rect = form.AddComponent<engine::RectTransform>();
  rect.set_anchors({0, 0}, {1, 0});
  rect.set_pivot({0, 0});
  rect.set_size_delta({0, 890});
  board_ = &form.AddComponent<MergePlay>();
  form.SetParent(&canvas, false);
  world_.Step(1.0f / 60);
  EXPECT_EQ(rect.anchored_position(), engine::Vec2(0, 87));
  // The canvas has its origin at its centre, so its lower left corner is at (-443, -960), half of
  // 886 by 1920; the raise of 87 is added to that.
  EXPECT_EQ(engine::Vec2(form.local_position()), engine::Vec2(-443, -960 + 87))
      << "the board's lower left corner stands 87 above the bottom left of the screen";
}

TEST_F(BoardGridTest, SavedItemsComeBackSettled) {
  std::vector<GameDef::MergeItemType> levels;
  std::vector<int> indices;
  // No real output is negative, so a message that never came cannot pass for a sum.
  double working = -1;
  // Both listeners are added before the board starts, since it sends these messages while coming
  // up.
  GameFrameWork::Messenger::AddListener(
      GameProject::MergeMsg::MSG_GAMGSTART_CHECK_WORKER,
      GameFrameWork::MsgCallback<std::vector<GameDef::MergeItemType>, std::vector<int>>(
          [&](std::vector<GameDef::MergeItemType> l, std::vector<int> i) {
            levels = l;
            indices = i;
          }));
  GameFrameWork::Messenger::AddListener(
      GameProject::MergeMsg::MSG_GAMECOLLECT_OUTPUT,
      GameFrameWork::MsgCallback<double>([&](double output) { working = output; }));
  // Row 0: working 3, appearing 2; row 1: box falling, shop box waiting; row 2: working 5.
  StartBoard(WithBoard("0*0-12*3-14*2-0*0,0*0-17*4-16*6-0*0,0*0-12*5-15*1-0*0"));

  // A cell is saved as state*level, with '-' between columns and ',' between rows. State 12 is
  // working, so 12*3 in row 0 and 12*5 in row 2 are reported, at logic indices 0 and 4.
  EXPECT_EQ(levels, (std::vector<GameDef::MergeItemType>{GameDef::LV_3, GameDef::LV_5}));
  EXPECT_EQ(indices, (std::vector<int>{0, 4}));
  const auto& state = GameProject::MergeGlobalData::GetInstance();
  EXPECT_DOUBLE_EQ(working, state.GetItemBonusOutPut(0, GameDef::LV_3) +
                                state.GetItemBonusOutPut(0, GameDef::LV_5));

  // A working item leaves its shadow and level badge on the cell while its model is hidden. The
  // template makes backicon inactive, so the board itself must have switched it on.
  MergeMapTile& work = Cell(1, 0);
  EXPECT_EQ(work.ItemState, State::WORK);
  EXPECT_FALSE(ItemOn(work)->RoleObj()->active_self());
  EXPECT_TRUE(work.ItemShadow->active_self());
  EXPECT_TRUE(work.ItemShadow->FindChild("backicon")->active_self());
  EXPECT_TRUE(work.ItemLv->active_self());

  // Passing states are not resumed: 14 and 15 come back as plain idle items, and the falling box,
  // 17, as one that has landed.
  EXPECT_EQ(Cell(2, 0).ItemState, State::IDLE);
  EXPECT_EQ(Cell(2, 2).ItemState, State::IDLE);
  EXPECT_EQ(Cell(1, 1).ItemState, State::BOX_IDLE);
  EXPECT_EQ(Cell(2, 1).ItemState, State::BOX_IDLE_SHOP);
  EXPECT_TRUE(ItemOn(Cell(1, 1))->ifBoxIdle);
  EXPECT_EQ(Cell(2, 0).ItemLv->FindChild("lv")->GetComponent<engine::Text>()->text, "2");
}

// The first text has four rows of five cells for a board of three rows of four. Cells are matched
// by column and row, and whatever lies beyond the board is dropped.
TEST_F(BoardGridTest, ABoardOfTheWrongShapeStaysPlayable) {
  const char* texts[] = {
      // a grown board's text while the board is still small
      "0*0-0*0-11*2-11*3-0*0,0*0-0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0-0*0,0*0-0*0-0*0-0*0-0*0",
      "not a board at all",
      "0*0-11*2",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    StartBoard(WithBoard(text));
    EXPECT_EQ(board_->Grid().mapRowAndCol.size(), 3u);
    int open = 0;
    board_->Grid().ForEachTile([&](MergeMapTile& tile) {
      EXPECT_EQ(board_->Grid().mapRowAndCol[static_cast<std::size_t>(tile.MapIndex_y)].size(), 4u);
      open += tile.ItemState != State::TILE_LOCK;
    });
    // The first text marks (1, 0) and (1, 1) as locked with 0*0, yet all four middle cells must be
    // open, or the player would have too little room.
    EXPECT_EQ(open, 4);
    EXPECT_EQ(board_->PlayState(), GameProject::MergePlayState::RUN);
    // What can be read is kept.
    if (std::string_view(text).rfind("0*0-0*0-11*2", 0) == 0) {
      ASSERT_NE(ItemOn(Cell(2, 0)), nullptr);
      EXPECT_EQ(ItemOn(Cell(2, 0))->BaseItemType(), GameDef::LV_2);
    }
    // The nodes of this board go before the player state is closed, and the next round starts a
    // new one.
    world_.DestroySceneRoots();
    Close();
    open_ = false;
  }
}

TEST_F(BoardGridTest, LastPlayTimeIsStampedOnlyPastEachMinute) {
  StartBoard();
  auto& state = GameProject::MergeGlobalData::GetInstance();
  state.CanSaveEndTime = true;
  auto& save = GameFrameWork::UserFileData::GetInstance();
  // A made-up earlier stamp, written after the start so that nothing done while coming up can hide
  // it; any later stamp replaces the 7.
  save.SetIntForKey("id_12", 7);
  // 1/60 s already ran; 3599 more frames make exactly 60 s.
  for (int i = 0; i < 3599; ++i) world_.Step(1.0f / 60);
  // Reaching 60 s is not enough; the stamp comes with the frame that goes past it.
  EXPECT_EQ(save.GetIntForKey("id_12", 0), 7);
  world_.Step(1.0f / 60);
  EXPECT_NE(save.GetIntForKey("id_12", 0), 7);
}

}  // namespace
}  // namespace board_test
