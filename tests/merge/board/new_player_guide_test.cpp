// The tutorial's step machine on a live board: which values save the step, end the step's
// analytics once, tell the HUD which buttons to show and switch production and the tutorial off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/messenger.h"
#include "merge/board/board_fixture.h"
#include "merge/board/board_services.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_coin.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/player_state_sdk.h"
#include "support/log_guard.h"
#include "tutorial/guide_hints.h"
#include "tutorial/new_player_guide.h"

namespace board_test {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::UserFileData;
using GameProject::MergeGlobalData;
namespace Msg = GameProject::MergeMsg;

// Fixture that runs the real tutorial on a board and records what it sends out: analytics events
// in events_ and the HUD's button groups in shown_.
class NewPlayerGuideTest : public BoardTest {
 protected:
  // Starts a board at a saved tutorial step. The maker has to be registered before StartBoard so
  // that the board gets the real tutorial. The sender and the listener are attached afterwards, so
  // nothing sent during start-up is recorded. An empty board text leaves the fixture's own cells
  // in place.
  void StartAt(int step, std::string board = "") {
    GameProject::BoardServices::GetInstance().SetTutorialMaker(
        [](MergePlay& board) { return std::make_unique<GameProject::NewPlayerGuide>(board); });
    StartBoard([step, board](UserFileData& save) {
      save.SetIntForKey("id_14", step);
      if (!board.empty()) save.SetStringForKey("id_3_0", board);
    });
    // Stores an event as name:value, for example gga_tutorial:End_1001. A failed ASSERT_EQ leaves
    // only this lambda: the test is marked as failed but runs on, and the event is not recorded.
    GameProject::PlayerStateSdk::SetTGAEventSender([this](std::string_view name,
                                                          const std::vector<std::string>& keys,
                                                          const std::vector<std::string>& values) {
      ASSERT_EQ(keys, std::vector<std::string>{"Step"});
      events_.push_back(std::string(name) + ":" + values.at(0));
    });
    Messenger::AddListener(Msg::MSG_GUIDE_SHOWUI, {this, &NewPlayerGuideTest::ShowUi});
  }
  // Takes the logged errors out of the guard and accepts only those about the absent package or
  // forms table. Another error fails the test and is printed.
  void TearDown() override {
    // A board on its own has no package of forms: the hints' spotlight and panels cannot show.
    for (const std::string& error : log_.TakeErrors()) {
      EXPECT_TRUE(error.find("package") != std::string::npos ||
                  error.find("UIFormsConfigInfo") != std::string::npos)
          << error;
    }
    // These registrations live outside the fixture. The listener and the sender hold a pointer to
    // it, so leaving them in place would let a later test call into a destroyed object.
    GameProject::BoardServices::GetInstance().SetTutorialMaker(nullptr);
    Messenger::RemoveListener(Msg::MSG_GUIDE_SHOWUI, {this, &NewPlayerGuideTest::ShowUi});
    GameProject::PlayerStateSdk::SetTGAEventSender(nullptr);
  }
  void ShowUi(int group) { shown_.push_back(group); }
  // Reads the step from the save and not from the tutorial object, with 1 when none is stored.
  static int Step() { return UserFileData::GetInstance().GetIntForKey("id_14", 1); }
  static void Announce(int step) { Messenger::Broadcast(Msg::MSG_GUIDE_2, step); }

