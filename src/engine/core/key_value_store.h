#pragma once
// The engine's persistent key-value store: whole numbers, fractions and texts by key, kept in one
// JSON file. Changes are readable at once; a background thread puts them on the disk shortly
// after, by an atomic replace, so the file always holds one complete snapshot.
// Every member may be called from any thread.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "engine/core/files.h"

namespace engine {

class KeyValueStore {
 public:
  // Reads `path` (its folder must exist) and starts the writer. A missing file starts empty; a
  // damaged one is set aside as `path + ".bad"` with one warning, and the store starts empty.
  // `files` must outlive the store.
  KeyValueStore(FileSystem& files, std::string path);
  // Flushes, then stops the writer.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A key holds one value of one kind; setting it again, of any kind, replaces it.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Keys and texts are UTF-8; bytes that are not are saved as U+FFFD.
  void SetString(std::string_view key, std::string_view value);

  // The value, or `fallback` when the key is missing or holds another kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Blocks until every change made before the call is on the disk, for pause and quit. Returns
  // false if the write failed (it was logged, and is tried again on the next change or Flush).
  bool Flush();

  // The file's text for these values, and back. Exposed for tests and tools.
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  static std::string Serialize(const Values& values);
  // False when the text is not a whole, well-formed store file.
  static bool Deserialize(std::string_view text, Values& values);

 private:
  void Load();
  // Records a change under the lock and wakes the writer.
  template <typename Change>
  void Modify(Change&& change);
  void WriterLoop();
  bool HasWorkLocked() const;

  FileSystem& files_;
  const std::string path_;

  mutable std::mutex mutex_;
  std::condition_variable wake_writer_;
  std::condition_variable written_;
  Values values_;
  // Every change adds one to version_; the writer records which version reached the disk.
  std::uint64_t version_ = 0;
  std::uint64_t written_version_ = 0;
  std::uint64_t failed_version_ = UINT64_MAX;  // the last version whose write failed
  std::uint64_t attempts_started_ = 0;
  std::uint64_t attempts_finished_ = 0;
  bool flush_requested_ = false;
  bool stopping_ = false;
  bool failing_ = false;  // in a streak of failed writes, logged once; writer thread only

  std::thread writer_;  // last: starts after everything above is ready
};

}  // namespace engine
