/*
 * Keeps the player's progress in a main-thread table and gets it to disk through a save thread.
 * Load fills the table before that thread starts; setters change entries and EndFrame copies the
 * whole table into published_ under saveLock. SaveThreadLoop moves that copy to pending_, writes
 * the file without holding the lock, and then mirrors the changed entries into the key-value
 * store. Frame numbers tie the sides together: frame_ counts what was handed over, saved_frame_
 * what was written, and Flush waits on numbered requests. After DeleteFile there is no thread, and
 * Set writes straight to the key-value store.
 */
#include "framework/user_file_data.h"

#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/key_value_store.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"

namespace GameFrameWork {
namespace {

namespace Format = SaveFileFormat;

// Hands each whole frame to the save thread once the frame's game code has run.
class SaveFramePublisher : public engine::FrameSystem {
 public:
  static constexpr engine::FramePhase kPhase = engine::FramePhase::Particles;
  explicit SaveFramePublisher(engine::World&) {}
  void Step(float) override {
    if (UserFileData* store = FindRunInstance<UserFileData>()) store->EndFrame();
  }
};

// General notation with a point, whatever the locale: "3", "0.25", "1e+21".
template <class Number>
std::string GeneralText(Number value, int significant_digits) {
  // With at most 15 digits asked for, the longest text is like "-1.23456789012345e-308", 22
  // characters, so the conversion fits and its error code need not be read.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, significant_digits);
  return std::string(buffer, result.ptr);
}

// Runs inside the first member initializer, so the pointers and the folder function are tested
// before any other initializer uses them.
const PlatformServices& Checked(const PlatformServices& services) {
  if (services.files == nullptr || services.key_values == nullptr || !services.internal_path) {
    throw std::logic_error(
        "The save store needs the files, the key-value store and the storage "
        "folder of the platform");
  }
  if (!Format::IsValidScrambleKey(services.save_scramble_key)) {
    throw std::logic_error("The save file's scrambling key must be seven lower-case letters");
  }
  return services;
}

}  // namespace

UserFileData& UserFileData::GetInstance() {
  if (UserFileData* made = FindRunInstance<UserFileData>()) return *made;
  UserFileData& store = RunInstance<UserFileData>(
      [] { return std::make_unique<UserFileData>(GetPlatformServices()); });
  // Without a current World there is no frame system yet; Set asks for it again at each change.
  if (engine::World* world = engine::World::Current()) world->System<SaveFramePublisher>();
  return store;
}

UserFileData::UserFileData(const PlatformServices& services)
    : files_(*Checked(services).files),
      key_values_(*services.key_values),
      encrypt_key_(services.save_scramble_key),
      filePath_(services.internal_path() + "/" + std::string(Format::fileName)),
      filePathTmp_(services.internal_path() + "/" + std::string(Format::fileNameTmp)),
      save_interval_(services.save_interval) {
  // The table is loaded before the thread exists. If loading throws, no running thread is left
  // behind for a half-made object.
  Load();
  save_thread_ = std::thread([this] { SaveThreadLoop(); });
}

UserFileData::~UserFileData() {
  // The loop leaves on threadExitFlag without writing what is pending, so the flush has to come
  // before the stop. After DeleteFile the thread is already gone and there is nothing to flush.
  if (save_thread_.joinable()) Flush();
  StopSaveThread();
}

void UserFileData::Load() {
  std::string bytes;
  const engine::FileStatus read = files_.ReadFile(filePath_, bytes);
  // A missing file is the normal state of a first run, so it is logged as information. The table
  // then stays empty and getters fall through to the key-value store.
  if (read.error_number == ENOENT) {
    engine::LogInfo("loadFileToStrinig : NO FIEL:" + filePath_);
    return;
  }
  if (!read) {
    engine::LogWarning(read.error + "; the progress is read from the key-value store");
    return;
  }
  // WriteSaveFile makes the same call with the same key, so one operation both scrambles and
  // restores the text.
  Format::Scramble(bytes, encrypt_key_);
  Format::ParsedText parsed = Format::ParseText(bytes, filePath_);
  if (!parsed.framed) {
    engine::LogWarning("The save file " + filePath_ +
                       " is not whole and is ignored; the progress is read from the key-value "
                       "store");
    return;
  }
  for (Format::Record& record : parsed.records) {
    // The index copies the key before the next statement moves it away, and the size before the
    // push is the position the entry will get. emplace leaves a known key alone, so of two records
    // with one key the getters would see the first.
    index_.emplace(record.key, _AllFileData.size());
    _AllFileData.push_back(
        Entry{std::move(record.key), std::move(record.value), ValueKind::Unknown, 0});
  }
}

// The pointer is good only until the next new key, since growing the table may move its entries.
const UserFileData::Entry* UserFileData::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &_AllFileData[found->second];
}

