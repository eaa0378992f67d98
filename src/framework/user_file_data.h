#pragma once
// The save store: every piece of the player's progress as a text under a string key. Setters and
// getters run on the main thread and touch only its table. At the end of each frame the table is
// handed, whole, to the save thread, which writes it to the scrambled save file and then mirrors
// it into the persistent key-value store, so both only ever hold whole frames and the key-value
// store is never ahead of the file. A getter whose key is not in the table reads the key-value
// store, then gives the default.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/platform_services.h"
#include "framework/save_file_format.h"

namespace GameFrameWork {

class UserFileData {
 public:
  // The run's store. The first call loads the save file (on the calling thread) and starts the
  // save thread; it needs the files, the key-value store, the storage folder and the scrambling
  // key of the platform services, and throws std::logic_error without them.
  static UserFileData& GetInstance();

  explicit UserFileData(const PlatformServices& services);
  // Saves what is pending, then stops the save thread.
  ~UserFileData();
  UserFileData(const UserFileData&) = delete;
  UserFileData& operator=(const UserFileData&) = delete;

  // A key is always read with the type it was written with.
  int GetIntForKey(std::string_view key, int defValue);
  float GetFloatForKey(std::string_view key, float defVaule);
  double GetDoubleForKey(std::string_view key, double defVaule);
  bool GetBoolForKey(std::string_view key, bool defVaule);
  std::string GetStringForKey(std::string_view key, std::string_view defValue);
  // The same into `out`, reusing its storage: for what is read every frame.
  void GetStringForKey(std::string_view key, std::string_view defValue, std::string& out);
  // The saved text of a key as the save file holds it (a truth value reads "True" or "False"),
  // or nothing when the key was never saved.
  std::optional<std::string> GetSavedText(std::string_view key);

  // A key or text holding "#" or a line break cannot be saved: it is refused with an error.
  void SetIntForKey(std::string_view key, int vaule);
  void SetFloatForKey(std::string_view key, float vaule);
  void SetDoubleForKey(std::string_view key, double vaule);
  void SetBoolForKey(std::string_view key, bool vaule);
  // An empty text changes nothing at all.
  void SetStringForKey(std::string_view key, std::string_view vaule);

  // Stops the save thread for good, empties the key-value store and deletes the save file. The
  // table keeps its values; later setters update it and the key-value store, never a file.
  void DeleteFile();

  // Hands what this frame set to the save thread. The frame calls it once all game code of the
  // frame has run (a frame system does so while a World runs).
  void EndFrame();
  // Saves what is pending now and waits until it is on the disk: on pause and on quit. False when
  // the save file or the key-value store could not be written (logged; retried later).
  bool Flush();
  // Flush, for pause and quit: nothing happens when the run has not made the store.
  static bool FlushPending();

  const std::string& filePath() const { return filePath_; }

  // How a value was set, so that the key-value store receives it with its own kind.
  enum class ValueKind : std::uint8_t { Unknown, Int, Float, Double, Bool, Text };

 private:
  struct Entry {
    std::string key;
    std::string text;
    ValueKind kind = ValueKind::Unknown;  // Unknown: read from the file, not set in this run
    std::uint64_t frame = 0;              // the frame whose snapshot first holds this value
  };
  using Snapshot = std::vector<Entry>;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>()(key);
    }
  };

  void Load();
  const Entry* Find(std::string_view key) const;
  void Set(std::string_view key, std::string text, ValueKind kind);
  // Logs a value of the table that does not read as its type, once per key.
  void ReportUnreadable(const Entry& entry, std::string_view type);
  void MirrorToKeyValues(const Entry& entry);
  void StopSaveThread();

  // Save thread.
  void SaveThreadLoop();
  bool WriteSaveFile(const Snapshot& snapshot);

  engine::FileSystem& files_;
  engine::KeyValueStore& key_values_;
  const std::string encrypt_key_;
  const std::string filePath_;
  const std::string filePathTmp_;
  const std::chrono::milliseconds save_interval_;

  // Main thread only.
  std::vector<Entry> _AllFileData;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
  std::set<std::string, std::less<>> reported_unreadable_;
  std::uint64_t frame_ = 0;  // frames handed to the save thread so far
  bool changed_since_frame_ = false;
  bool deleted_ = false;

  // Shared; guarded by saveLock.
  std::mutex saveLock;
  std::condition_variable wake_;
  std::condition_variable passed_;
  Snapshot published_;
  std::uint64_t published_frame_ = 0;
  bool threadSaveFlag = false;  // published_ holds a frame the save thread has not taken
  bool threadExitFlag = false;
  std::uint64_t flush_requests_ = 0;
  std::uint64_t flushes_served_ = 0;
  std::uint64_t saved_frame_ = 0;  // the last frame that is in the file and the key-value store

  // Save thread only.
  Snapshot pending_;
  std::uint64_t pending_frame_ = 0;
  std::uint64_t mirrored_frame_ = 0;
  bool failing_ = false;

  std::thread save_thread_;  // last: starts once everything above is ready
};

}  // namespace GameFrameWork
