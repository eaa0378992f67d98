/*
 * Tests the store of saved settings: typed values in memory, kept in one JSON file. Most cases set
 * values through one KeyValueStore, save them by Flush or by closing it, and look at the file or
 * at a second store opened on the same path. All file access goes through a FaultyFileSystem, so a
 * case can make a chosen step of a save fail, while the test itself looks at the disk through the
 * real one. LogCapture and WatchedFileSystem take their own locks, because a store may also save
 * without being asked by Flush.
 */
#include "engine/core/key_value_store.h"

#include <bit>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files_faulty.h"
#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// "k12": keys that differ by a number.
std::string Numbered(std::string_view prefix, std::size_t number) {
  std::string key(prefix);
  key += std::to_string(number);
  return key;
}

// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    SetLogSink([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  // Takes the sink away before the members it writes to are destroyed.
  ~LogCapture() { SetLogSink({}); }
  // Returns copies, so a caller can look at them while more lines arrive.
  std::vector<std::string> Lines(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const auto& [line_level, text] : lines_) {
      if (line_level == level) found.push_back(text);
    }
    return found;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

// Checks after every operation that the store's file is one of the snapshots it may hold.
class WatchedFileSystem : public FileSystem {
 public:
  // inner carries out the store's operations, faults included; real is used only to look at the
  // file, so that looking neither meets a fault nor counts as a call.
  WatchedFileSystem(FileSystem& inner, FileSystem& real, std::string path)
      : inner_(inner), real_(real), path_(std::move(path)) {}
  // Must be called for each permitted content before the store uses this file system: every
  // checked operation, even the store's first read, is a violation while the set is empty.
  void Allow(const std::string& content) {
    std::lock_guard lock(mutex_);
    allowed_.insert(content);
  }
  int Violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
  }

  FileStatus ReadFile(const std::string& path, std::string& out) override {
    return Check(inner_.ReadFile(path, out));
  }
  FileStatus WriteFile(const std::string& path, std::string_view data) override {
    return Check(inner_.WriteFile(path, data));
  }
  FileStatus SyncFile(const std::string& path) override { return Check(inner_.SyncFile(path)); }
  FileStatus Rename(const std::string& from, const std::string& to) override {
    return Check(inner_.Rename(from, to));
  }
  FileStatus CopyFile(const std::string& from, const std::string& to) override {
    return Check(inner_.CopyFile(from, to));
  }
  FileStatus DeleteFile(const std::string& path) override { return Check(inner_.DeleteFile(path)); }
  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  FileStatus CreateDirectories(const std::string& path) override {
    return Check(inner_.CreateDirectories(path));
  }

 private:
  // The operation is the argument of this call, so it has finished by the time the file is read. A
  // missing file counts as a violation just like unexpected content, and the operation's own
  // status is passed on unchanged.
  FileStatus Check(FileStatus status) {
    std::string content;
    const bool present = static_cast<bool>(real_.ReadFile(path_, content));
    // Taken after the read, so the lock covers just the shared set and counter.
    std::lock_guard lock(mutex_);
    if (!present || !allowed_.contains(content)) violations_++;
    return status;
  }

  FileSystem& inner_;
  FileSystem& real_;
  const std::string path_;
  mutable std::mutex mutex_;
  std::set<std::string> allowed_;
  int violations_ = 0;
};

// The members are made in the order they stand: faulty refers to real, and path is built from
// folder, so each must come after what it uses. They outlive the stores that a test makes as
// locals.
class Store : public ::testing::Test {
 protected:
  // Each call makes a new store that reads the file afresh, so a value found in it has been
  // through the disk if another store set it.
  std::unique_ptr<KeyValueStore> Open() { return std::make_unique<KeyValueStore>(faulty, path); }
  std::string OnDisk() {
    std::string content;
    EXPECT_TRUE(real.ReadFile(path, content));
    return content;
  }

  TempFolder folder;
  RealFileSystem real;
  FaultyFileSystem faulty{real};
  std::string path = folder.File("prefs.json");
};

TEST_F(Store, ValuesAreReadableAtOnce) {
  auto store = Open();
  store->SetInt("coins", 120);
  store->SetFloat("volume", 0.75f);
  store->SetString("name", "Ore");
  EXPECT_EQ(store->GetInt("coins"), 120);
  EXPECT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("name"), "Ore");
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_FALSE(store->HasKey("gems"));
  // The second argument is what a missing key gives back.
  EXPECT_EQ(store->GetInt("gems", -1), -1);
  EXPECT_EQ(store->GetString("gems", "none"), "none");
}