void UserFileData::ReportUnreadable(const Entry& entry, std::string_view type) {
  // Set erases the key from this set when its value changes, so a new unreadable value is reported
  // again.
  if (!reported_unreadable_.insert(entry.key).second) return;
  engine::LogWarning("The saved value of " + entry.key + " is not a " + std::string(type) + ": \"" +
                     entry.text + "\"; it is skipped");
}

int UserFileData::GetIntForKey(std::string_view key, int defValue) {
  if (const Entry* entry = Find(key)) {
    int value = 0;
    if (engine::ParseInt(entry->text, value)) return value;
    ReportUnreadable(*entry, "whole number");
  }
  return key_values_.GetInt(key, defValue);
}

float UserFileData::GetFloatForKey(std::string_view key, float defVaule) {
  if (const Entry* entry = Find(key)) {
    float value = 0;
    if (engine::ParseFloat(entry->text, value)) return value;
    ReportUnreadable(*entry, "number");
  }
  return key_values_.GetFloat(key, defVaule);
}

double UserFileData::GetDoubleForKey(std::string_view key, double defVaule) {
  if (const Entry* entry = Find(key)) {
    double value = 0;
    if (engine::ParseDouble(entry->text, value)) return value;
    ReportUnreadable(*entry, "number");
  }
  double stored = 0;
  // Doubles are mirrored as text, so they are parsed back from text here; whatever does not parse
  // gives the default.
  if (engine::ParseDouble(key_values_.GetString(key), stored)) return stored;
  return defVaule;
}

bool UserFileData::GetBoolForKey(std::string_view key, bool defVaule) {
  if (const Entry* entry = Find(key)) {
    if (entry->text == "True") return true;
    if (entry->text == "False") return false;
    ReportUnreadable(*entry, "truth value");
  }
  // Truth values are mirrored as 1 and 0, so the default goes in the same way.
  return key_values_.GetInt(key, defVaule ? 1 : 0) != 0;
}

std::string UserFileData::GetStringForKey(std::string_view key, std::string_view defValue) {
  if (const Entry* entry = Find(key)) return entry->text;
  return key_values_.GetString(key, defValue);
}

void UserFileData::GetStringForKey(std::string_view key, std::string_view defValue,
                                   std::string& out) {
  if (const Entry* entry = Find(key)) {
    out.assign(entry->text);
  } else {
    out = key_values_.GetString(key, defValue);
  }
}

std::optional<std::string> UserFileData::GetSavedText(std::string_view key) {
  if (const Entry* entry = Find(key)) return entry->text;
  if (key_values_.HasKey(key)) return key_values_.GetString(key);
  return std::nullopt;
}

void UserFileData::SetIntForKey(std::string_view key, int vaule) {
  Set(key, std::to_string(vaule), ValueKind::Int);
}

void UserFileData::SetFloatForKey(std::string_view key, float vaule) {
  // Seven digits hide the float's binary tail: 0.1f is saved as "0.1". Larger values are rounded,
  // so 123456789 becomes "1.234568e+08".
  Set(key, GeneralText(vaule, 7), ValueKind::Float);
}

void UserFileData::SetDoubleForKey(std::string_view key, double vaule) {
  Set(key, GeneralText(vaule, 15), ValueKind::Double);
}