  testing_support::LogGuard log_;
  std::vector<std::string> events_;
  std::vector<int> shown_;
};

// A value moves the save only from certain steps: 14 at step 12 is stored, while 13 at step 12
// leaves 12. The last case shows that a lower value does not set the player back from 11 to 1.
TEST_F(NewPlayerGuideTest, EachValueSavesItsStepOrLeavesTheSavedOne) {
  StartAt(1);
  struct Case {
    int from, value, saved;
  };
  // 2, 13, 15, 19 and 23 end a hint within a step; 1, 9, 10 and 21 are no steps at all.
  const Case cases[] = {{2, 3, 3},    {3, 4, 4},    {5, 6, 6},    {6, 7, 7},    {7, 8, 8},
                        {8, 11, 11},  {12, 14, 14}, {14, 16, 16}, {16, 17, 17}, {19, 20, 20},
                        {22, 24, 24}, {1, 2, 1},    {12, 13, 12}, {14, 15, 14}, {18, 19, 18},
                        {22, 23, 22}, {8, 9, 8},    {8, 10, 8},   {20, 21, 20}, {11, 1, 11}};
  for (const Case& c : cases) {
    // Overwrites what the previous case saved, so one running board serves the whole table and the
    // order of the cases does not matter.
    UserFileData::GetInstance().SetIntForKey("id_14", c.from);
    Announce(c.value);
    EXPECT_EQ(Step(), c.saved) << "value " << c.value << " at step " << c.from;
  }
}

// Each message is sent twice, yet each end event appears once. After the second one the save holds
// 8 under id_26.
TEST_F(NewPlayerGuideTest, TheEndEventOfAStepIsSentOnce) {
  StartAt(2);
  Announce(3);
  Announce(3);
  Messenger::Broadcast(Msg::MSG_GUIDE_6, 15);
  Messenger::Broadcast(Msg::MSG_GUIDE_6, 15);
  EXPECT_EQ(UserFileData::GetInstance().GetIntForKey("id_26", 0), 8);
  std::vector<std::string> ends;
  for (const std::string& e : events_) {
    // The sender records other tutorial events too, so only the end events are compared.
    if (e.find(":End_") != std::string::npos) ends.push_back(e);
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"gga_tutorial:End_1001", "gga_tutorial:End_1008"}));
}

// A board started at step 8 has spawning off. Value 11 switches it on, asks the HUD for group 1
// exactly once and saves the step.
TEST_F(NewPlayerGuideTest, TheSecondMergeStartsProductionAndShowsTheFirstButtons) {
  StartAt(8);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  EXPECT_FALSE(state.CanRandItem);
  Announce(11);
  EXPECT_TRUE(state.CanRandItem);
  EXPECT_EQ(shown_, std::vector<int>{1});
  EXPECT_EQ(Step(), 11);
}

TEST_F(NewPlayerGuideTest, TheRemoveStepEndsTheTutorialForGood) {
  StartAt(24);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  board_->MsgGuideToStep(26);
  EXPECT_EQ(Step(), 26);
  EXPECT_FALSE(state.IfNewPlayerGuide);
  EXPECT_TRUE(state.CanRandItem);
  // The save keeps step 26 while the state answers 50 once the tutorial is off, so the two must
  // not be taken for the same number.
  EXPECT_EQ(state.GetNewPlayerGuide(), 50);
  EXPECT_EQ(shown_, std::vector<int>{6});
  EXPECT_EQ(events_.back(), "gga_tutorial:End_1013");
}

TEST_F(NewPlayerGuideTest, TheBoxOfTheRecallFallsOnTheFirstEmptyCell) {
  StartAt(6);
  int boxes = 0;
  board_->Grid().ForEachTile([&](GameProject::MergeMapTile& tile) {
    boxes += tile.ItemState == GameProject::MergeItemState::BOX_SHOW_NORMAL;
  });
  // Makes sure that the box found below comes from the message and was not on the board before it.
  ASSERT_EQ(boxes, 0);
  Announce(7);
  GameProject::MergeMapTile* first = nullptr;
  board_->Grid().ForEachTile([&](GameProject::MergeMapTile& tile) {
    // Looks for the first cell that is not locked instead of the first empty one, because the box
    // has already filled that cell by now.
    if (first == nullptr && tile.ItemState != GameProject::MergeItemState::TILE_LOCK) first = &tile;
  });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ItemState, GameProject::MergeItemState::BOX_SHOW_NORMAL);
  EXPECT_EQ(ItemOn(*first)->BaseItemType(), GameProject::GameDef::LV_2);
  EXPECT_EQ(Step(), 7);
}