TEST_F(Store, ValuesSurviveFlushAndReopening) {
  // Values that a careless number format would lose: 0.1 and a third have no exact binary form,
  // 1e-45 rounds to the smallest positive float, and JSON has no number for infinity.
  const float floats[] = {0.1f,
                          -0.0f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          1.0f / 3.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  const std::string texts[] = {"", "quote \" and \\ slash", "line\nbreak",
                               "Erzgl\u00e4nzend \u2728"};
  {
    auto store = Open();
    for (std::size_t i = 0; i < std::size(floats); i++) {
      store->SetFloat(Numbered("f", i), floats[i]);
    }
    for (std::size_t i = 0; i < std::size(texts); i++) {
      store->SetString(Numbered("s", i), texts[i]);
    }
    // Kept out of the table because a NaN is checked only for being one, not bit for bit.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetInt("key \"with\" quotes", 7);
    EXPECT_TRUE(store->Flush());
  }
  // The first store is closed by now, so these values come from the file.
  auto store = Open();
  for (std::size_t i = 0; i < std::size(floats); i++) {
    // 99 is not among the values, so a lost key cannot pass for a stored one.
    const float read = store->GetFloat(Numbered("f", i), 99.0f);
    // Bit for bit, so that -0.0 stays negative.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  for (std::size_t i = 0; i < std::size(texts); i++) {
    EXPECT_EQ(store->GetString(Numbered("s", i), "missing"), texts[i]);
  }
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("key \"with\" quotes"), 7);
}

TEST_F(Store, ClosingTheStoreSavesWhatWasSet) {
  // The temporary store ends with the statement and saves as it closes; the next line opens a new
  // one.
  Open()->SetInt("level", 4);
  EXPECT_EQ(Open()->GetInt("level"), 4);
}

TEST_F(Store, TheFileIsReadableJson) {
  auto store = Open();
  store->SetInt("coins", 5);
  store->SetFloat("volume", 1.0f);
  store->SetString("name", "a \"b\"");
  ASSERT_TRUE(store->Flush());
  // Pins the exact text: whole numbers, fractions and texts have a section each, in this order,
  // and 1.0 keeps its point. Empty sections are still written.
  EXPECT_EQ(OnDisk(),
            "{\n"
            "  \"i\": {\n    \"coins\": 5\n  },\n"
            "  \"f\": {\n    \"volume\": 1.0\n  },\n"
            "  \"s\": {\n    \"name\": \"a \\\"b\\\"\"\n  }\n"
            "}\n");
  store->DeleteAll();
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(OnDisk(), "{\n  \"i\": {},\n  \"f\": {},\n  \"s\": {}\n}\n");
}

TEST_F(Store, FractionsAreWrittenWithAPointUnderACommaLocale) {
  // This locale writes 0.5 as "0,5" in the C library's number functions, which would break the
  // JSON and its reading back.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  {
    auto store = Open();
    store->SetFloat("volume", 0.5f);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_NE(OnDisk().find("0.5"), std::string::npos);
  EXPECT_EQ(Open()->GetFloat("volume"), 0.5f);
  // The locale belongs to the whole process, so it is set back to the one a C program starts with.
  std::setlocale(LC_ALL, "C");
}

TEST_F(Store, AKeyHoldsOneKindOfValue) {
  auto store = Open();
  store->SetString("key", "text");
  // Asking for another kind gives the default; the text is not converted.
  EXPECT_EQ(store->GetInt("key", -1), -1);
  EXPECT_EQ(store->GetFloat("key", -1.0f), -1.0f);
  // Setting a key as another kind removes the old value, so the key never stands in two sections.
  store->SetInt("key", 3);
  EXPECT_EQ(store->GetString("key", "gone"), "gone");
  EXPECT_EQ(store->GetInt("key"), 3);
  EXPECT_EQ(store->GetFloat("key", -1.0f), -1.0f);
}

TEST_F(Store, DeletionsAreSavedToo) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    store->DeleteKey("b");
    // Deleting a key that does not exist is allowed and changes nothing.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("b"));
  }
  {
    auto store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
  }
  // "c" reached the file when the first store closed, so its absence shows that the DeleteAll was
  // saved.
  EXPECT_FALSE(Open()->HasKey("c"));
}

TEST_F(Store, AMissingFileStartsEmptyWithoutAWord) {
  LogCapture log;
  auto store = Open();
  EXPECT_FALSE(store->HasKey("coins"));
  // With no change waiting, Flush succeeds without touching the disk.
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
  EXPECT_FALSE(real.Exists(path)) << "nothing changed, so nothing is written";
}

