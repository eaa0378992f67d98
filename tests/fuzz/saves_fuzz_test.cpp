// The save file, the key-value store and the saved values of the board, the shop, the bonuses
// and the store queue, read from mutants of a real save. Nothing crashes or hangs, and whatever
// a reader accepts it writes back to a text that reads the same again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/key_value_store.h"
#include "engine/core/text.h"
#include "framework/save_file_format.h"
#include "fuzz/fuzz_round.h"
#include "fuzz/seeds.h"
#include "merge/state/bonus_levels.h"
#include "merge/state/price_book.h"
#include "merge/state/purchase_queue.h"
#include "merge/state/saved_board.h"

namespace {

namespace Format = GameFrameWork::SaveFileFormat;
using engine::KeyValueStore;

// Checks one mutant in two stages: the records must each fit the format, then survive being
// written and read again. An ASSERT returns from this function at its first broken rule, which is
// why the function returns void.
void ReadSaveText(const std::string& text) {
  const Format::ParsedText parsed = Format::ParseText(text, "fuzz");
  // Text without its start and end records is a proper refusal, so nothing more is asked of it.
  if (!parsed.framed) return;
  std::set<std::string> keys;
  for (const Format::Record& record : parsed.records) {
    ASSERT_TRUE(Format::FitsInRecord(record.key)) << record.key.substr(0, 200);
    ASSERT_TRUE(Format::FitsInRecord(record.value)) << record.value.substr(0, 200);
    ASSERT_TRUE(keys.insert(record.key).second) << "a key twice: " << record.key.substr(0, 200);
  }
  // The records are compared, not the texts: a damaged record that the reader skipped is missing
  // from the rebuilt text, so that text may rightly differ from the mutant.
  const Format::ParsedText again = Format::ParseText(Format::BuildText(parsed.records), "again");
  ASSERT_TRUE(again.framed);
  ASSERT_EQ(again.records, parsed.records) << "what was read does not read back the same";
}

TEST(FuzzSaves, TheSaveFileReadsWhatItCanAndWritesItBackTheSame) {
  fuzz::Grammar grammar;
  // Lone "\r" and "\n" stand beside the pair because a record may hold neither, and whole frame
  // records are here so that a mutant can carry a second start or an early end.
  grammar.tokens = {"#",
                    "\r\n",
                    "\r",
                    "\n",
                    "AAAAAAA#startData",
                    "zzzzzzz#endData",
                    "\r\nzzzzzzz#endData",
                    "AAAAAAA",
                    "zzzzzzz",
                    "##"};
  grammar.max_size = 2u << 20;
  fuzz::RunRound("save-file", fuzz::SaveTexts(), grammar, 1500, ReadSaveText);
  // The scrambled bytes read the same way once unscrambled; a wrong key gives noise.
  fuzz::RunRound("save-file-scrambled", fuzz::ScrambledSaves("qzmbrew"), grammar, 300,
                 [](const std::string& bytes) {
                   // Scramble works in place and the input is const, hence the copy.
                   std::string text = bytes;
                   // Scrambling is its own inverse under the same key, so an unchanged seed
                   // becomes the plain save again.
                   Format::Scramble(text, "qzmbrew");
                   ReadSaveText(text);
                 });
}

void ReadKeyValues(const std::string& text) {
  KeyValueStore::Values values;
  // Refusing the whole text is a valid outcome; the checks below bind only what was accepted.
  if (!KeyValueStore::Deserialize(text, values)) return;
  const std::string written = KeyValueStore::Serialize(values);
  KeyValueStore::Values again;
  ASSERT_TRUE(KeyValueStore::Deserialize(written, again)) << written.substr(0, 200);
  // Compared with the first written text, not with the mutant, whose spacing need not survive.
  // Comparing texts also keeps a NaN, which is unequal to itself, from failing the check.
  ASSERT_EQ(KeyValueStore::Serialize(again), written) << "what was read does not read back";
}

TEST(FuzzSaves, TheKeyValueFileReadsWholeOrNotAtAll) {
  fuzz::Grammar grammar;
  grammar.tokens = {"{",     "}",     "[",     "]",    ",",    ":",     "\"", "\\u0000", "\\ud800",
                    "\"i\"", "\"f\"", "\"s\"", "null", "true", "1e999", "-0", "\"nan\"", "\"inf\""};
  grammar.nesting = {"[", "{\"a\":", "{\"i\":"};
  grammar.max_size = 2u << 20;
  fuzz::RunRound("key-values", fuzz::KeyValueTexts(), grammar, 1500, ReadKeyValues);
}

// The saved values of one merge scene as the loaders read them.
void ReadSavedValues(const std::string& text) {
  for (const GameProject::LogicGrid* grid :
       {&GameProject::SmallLogicGrid(), &GameProject::BigLogicGrid()}) {
    const GameProject::MapData board = GameProject::ParseMapData(text, *grid, 4);
    // The board takes its shape from the grid, however many rows the text has. This must hold
    // before the loop uses i to index the grid.
    ASSERT_EQ(board.size(), grid->size());
    std::vector<std::vector<GameProject::SavedCell>> cells;
    for (std::size_t i = 0; i < board.size(); ++i) {
      ASSERT_EQ(board[i].size(), (*grid)[i].size());
      std::vector<GameProject::SavedCell>& row = cells.emplace_back();
      for (const GameProject::MapDataKey& cell : board[i]) {
        const int state = static_cast<int>(cell.state);
        ASSERT_TRUE(state == 0 || (state >= 10 && state <= 20)) << state;
        // State 10 passes with any itemType, while 11 to 20 need one that IsItemLevel accepts.
        if (state > 10) {
          ASSERT_TRUE(GameProject::GameDef::IsItemLevel(static_cast<int>(cell.itemType)));
        }
        row.push_back({cell.state, static_cast<int>(cell.itemType)});
      }
    }
    const std::string written = GameProject::FormatMapData(cells);
    const GameProject::MapData again = GameProject::ParseMapData(written, *grid, 4);
    ASSERT_EQ(GameProject::FormatMapData(cells), written);
    ASSERT_EQ(again.size(), board.size());
  }

  const GameProject::PriceBook book = GameProject::PriceBook::Parse(text);
  for (const auto& [level, entry] : book.entries()) {
    ASSERT_TRUE(level >= 1 && level <= 20) << level;
    ASSERT_GE(entry.count, 1);
    // Rules out NaN as well as both infinities.
    ASSERT_TRUE(std::isfinite(entry.coin.CoinNum));
  }
  // The first Format settles the text, since Parse may drop parts of a mutant; from then on
  // another pass must change nothing.
  ASSERT_EQ(GameProject::PriceBook::Parse(book.Format()).Format(), book.Format());

  // Both parses get this same predicate, so a row accepted the first time cannot be turned down
  // the second.
  const auto anyRow = [](std::string_view row) { return !row.empty(); };
  const GameProject::BonusLevels bonuses = GameProject::BonusLevels::Parse(text, anyRow);
  ASSERT_EQ(GameProject::BonusLevels::Parse(bonuses.Format(), anyRow).Format(), bonuses.Format());

  const GameProject::PurchaseQueue queue = GameProject::PurchaseQueue::Parse(text);
  ASSERT_EQ(GameProject::PurchaseQueue::Parse(queue.Format()).Format(), queue.Format());

  int whole = 0;
  float fraction = 0;
  double number = 0;
  // The results are ignored because refusing is fine here; these calls only have to return without
  // a crash.
  engine::ParseInt(text, whole);
  engine::ParseFloat(text, fraction);
  engine::ParseDouble(text, number);
}

TEST(FuzzSaves, TheSavedBoardShopBonusesAndStoreQueueReadOnlyWhatTheyCanHold) {
  fuzz::Grammar grammar;
  grammar.tokens = {",", "-", "*", "@", "A", "Z", "\xE2\x82\xAC", "0*0", "11*20", "20*21", "10*0"};
  // These are separators, not openers: their long runs make thousands of empty fields and rows.
  grammar.nesting = {",", "-", "*"};
  grammar.max_size = 1u << 20;
  fuzz::RunRound("saved-values", fuzz::SavedValueTexts(), grammar, 500, ReadSavedValues);
}

}  // namespace