void UserFileData::SetBoolForKey(std::string_view key, bool vaule) {
  Set(key, vaule ? "True" : "False", ValueKind::Bool);
}

void UserFileData::SetStringForKey(std::string_view key, std::string_view vaule) {
  if (vaule.empty()) return;
  Set(key, std::string(vaule), ValueKind::Text);
}

void UserFileData::Set(std::string_view key, std::string text, ValueKind kind) {
  // A refused call returns before the table is touched, so an earlier value of the key stays. The
  // format's own start and end keys are refused as well.
  if (!Format::FitsInRecord(key) || !Format::FitsInRecord(text) || key == Format::dataStartKey ||
      key == Format::dataEndKey) {
    engine::LogError("The value of \"" + std::string(key) +
                     "\" cannot be saved: a key or value may hold neither '#' nor a line break");
    return;
  }
  auto found = index_.find(key);
  // New entries go to the end and none is ever removed, which keeps the positions in index_ valid.
  if (found == index_.end()) {
    found = index_.emplace(std::string(key), _AllFileData.size()).first;
    _AllFileData.push_back(Entry{std::string(key), {}, ValueKind::Unknown, 0});
  }
  Entry& entry = _AllFileData[found->second];
  // The kind counts as well as the text. A "5" loaded from the file is Unknown, so SetIntForKey
  // with 5 still marks it changed and the key-value store receives it as an int.
  if (entry.kind == kind && entry.text == text) return;
  entry.text = std::move(text);
  entry.kind = kind;
  // EndFrame raises frame_ before publishing, so with frame_ at 7 this value belongs to snapshot
  // 8.
  entry.frame = frame_ + 1;
  reported_unreadable_.erase(entry.key);
  changed_since_frame_ = true;
  // A World made after the store still hands each frame over.
  if (engine::World* world = engine::World::Current()) world->System<SaveFramePublisher>();
  // Without a save file there is nothing the key-value store could run ahead of.
  if (deleted_) MirrorToKeyValues(entry);
}

// Runs on the save thread after a good write, or on the main thread once DeleteFile has joined
// that thread, so the two never overlap.
void UserFileData::MirrorToKeyValues(const Entry& entry) {
  switch (entry.kind) {
    case ValueKind::Int: {
      int value = 0;
      if (engine::ParseInt(entry.text, value)) key_values_.SetInt(entry.key, value);
      break;
    }
    case ValueKind::Bool:
      key_values_.SetInt(entry.key, entry.text == "True" ? 1 : 0);
      break;
    case ValueKind::Float: {
      float value = 0;
      if (engine::ParseFloat(entry.text, value)) key_values_.SetFloat(entry.key, value);
      break;
    }
    case ValueKind::Double:
    case ValueKind::Text:
      key_values_.SetString(entry.key, entry.text);
      break;
    // The value came from the file and was not set in this run, so its type is not known.
    case ValueKind::Unknown:
      break;
  }
}

void UserFileData::EndFrame() {
  if (!changed_since_frame_ || deleted_) return;
  changed_since_frame_ = false;
  ++frame_;
  std::lock_guard lock(saveLock);
  // A frame the save thread has not taken yet is simply replaced. Each snapshot is the whole
  // table, so the newer one holds everything the older one did. Nothing is notified here: the
  // thread finds the frame when its interval ends or a flush wakes it.
  published_ = _AllFileData;
  published_frame_ = frame_;
  threadSaveFlag = true;
}

bool UserFileData::Flush() {
  if (!save_thread_.joinable()) return key_values_.Flush();
  EndFrame();
  bool saved = true;
  {
    std::unique_lock lock(saveLock);
    if (saved_frame_ < published_frame_) {
      const std::uint64_t target = published_frame_;
      // The number lets the wait below tell a pass that began after this request from one already
      // under way.
      const std::uint64_t request = ++flush_requests_;
      wake_.notify_all();
      passed_.wait(lock, [&] { return flushes_served_ >= request; });
      // A failed write also counts as served, so the wait ends and the failure shows here as a
      // saved_frame_ below the target.
      saved = saved_frame_ >= target;
    }
  }
  // Comes after the wait because the save thread mirrors its entries before it reports the frame
  // as saved.
  const bool mirrored = key_values_.Flush();
  return saved && mirrored;
}