TEST_F(Store, ADamagedFileStartsEmptyWithOneWarningAndIsKept) {
  const std::string good = KeyValueStore::Serialize({{"coins", 5}, {"name", std::string("x")}});
  // The whole numbers 3000000000 and -3000000000 lie outside the 32-bit int range of -2147483648
  // to 2147483647, though 64 bits hold them; 18446744073709551615 is 2 to the 64th less 1 and
  // exceeds even a signed 64-bit number. Each must count as damage and not be wrapped or cut to
  // fit.
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"garbage", "not json at all"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not an object", "[1, 2]"},
      {"a text among whole numbers", R"({"i": {"coins": "many"}})"},
      {"a whole number too large", R"({"i": {"coins": 3000000000}})"},
      {"a whole number far too large", R"({"i": {"coins": 18446744073709551615}})"},
      {"a whole number too small", R"({"i": {"coins": -3000000000}})"},
      {"a fraction among whole numbers", R"({"i": {"coins": 1.5}})"},
      {"a word among fractions", R"({"f": {"volume": "loud"}})"},
      {"a section that is not an object", R"({"f": 0.5})"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row uses the same path, so this replaces what the row before saved there.
    ASSERT_TRUE(real.WriteFile(path, row.text));
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coins"));
    const std::vector<std::string> warnings = log.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    std::string kept;
    // The damaged text is kept byte for byte beside the file, and a later damaged file replaces an
    // earlier copy.
    ASSERT_TRUE(real.ReadFile(path + ".bad", kept));
    EXPECT_EQ(kept, row.text);

    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Flush());
    KeyValueStore::Values values;
    // The store remains usable: its next save puts a valid file where the damaged one was.
    EXPECT_TRUE(KeyValueStore::Deserialize(OnDisk(), values));
  }
}

TEST_F(Store, AValidFileWithAnUnknownSectionIsRead) {
  // A section the store does not know is no damage, whatever kind of value it holds.
  ASSERT_TRUE(real.WriteFile(path, R"({"i": {"coins": 5}, "later": [1]})"));
  LogCapture log;
  EXPECT_EQ(Open()->GetInt("coins"), 5);
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}

// Whatever step of a write fails, once or for good, the file holds the old values or the new
// ones at every moment, and the new ones arrive once the disk lets them.
TEST_F(Store, AFailedWriteNeverLeavesAMixedFile) {
  // As in the atomic write itself, Sync with skip 0 is the sync of the file and with skip 1 that
  // of the folder, which comes after the rename.
  const struct {
    const char* name;
    FileOperation operation;
    int skip;
    bool for_good;
  } rows[] = {
      {"disk full while writing, once", FileOperation::Write, 0, false},
      {"disk full while writing, for good", FileOperation::Write, 0, true},
      {"sync fails, once", FileOperation::Sync, 0, false},
      {"sync fails, for good", FileOperation::Sync, 0, true},
      {"rename fails, once", FileOperation::Rename, 0, false},
      {"rename fails, for good", FileOperation::Rename, 0, true},
      {"folder sync fails, for good", FileOperation::Sync, 1, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder here;
    const std::string file = here.File("prefs.json");
    FaultyFileSystem disk(real);
    WatchedFileSystem watched(disk, real, file);
    {
      // Writes the old values past the watcher, which would count the time before the file exists
      // as violations. The store is closed before the file is read.
      KeyValueStore store(disk, file);
      store.SetInt("coins", 1);
      store.SetString("name", "old");
      ASSERT_TRUE(store.Flush());
    }
    std::string old_text;
    ASSERT_TRUE(real.ReadFile(file, old_text));
    watched.Allow(old_text);
    // The state between the two changes below. A save may happen to fall there, so it is a whole
    // snapshot and allowed. The reverse, coins 1 with the new name, never exists, because the
    // coins are set first.
    watched.Allow(KeyValueStore::Serialize({{"coins", 2}, {"name", std::string("old")}}));
    watched.Allow(KeyValueStore::Serialize({{"coins", 2}, {"name", std::string("new")}}));

    LogCapture log;
    KeyValueStore store(watched, file);
    // Added after the setup's save, so the skip counts from the saves under test.
    disk.AddFault({.operation = row.operation,
                   .skip = row.skip,
                   .for_good = row.for_good,
                   .error_number = ENOSPC});
    store.SetInt("coins", 2);
    store.SetString("name", "new");
    // With a fault that strikes once, either result is right: a save started by the changes may
    // have met it before Flush does. Only a lasting fault must make Flush fail.
    const bool flushed = store.Flush();
    if (row.for_good) {
      EXPECT_FALSE(flushed);
      EXPECT_FALSE(store.Flush()) << "still failing";
      disk.Heal();
    }
    EXPECT_TRUE(store.Flush()) << "retried and written";
    EXPECT_EQ(watched.Violations(), 0);
    std::string new_text;
    ASSERT_TRUE(real.ReadFile(file, new_text));
    EXPECT_EQ(new_text, KeyValueStore::Serialize({{"coins", 2}, {"name", std::string("new")}}));
    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    // Several attempts may have failed by now, yet they are logged as one streak.
    ASSERT_EQ(errors.size(), 1u) << "one line for one streak of failures";
    EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];
  }
}

