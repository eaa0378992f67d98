// The texts the player state saves: the board, the shop's price book, the bonus levels and the
// purchases waiting to be granted. What a writer makes reads back as it was; a damaged text
// keeps every entry that makes sense.
#include <gtest/gtest.h>

#include "merge/state/bonus_levels.h"
#include "merge/state/price_book.h"
#include "merge/state/purchase_queue.h"
#include "merge/state/saved_board.h"
#include "support/log_guard.h"

namespace GameProject {
namespace {

using State = MergeItemState;

struct CellIs {
  int logic;
  State state;
  int level;
};

// The level is compared as a plain number taken from itemType, so one int covers the real levels
// as well as 0 and LV_END.
void ExpectCell(const MapDataKey& cell, const CellIs& is) {
  EXPECT_EQ(cell.logicIndex, is.logic);
  EXPECT_EQ(cell.state, is.state);
  EXPECT_EQ(static_cast<int>(cell.itemType), is.level);
}

TEST(SavedBoard, IsWrittenRowByRowAndReadBackWithTheGridsOrder) {
  // A default SavedCell is written as 0*0, so the cells left untouched here show up as locked in
  // the text.
  std::vector<std::vector<SavedCell>> rows(3, std::vector<SavedCell>(4));
  const int open[][2] = {{0, 1}, {0, 2}, {1, 2}};  // row, column of logic indices 0, 1, 3
  for (const auto& [r, c] : open) rows[r][c].state = State::NO_ITEM;
  rows[1][1] = {State::DRAG, 2};  // logic index 2, mid-drag
  rows[0][0] = {State::TILE_LOCK, 7};
  const std::string text = FormatMapData(rows);
  // A cell is state*level, cells are joined by '-' and rows by ','. Two cells change on the way
  // out: the locked one loses its level 7 and becomes 0*0, and the dragged one is written as 11,
  // the number that reads back as IDLE.
  EXPECT_EQ(text, "0*0-10*0-10*0-0*0,0*0-11*2-10*0-0*0,0*0-0*0-0*0-0*0");
  std::vector<SavedCell> inRowOrder;
  for (const std::vector<SavedCell>& row : rows)
    inRowOrder.insert(inRowOrder.end(), row.begin(), row.end());
  // The flat form takes the column count and cuts the 12 cells into rows of 4; both forms must
  // give the same text.
  EXPECT_EQ(FormatMapData(inRowOrder, 4), text);

  const MapData read = ParseMapData(text, SmallLogicGrid(), 4);
  ASSERT_EQ(read.size(), 3u);
  ExpectCell(read[0][0], {8, State::TILE_LOCK, 0});
  ExpectCell(read[0][1], {0, State::NO_ITEM, 1});  // an empty cell's level carries no meaning
  ExpectCell(read[1][1], {2, State::IDLE, 2});     // the drag comes back as an idle item
  ExpectCell(read[2][3], {11, State::TILE_LOCK, 0});
}

TEST(SavedBoard, StatesAndLevelsOutOfRangeAreBroughtIn) {
  struct Case {
    const char* cell;
    State state;
    int level;
  };
  // A locked cell keeps a level found in the text, although the writer never puts one there. An
  // unknown state, 25, falls back to locked and keeps its level. A level past 20 becomes 1 and is
  // not cut to 20: 12*21 gives level 1, while 20*20 passes unchanged.
  const Case cases[] = {
      {"0*5", State::TILE_LOCK, 5}, {"11*0", State::IDLE, 1},  {"25*3", State::TILE_LOCK, 3},
      {"10*0", State::NO_ITEM, 1},  {"12*21", State::WORK, 1}, {"20*20", State::BOX_IDLE_SHOP, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::string row = std::string(c.cell) + "-0*0-0*0-0*0";
    const MapData read =
        ParseMapData(row + ",0*0-0*0-0*0-0*0,0*0-0*0-0*0-0*0", SmallLogicGrid(), 4);
    ExpectCell(read[0][0], {8, c.state, c.level});
  }
}

TEST(SavedBoard, ADamagedBoardKeepsWhatCanBeReadAndTakesTheGridsShape) {
  testing_support::LogGuard log;
  // A cell that is not two numbers, a short row, a missing row and a row too many.
  const MapData read = ParseMapData(
      "0*0-11*x-10*0-0*0,0*0-11*4,0*0-0*0-0*0-0*0-11*9,11*3-11*3,11*1", BigLogicGrid(), 6);
  ASSERT_EQ(read.size(), 4u);
  for (const auto& row : read) EXPECT_EQ(row.size(), 5u);
  ExpectCell(read[0][1], {8, State::TILE_LOCK, GameDef::LV_END});  // unreadable, not yet open
  ExpectCell(read[0][2], {0, State::NO_ITEM, 1});                  // read as saved
  // Logic index 6 is not yet open, but a cell that can be read keeps its item all the same.
  ExpectCell(read[1][1], {6, State::IDLE, 4});
  // A made-up empty cell has level 0, where an empty cell read from the text gets level 1.
  ExpectCell(read[1][3], {3, State::NO_ITEM, 0});                  // missing, open
  ExpectCell(read[1][4], {7, State::TILE_LOCK, GameDef::LV_END});  // missing, not yet open
  ExpectCell(read[2][4], {11, State::IDLE, 9});
  ExpectCell(read[3][0], {18, State::IDLE, 3});
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST(PriceBook, ReadsBackWhatItWroteInItsOrder) {
  PriceBook book;
  book.Add(3, ShopItemDataKV(1, 165, MergeCoin::kNoUnit));
  book.Add(1, ShopItemDataKV(4, 1.235f, u'B'));
  // The unit has to be handled as one character, not one byte: in UTF-8 this letter takes two.
  book.Add(2, ShopItemDataKV(2, 7.5f, u'\u00e9'));  // far past 'Z'
  const std::string text = book.Format();
  EXPECT_EQ(text, "3*1*165*@,1*4*1.235*B,2*2*7.5*\u00e9");
  const PriceBook read = PriceBook::Parse(text);
  ASSERT_EQ(read.entries().size(), 3u);
  // Entries stay in the order they were added, 3, 1, 2, and are not sorted by key.
  EXPECT_EQ(read.entries()[1].first, 1);
  EXPECT_EQ(read.Find(1)->count, 4);
  // The comparison is exact, so the text must carry enough digits to give the same float back.
  EXPECT_EQ(read.Find(1)->coin.CoinNum, 1.235f);
  EXPECT_EQ(read.Find(2)->coin.CoinUnit, u'\u00e9');
}

TEST(PriceBook, ADamagedEntryIsLeftOutAndTheRestKept) {
  testing_support::LogGuard log;
  // Left out in turn: a key that is no number, a count of 0, a price that is not finite, key 21, a
  // missing unit, a unit of two letters, a negative price, a second entry for key 7, and a unit
  // that sorts before '@'. Of the two entries for key 7 the first wins.
  const PriceBook read = PriceBook::Parse(
      "1*2*30*@,x*1*5*@,2*0*5*@,3*1*nan*@,21*1*5*@,4*1*5,5*1*5*AB,6*1*-3*@,7*1*9*A,7*3*1*B,8*1*2*"
      "!");
  ASSERT_EQ(read.entries().size(), 2u);
  EXPECT_EQ(read.Find(1)->coin.CoinNum, 30.0f);
  EXPECT_EQ(read.Find(7)->count, 1);
  EXPECT_EQ(read.Find(7)->coin.CoinUnit, u'A');
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST(BonusLevels, ReadBackAndDropEntriesThatNameNoRow) {
  // Stands in for the bonus table, which Parse asks whether a row exists.
  const auto rows = [](std::string_view row) { return row == "1001" || row == "1040"; };
  BonusLevels levels;
  levels.Set(GameDef::Bonus_1, "1001");
  levels.Set(GameDef::Bonus_5, "1040");
  EXPECT_EQ(levels.Format(), "1*1001,5*1040");
  EXPECT_EQ(*BonusLevels::Parse(levels.Format(), rows).Find(GameDef::Bonus_5), "1040");

  testing_support::LogGuard log;
  // Two entries survive. The others name an unknown row, a kind past the last, a kind that is no
  // number, or no row at all; the last repeats kind 5, and the first one read is kept.
  const BonusLevels read = BonusLevels::Parse("1*1001,2*9999,9*1040,x*1040,5,5*1040,5*1001", rows);
  EXPECT_EQ(read.Format(), "1*1001,5*1040");
  EXPECT_TRUE(log.TakeErrors().empty());
  EXPECT_EQ(BonusLevels::DefaultRow(GameDef::Bonus_1), "1044");
  EXPECT_EQ(BonusLevels::DefaultRow(GameDef::Bonus_2), "1037");
  EXPECT_EQ(BonusLevels::DefaultRow(GameDef::Bonus_8), "1043");
  EXPECT_EQ(BonusLevels::DefaultRow(GameDef::Bonus_END), "null");
}

TEST(PurchaseQueue, EachTakerGetsTheOldestProductItSells) {
  using IAP = MergeDef::IAP_ITEM_ID;
  PurchaseQueue queue;
  queue.Push(IAP::IAP_NEWPLAYER_400_1500);
  // NONE is not queued, so it leaves no entry in the text below.
  queue.Push(IAP::NONE);
  queue.Push(IAP::IAP_250);
  queue.Push(IAP::IAP_3300);
  EXPECT_EQ(queue.Format(), "1,5,9");
  const IAP gems[] = {IAP::IAP_250, IAP::IAP_400, IAP::IAP_700, IAP::IAP_1500, IAP::IAP_3300};
  EXPECT_EQ(queue.TakeFirstOf(gems), IAP::IAP_250);
  EXPECT_EQ(queue.Front(), IAP::IAP_NEWPLAYER_400_1500);  // the starter pack waits its turn
  EXPECT_EQ(queue.TakeFirstOf(gems), IAP::IAP_3300);
  // With no gem product left the answer is NONE and the queue is untouched; the Pop that follows
  // still finds the starter pack.
  EXPECT_EQ(queue.TakeFirstOf(gems), IAP::NONE);
  EXPECT_EQ(queue.Pop(), IAP::IAP_NEWPLAYER_400_1500);
  // An empty queue is written as 0, not as an empty text, and 0 reads back as empty.
  EXPECT_EQ(queue.Format(), "0");

  testing_support::LogGuard log;
  EXPECT_EQ(PurchaseQueue::Parse("0").Format(), "0");
  EXPECT_EQ(PurchaseQueue::Parse("6,x,12,-1,8").Format(), "6,8");
}

}  // namespace
}  // namespace GameProject