bool UserFileData::FlushPending() {
  UserFileData* store = FindRunInstance<UserFileData>();
  return store == nullptr || store->Flush();
}

void UserFileData::DeleteFile() {
  // Stopped first, since a write still running could put the file back after it was deleted.
  StopSaveThread();
  deleted_ = true;
  key_values_.DeleteAll();
  const engine::FileStatus removed = files_.DeleteFile(filePath_);
  if (!removed && removed.error_number != ENOENT) engine::LogWarning(removed.error);
}

void UserFileData::StopSaveThread() {
  // Makes a second call harmless, as when the destructor follows DeleteFile.
  if (!save_thread_.joinable()) return;
  {
    std::lock_guard lock(saveLock);
    // Set under the lock so that the thread cannot test its wait condition, miss the flag and then
    // sleep through the notification.
    threadExitFlag = true;
  }
  wake_.notify_all();
  save_thread_.join();
}

void UserFileData::SaveThreadLoop() {
  std::unique_lock lock(saveLock);
  while (!threadExitFlag) {
    // Read before the frame is taken. If request 5 arrives while this pass writes, the pass
    // reports only 4 as served, and the wait at the end returns at once for another pass.
    const std::uint64_t request = flush_requests_;
    if (threadSaveFlag) {
      threadSaveFlag = false;
      pending_ = std::move(published_);
      published_.clear();
      pending_frame_ = published_frame_;
    }
    // A frame whose write failed stays pending and is written again on the next pass.
    const bool work = pending_frame_ > saved_frame_;
    if (work) {
      // The disk work runs unlocked, so EndFrame does not hold up the game for the length of a
      // write.
      lock.unlock();
      const bool saved = WriteSaveFile(pending_);
      if (saved) {
        for (const Entry& entry : pending_) {
          // Compares with the last mirrored frame because frames can be skipped. With frame 2
          // mirrored and 4 pending, values set in 3 and in 4 both go over; entries only loaded
          // from the file have frame 0 and stay out.
          if (entry.frame > mirrored_frame_) MirrorToKeyValues(entry);
        }
        mirrored_frame_ = pending_frame_;
      }
      lock.lock();
      // Flush reads saved_frame_, so it changes only with the lock held again.
      if (saved) saved_frame_ = pending_frame_;
    }
    flushes_served_ = request;
    passed_.notify_all();
    wake_.wait_for(lock, save_interval_,
                   [&] { return threadExitFlag || flush_requests_ > flushes_served_; });
  }
}

bool UserFileData::WriteSaveFile(const Snapshot& snapshot) {
  std::vector<Format::Record> records;
  records.reserve(snapshot.size());
  for (const Entry& entry : snapshot) records.push_back({entry.key, entry.text});
  std::string bytes = Format::BuildText(records);
  Format::Scramble(bytes, encrypt_key_);

  // The last good file is replaced in one step, and only by a copy that reads back whole.
  engine::FileStatus status = files_.WriteFile(filePathTmp_, bytes);
  // The data must be on the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (status) status = files_.SyncFile(filePathTmp_);
  if (status) {
    std::string back;
    status = files_.ReadFile(filePathTmp_, back);
    if (status && back != bytes) {
      status = engine::FileStatus::Failure(EIO, "read back", filePathTmp_);
    }
  }
  if (status) status = files_.Rename(filePathTmp_, filePath_);
  // Syncing the folder makes the rename itself last. If this fails, the frame counts as unsaved
  // and is written again.
  if (status) status = files_.SyncFile(engine::ParentFolder(filePath_));

  // failing_ limits the log to the first failure of a series and, below, to the first success
  // after it.
  if (!status && !failing_) {
    engine::LogError("The progress could not be saved: " + status.error + "; trying again");
  }
  if (status && failing_) engine::LogInfo("The progress is saved again to " + filePath_);
  failing_ = !status;
  return status.ok();
}

}  // namespace GameFrameWork