// The idle hint, which nothing in the game asks for yet: what it points at depends on the board.
struct IdleHintCase {
  const char* name;
  const char* board;  // three rows of four cells
  bool coins;
  bool popup;
  const char* parent;  // what the hand stands on; "" for no hand
  // Column and row count only when the parent is a cell. The index is 1 for a pair, 2 for the
  // quick buy and 0 for the other cases, including the worker hint that does show a hand.
  int column, row, index;
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const IdleHintCase& c, std::ostream* out) { *out << c.name; }

// Adds parameters to the existing fixture. WithParamInterface is needed because the base is
// already a test class.
class IdleHint : public NewPlayerGuideTest, public ::testing::WithParamInterface<IdleHintCase> {};

// Value 1000 asks for the hint and 1001 takes it away. Cases without a hand stop early, as there
// is nothing to remove.
TEST_P(IdleHint, PointsAtAPairElseTheQuickBuyElseAWorkerToSend) {
  const IdleHintCase& c = GetParam();
  StartAt(11, c.board);
  engine::Node& forms = *board_->node().parent();
  // The board runs here without its HUD, so the test puts a quick-buy button beside it for the
  // hand to stand on.
  engine::Node& bar = world_.NewNode("GameBottomLayer", &forms);
  world_.NewNode("quickbuy", &bar);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.SavePlayerCoins(GameProject::MergeCoin(c.coins ? 1e6 : 0));
  state.CurLayerIndex = c.popup ? GameProject::GameUIDef::SHOP : GameProject::GameUIDef::MAIN;
  Announce(1000);
  // The cast holds because StartAt registered a maker that builds exactly this type.
  auto& guide = static_cast<GameProject::NewPlayerGuide&>(
      GameProject::BoardServices::GetInstance().Tutorial());
  EXPECT_EQ(guide.Hints().ExtraGuideIndex(), c.index);
  engine::Node* hand = forms.FindDescendant("helphand");
  if (std::string(c.parent).empty()) {
    EXPECT_EQ(hand, nullptr);
    return;
  }
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->parent()->name(), c.parent);
  if (std::string(c.parent) == "Stage") {
    // The node's name does not tell which cell it belongs to, so the node itself is compared.
    EXPECT_EQ(hand->parent(), Cell(c.column, c.row).TileBg.get());
  }
  Announce(1001);
  world_.Step(1.0f / 60);
  EXPECT_EQ(forms.FindDescendant("helphand"), nullptr);
  EXPECT_EQ(guide.Hints().ExtraGuideIndex(), 0);
}

// LowestPair holds two level-3 and two level-1 items, and the hand goes to the level-1 item at (2,
// 0) although coins for a quick buy are there. QuickBuy has levels 3, 2 and 1, so no pair.
// WorkerToSend lacks coins as well. PopupInFront has both a pair and coins, but the shop screen in
// front suppresses the hint.
INSTANTIATE_TEST_SUITE_P(
    Boards, IdleHint,
    ::testing::Values(
        IdleHintCase{"LowestPair", "0*0-11*3-11*1-0*0,0*0-11*3-14*1-0*0,0*0-0*0-0*0-0*0", true,
                     false, "Stage", 2, 0, 1},
        IdleHintCase{"QuickBuy", "0*0-11*3-11*2-0*0,0*0-10*0-11*1-0*0,0*0-0*0-0*0-0*0", true, false,
                     "quickbuy", 0, 0, 2},
        IdleHintCase{"WorkerToSend", "0*0-12*3-11*2-0*0,0*0-10*0-11*1-0*0,0*0-0*0-0*0-0*0", false,
                     false, "Stage", 2, 0, 0},
        IdleHintCase{"NothingIdle", "0*0-12*3-12*2-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0", false,
                     false, "", 0, 0, 0},
        IdleHintCase{"PopupInFront", "0*0-11*3-11*3-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0", true,
                     true, "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<IdleHintCase>& info) { return info.param.name; });

}  // namespace
}  // namespace board_test
