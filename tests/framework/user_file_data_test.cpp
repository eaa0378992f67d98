/*
 * Tests a save store that keeps values in a table in memory, a scrambled text file and a key-value
 * store as the fallback. Set calls change the table; a finished frame or a flush lets the table go
 * to disk, the file first and the key-value store after it. Reads go the other way: table, then
 * key-value store, then the caller's default. Open, Close and Reopen of the fixture play the part
 * of restarts, and the number given to Open is the pause of the save thread. Tests that wait for
 * that thread poll for up to two seconds instead of trusting one sleep.
 */
#include "framework/user_file_data.h"

#include <clocale>
#include <thread>

#include "engine/core/key_value_store.h"
#include "engine/scene/world.h"
#include "save_store_fixture.h"

namespace framework_test {
namespace {

using namespace std::chrono_literals;
using SaveStore = SaveStoreTest;

TEST_F(SaveStore, ValuesReadBackAtOnceAndAfterARestart) {
  GameFrameWork::UserFileData& store = Open();
  store.SetIntForKey("id_2_0", -12);
  store.SetFloatForKey("id_9_1", 3.25f);
  // Ten digits, so a writer that prints six significant digits would fail the exact comparison
  // after the restart.
  store.SetDoubleForKey("id_30", 1234567.125);
  store.SetBoolForKey("id_1", true);
  store.SetStringForKey("id_5_0", "1-2-0,0-0-3");
  const auto expect_all = [](GameFrameWork::UserFileData& s) {
    EXPECT_EQ(s.GetIntForKey("id_2_0", 0), -12);
    EXPECT_EQ(s.GetFloatForKey("id_9_1", 0), 3.25f);
    EXPECT_EQ(s.GetDoubleForKey("id_30", 0), 1234567.125);
    EXPECT_TRUE(s.GetBoolForKey("id_1", false));
    EXPECT_EQ(s.GetStringForKey("id_5_0", ""), "1-2-0,0-0-3");
    EXPECT_EQ(s.GetIntForKey("id_missing", 77), 77);
  };
  expect_all(store);  // from the table, before any file exists
  EXPECT_FALSE(real_.Exists(SavePath()));
  expect_all(Reopen());
}

TEST_F(SaveStore, FileHoldsFramedRecordsInTheOrderKeysWereFirstSet) {
  GameFrameWork::UserFileData& store = Open();
  store.SetBoolForKey("id_1", true);
  store.SetFloatForKey("id_9_1", 3.0f);
  store.SetDoubleForKey("id_30", 0.1);
  store.SetIntForKey("id_9_2", 65);
  // Setting a key again changes its value but not its place: id_9_1 stays second in the text, now
  // with 2.5.
  store.SetFloatForKey("id_9_1", 2.5f);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(SaveText(),
            "AAAAAAA#startData\r\nid_1#True\r\nid_9_1#2.5\r\nid_30#0.1\r\nid_9_2#65\r\n"
            "zzzzzzz#endData");
  // Scrambled on disk: not one record is readable as it stands.
  std::string bytes;
  ASSERT_TRUE(real_.ReadFile(SavePath(), bytes));
  EXPECT_EQ(bytes.find("id_1"), std::string::npos);
}

TEST_F(SaveStore, NumbersUseAPointUnderACommaLocale) {
  // In this locale the C functions print 0.5 as "0,5" and stop reading "2.75" at the point. The
  // test is skipped where the locale is not installed.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  GameFrameWork::UserFileData& store = Open();
  store.SetFloatForKey("f", 0.5f);
  store.SetDoubleForKey("d", 2.75);
  ASSERT_TRUE(store.Flush());
  EXPECT_NE(SaveText().find("f#0.5\r\nd#2.75"), std::string::npos);
  EXPECT_EQ(Reopen().GetDoubleForKey("d", 0), 2.75);
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST_F(SaveStore, AnEmptyTextChangesNothing) {
  GameFrameWork::UserFileData& store = Open();
  store.SetStringForKey("id_5_0", "");
  EXPECT_EQ(store.GetStringForKey("id_5_0", "none"), "none");
  store.SetStringForKey("id_5_0", "board");
  // An empty text neither creates a key nor clears one: "board" has to survive this call and the
  // restart.
  store.SetStringForKey("id_5_0", "");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(Reopen().GetStringForKey("id_5_0", "none"), "board");
}

TEST_F(SaveStore, TextsThatWouldBreakTheFileAreRefused) {
  GameFrameWork::UserFileData& store = Open();
  store.SetStringForKey("id_5_0", "board");
  // '#' parts key from value, line breaks part records, and AAAAAAA is the key of the start
  // record. Each of the four calls from here on breaks one of these rules and logs one error, and
  // the value set before stays.
  store.SetStringForKey("id_5_0", "a#b");
  store.SetStringForKey("id_6", "line\r\nzzzzzzz#endData");
  store.SetIntForKey("bad\nkey", 1);
  store.SetStringForKey("AAAAAAA", "other");
  EXPECT_EQ(log_.TakeErrors().size(), 4u);
  ASSERT_TRUE(store.Flush());
  GameFrameWork::UserFileData& again = Reopen();
  EXPECT_EQ(again.GetStringForKey("id_5_0", ""), "board");
  EXPECT_EQ(again.GetStringForKey("id_6", "none"), "none");
}

TEST_F(SaveStore, WithTheFileGoneValuesComeFromTheKeyValueStore) {
  GameFrameWork::UserFileData& store = Open();
  store.SetIntForKey("id_2_0", 4);
  store.SetFloatForKey("id_9_1", 1.5f);
  store.SetDoubleForKey("id_30", 8.5);
  store.SetBoolForKey("id_11", true);
  store.SetStringForKey("id_28", "20240101");
  ASSERT_TRUE(store.Flush());
  Close();
  // With the file gone, what the next Open reads can come from nowhere but the key-value store.
  ASSERT_TRUE(real_.DeleteFile(SavePath()));

  GameFrameWork::UserFileData& again = Open();
  EXPECT_EQ(again.GetIntForKey("id_2_0", 0), 4);
  EXPECT_EQ(again.GetFloatForKey("id_9_1", 0), 1.5f);
  EXPECT_EQ(again.GetDoubleForKey("id_30", 0), 8.5);
  EXPECT_TRUE(again.GetBoolForKey("id_11", false));
  EXPECT_EQ(again.GetStringForKey("id_28", ""), "20240101");
  // The next file holds only what this run set.
  again.SetIntForKey("id_14", 3);
  // Values read through the fallback do not enter the table, so the five keys read above are
  // missing from the new file.
  ASSERT_TRUE(again.Flush());
  EXPECT_EQ(SaveText(), "AAAAAAA#startData\r\nid_14#3\r\nzzzzzzz#endData");
}

TEST_F(SaveStore, DamagedFilesLoadWhatIsWhole) {
  struct Case {
    const char* name;
    std::string text;
    std::string coins;  // "id_9_2" as read after loading; the key-value store says "kv"
    std::string board;  // "id_5_0"
  };
  // Without a complete end record nothing of the file counts, even records that are whole: the
  // cut-off case reads "kv" for the coins, not "file". Damage inside one record costs at most that
  // record, and a second separator ends the value, so "file#extra" reads as "file".
  const Case cases[] = {
      {"whole", "AAAAAAA#startData\r\nid_9_2#file\r\nid_5_0#1-2\r\nzzzzzzz#endData", "file", "1-2"},
      {"last record cut off", "AAAAAAA#startData\r\nid_9_2#file\r\nid_5_0#1-2\r\nzzzzzzz#end", "kv",
       "none"},
      {"empty", "", "kv", "none"},
      {"garbage", "\x01\x02garbage without records", "kv", "none"},
      {"record with two separators",
       "AAAAAAA#startData\r\nid_9_2#file#extra\r\nid_5_0#1-2\r\nzzzzzzz#endData", "file", "1-2"},
      {"record without a value", "AAAAAAA#startData\r\nid_9_2#\r\nid_5_0#1-2\r\nzzzzzzz#endData",
       "kv", "1-2"},
      {"repeated key keeps the first",
       "AAAAAAA#startData\r\nid_9_2#file\r\nid_9_2#second\r\nid_5_0#1-2\r\nzzzzzzz#endData", "file",
       "1-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts "kv" into the key-value store through a normal save; the file that save wrote is then
    // replaced by the case's text. The board is never set here, so "none" in a later case also
    // shows that a board loaded from an earlier file did not reach the key-value store.
    Open().SetStringForKey("id_9_2", "kv");
    Close();
    WriteSaveText(c.text);
    GameFrameWork::UserFileData& store = Open();
    EXPECT_EQ(store.GetStringForKey("id_9_2", "none"), c.coins);
    EXPECT_EQ(store.GetStringForKey("id_5_0", "none"), c.board);
    Close();
  }
}

TEST_F(SaveStore, AValueThatDoesNotParseFallsBackKeyByKey) {
  // The three values are present but unreadable as the type asked for: a word for an int, a comma
  // in a float, and "yes" where the format writes True.
  WriteSaveText("AAAAAAA#startData\r\nid_2_0#seven\r\nid_9_1#1,5\r\nid_1#yes\r\nzzzzzzz#endData");
  key_values_ = std::make_unique<engine::KeyValueStore>(real_, folder_.path() + "/prefs.json");
  key_values_->SetInt("id_2_0", 6);
  ASSERT_TRUE(key_values_->Flush());
  key_values_.reset();

  GameFrameWork::UserFileData& store = Open();
  // The key-value store holds 6 for this key and nothing for the other two, which therefore give
  // the caller's default. The read is repeated at the end to show that a failed parse leaves the
  // answer unchanged.
  EXPECT_EQ(store.GetIntForKey("id_2_0", 1), 6);
  EXPECT_EQ(store.GetFloatForKey("id_9_1", 3.0f), 3.0f);
  EXPECT_FALSE(store.GetBoolForKey("id_1", false));
  EXPECT_EQ(store.GetIntForKey("id_2_0", 1), 6);
}

TEST_F(SaveStore, TheSaveThreadSeesOnlyWholeFrames) {
  GameFrameWork::UserFileData& store = Open(5ms);
  store.SetFloatForKey("id_9_1", 3.0f);
  store.SetIntForKey("id_9_2", 65);
  // Twenty pauses of the save thread go by, and the open frame must still not be written.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(real_.Exists(SavePath())) << "written before the frame ended";
  store.EndFrame();
  for (int i = 0; i < 400 && SaveText().empty(); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(SaveText(), "AAAAAAA#startData\r\nid_9_1#3\r\nid_9_2#65\r\nzzzzzzz#endData");
}

TEST_F(SaveStore, PairsWrittenInOneFrameAreNeverSavedApart) {
  GameFrameWork::UserFileData& store = Open(1ms);
  int checked = 0;
  int frame = 0;
  while (checked < 50 && frame < 20000) {
    ++frame;
    // A price paid and the item bought belong together.
    store.SetIntForKey("id_9_2", frame);
    // Gives the save thread, which pauses 1 ms, a chance to run between the two halves of the
    // pair.
    std::this_thread::sleep_for(1ms);
    store.SetStringForKey("id_5_0", "bought-" + std::to_string(frame));
    store.EndFrame();
    std::this_thread::sleep_for(100us);
    const std::string text = SaveText();
    const std::size_t coins = text.find("id_9_2#");
    if (coins == std::string::npos) continue;
    // Cuts out the number after "id_9_2#", which is 7 characters long. In a file with frame 12 the
    // key starts at 19 and the line break is at 28, so 28 - 19 - 7 = 2 characters, "12", are
    // taken.
    const std::string paid = text.substr(coins + 7, text.find('\r', coins) - coins - 7);
    // The line break in the search text keeps frame 12 from matching "bought-123".
    EXPECT_NE(text.find("id_5_0#bought-" + paid + "\r"), std::string::npos) << text;
    ++checked;
  }
  ASSERT_TRUE(store.Flush());
  EXPECT_NE(SaveText().find("id_5_0#bought-" + std::to_string(frame)), std::string::npos);
  // Fails if the loop ended at its limit of 20000 frames before it had seen 50 saved files.
  EXPECT_EQ(checked, 50);
}

TEST_F(SaveStore, ARunningWorldHandsOverEachFrame) {
  engine::World world;
  GameFrameWork::UserFileData& store = Open(5ms);
  store.SetIntForKey("id_14", 2);
  // No EndFrame here: the step of the world has to hand the frame over.
  world.Step(0.016f);
  for (int i = 0; i < 400 && SaveText().empty(); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_NE(SaveText().find("id_14#2"), std::string::npos);
}

TEST_F(SaveStore, WhatIsPendingIsSavedOnFlushAndWhenTheRunEnds) {
  EXPECT_TRUE(GameFrameWork::UserFileData::FlushPending());  // no store yet: nothing to do
  GameFrameWork::UserFileData& store = Open();
  store.SetIntForKey("id_12", 100);
  ASSERT_TRUE(GameFrameWork::UserFileData::FlushPending());  // the game goes to the background
  EXPECT_NE(SaveText().find("id_12#100"), std::string::npos);
  EXPECT_EQ(key_values_->GetInt("id_12", 0), 100);
  store.SetIntForKey("id_12", 160);  // the last moments before quitting
  // No flush before the restart: closing the store has to save the 160 by itself.
  EXPECT_EQ(Reopen().GetIntForKey("id_12", 0), 160);
  EXPECT_EQ(key_values_->GetInt("id_12", 0), 160);
}

TEST_F(SaveStore, TheKeyValueStoreIsNeverAheadOfTheFile) {
  GameFrameWork::UserFileData& store = Open(5ms);
  store.SetIntForKey("id_12", 100);
  ASSERT_TRUE(store.Flush());
  // The save fails at its rename, so the file keeps the 100. The key-value store must then keep it
  // too, or a restart could find two different states.
  faulty_.AddFault({.operation = engine::FileOperation::Rename, .for_good = true});
  store.SetIntForKey("id_12", 160);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(key_values_->GetInt("id_12", 0), 100);
  EXPECT_EQ(log_.TakeErrors().size(), 1u) << "one line for a streak of failures";
  // Once the disk takes writes again a later pass saves the frame by itself.
  faulty_.Heal();
  for (int i = 0; i < 400 && SaveText().find("id_12#160") == std::string::npos; ++i) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_NE(SaveText().find("id_12#160"), std::string::npos);
  // The file can show 160 a moment before the key-value store does, so a flush comes before that
  // store is read.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(key_values_->GetInt("id_12", 0), 160);
}

TEST_F(SaveStore, DeletingTheFileEndsSavingForTheRun) {
  GameFrameWork::UserFileData& store = Open(5ms);
  store.SetIntForKey("id_2_0", 9);
  ASSERT_TRUE(store.Flush());
  store.DeleteFile();
  EXPECT_FALSE(real_.Exists(SavePath()));
  EXPECT_FALSE(key_values_->HasKey("id_2_0"));
  // The table in memory is left alone, so the running game still reads its values.
  EXPECT_EQ(store.GetIntForKey("id_2_0", 0), 9);

  store.SetIntForKey("id_14", 4);
  store.EndFrame();
  std::this_thread::sleep_for(50ms);
  // With no file to write the flush still reports success, and new values reach the key-value
  // store alone.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(real_.Exists(SavePath()));
  EXPECT_EQ(key_values_->GetInt("id_14", 0), 4);
}

}  // namespace
}  // namespace framework_test