TEST_F(Store, AFailedWriteIsTriedAgainOnTheNextChange) {
  LogCapture log;
  auto store = Open();
  faulty.AddFault({.operation = FileOperation::Rename, .for_good = true, .error_number = ENOSPC});
  store->SetInt("coins", 1);
  EXPECT_FALSE(store->Flush());
  // Each attempt at a save that gets as far as the rename adds one here, so a higher count later
  // proves a new attempt and not a remembered failure.
  const int renames = faulty.Calls(FileOperation::Rename);
  store->SetInt("coins", 2);
  EXPECT_FALSE(store->Flush());
  EXPECT_GT(faulty.Calls(FileOperation::Rename), renames);
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << "the same streak";

  // The disk has room again: the next change goes out by itself, without a Flush.
  faulty.Heal();
  store->SetInt("coins", 3);
  // Waits for the save by watching the file, since a Flush would force the very write that should
  // come by itself. The limit only keeps a failing test from hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool arrived = false;
  while (!arrived && std::chrono::steady_clock::now() < deadline) {
    std::string content;
    arrived = real.ReadFile(path, content) && content.find("\"coins\": 3") != std::string::npos;
    if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(arrived);
  // The content shows as soon as the rename is done, before the folder's sync and the log line.
  // Flush waits for the rest, so the lines can be counted after it.
  EXPECT_TRUE(store->Flush()) << "the write that arrived has also finished";
  EXPECT_EQ(log.Lines(LogLevel::Info).size(), 1u) << "the recovery is noted";

  // A new streak is logged again.
  faulty.AddFault({.operation = FileOperation::Write, .for_good = true, .error_number = EACCES});
  store->SetInt("coins", 4);
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
  // Lets the store save its last change when it closes at the end of the test.
  faulty.Heal();
}

TEST_F(Store, BurstsOfChangesAreWrittenTogether) {
  auto store = Open();
  for (int i = 0; i < 200; i++) store->SetInt(Numbered("k", i), i);
  ASSERT_TRUE(store->Flush());
  // A save makes one rename, so this counts saves: 200 changes must take fewer than 20.
  EXPECT_LT(faulty.Calls(FileOperation::Rename), 20);
}

TEST_F(Store, TwoThreadsCanSetAtOnce) {
  constexpr int kEach = 500;
  {
    auto store = Open();
    // Each thread has number keys of its own, "a0" to "a499" and "b0" to "b499", and both write
    // "last" and "shared", so separate and contested keys are tried together.
    auto work = [&](const std::string& name) {
      for (int i = 0; i < kEach; i++) {
        store->SetInt(Numbered(name, i), i);
        store->SetString("last", name);
        store->SetFloat("shared", static_cast<float>(i));
        (void)store->GetInt(Numbered(name, i / 2));
        // Flushes at 0, 100, 200, 300 and 400, so saves overlap with the other thread's changes.
        if (i % 100 == 0) store->Flush();
      }
    };
    std::thread first(work, "a");
    std::thread second(work, "b");
    first.join();
    second.join();
    // Both threads have been joined, so this saves their final state.
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  for (int i = 0; i < kEach; i++) {
    ASSERT_EQ(store->GetInt(Numbered("a", i), -1), i);
    ASSERT_EQ(store->GetInt(Numbered("b", i), -1), i);
  }
  const std::string last = store->GetString("last");
  // Which thread wrote last is open, but the text must be whole and from one of them.
  EXPECT_TRUE(last == "a" || last == "b") << last;
  // Whichever thread wrote last, its final value was 499, so the result is certain even though the
  // order is not.
  EXPECT_EQ(store->GetFloat("shared"), static_cast<float>(kEach - 1));
}

}  // namespace
}  // namespace engine
