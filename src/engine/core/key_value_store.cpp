#include "engine/core/key_value_store.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Changes that come in a burst, as a save routine sets many keys, go out in one write; the
// writer waits this long after the first of them. Flush does not wait.
constexpr std::chrono::milliseconds kWriteDelay{100};

// Reads fractions with float itself, so "0.1" becomes exactly the float it was written from
// (through double it could round twice). The library reads numbers independently of the locale.
using FileJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

std::string Quoted(std::string_view text) {
  return FileJson(std::string(text)).dump(-1, ' ', false, FileJson::error_handler_t::replace);
}

// JSON has no infinities or NaN, so those are written as the texts "inf", "-inf" and "nan".
std::string FloatText(float value) {
  if (std::isnan(value)) return Quoted("nan");
  if (std::isinf(value)) return Quoted(value > 0 ? "inf" : "-inf");
  return FormatFloat(value);
}

bool ReadValue(char section, const FileJson& json, KeyValueStore::Value& value) {
  switch (section) {
    case 'i':
      // The library reads a number without a sign as unsigned, one with a sign as signed.
      if (json.is_number_unsigned() &&
          json.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(json.get<std::uint64_t>());
        return true;
      }
      if (json.is_number_integer() && !json.is_number_unsigned() &&
          json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
          json.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(json.get<std::int64_t>());
        return true;
      }
      return false;
    case 'f':
      if (json.is_number()) {
        value = json.get<float>();
        return true;
      }
      if (float special; json.is_string() && ParseFloat(json.get<std::string>(), special)) {
        value = special;
        return true;
      }
      return false;
    case 's':
      if (json.is_string()) {
        value = json.get<std::string>();
        return true;
      }
      return false;
  }
  return false;
}

}  // namespace

std::string KeyValueStore::Serialize(const Values& values) {
  // One section per kind of value, each key on its own line, in key order, so files diff well.
  struct Section {
    char name;
    std::size_t kind;  // index into Value
  };
  constexpr Section kSections[] = {{'i', 0}, {'f', 1}, {'s', 2}};
  std::string text = "{";
  for (const Section& section : kSections) {
    text += section.name == 'i' ? "\n  \"" : ",\n  \"";
    text += section.name;
    text += "\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
      if (value.index() != section.kind) continue;
      text += first ? "\n    " : ",\n    ";
      first = false;
      text += Quoted(key);
      text += ": ";
      if (const int* whole = std::get_if<int>(&value)) text += std::to_string(*whole);
      if (const float* fraction = std::get_if<float>(&value)) text += FloatText(*fraction);
      if (const std::string* words = std::get_if<std::string>(&value)) text += Quoted(*words);
    }
    text += first ? "}" : "\n  }";
  }
  text += "\n}\n";
  return text;
}

bool KeyValueStore::Deserialize(std::string_view text, Values& values) {
  const FileJson document = FileJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) return false;
  Values read;
  for (const auto& [name, section] : document.items()) {
    if (name != "i" && name != "f" && name != "s") continue;  // a later version's; not ours
    if (!section.is_object()) return false;
    for (const auto& [key, json] : section.items()) {
      if (!ReadValue(name[0], json, read[key])) return false;
    }
  }
  values = std::move(read);
  return true;
}

KeyValueStore::KeyValueStore(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
  Load();
  writer_ = std::thread([this] { WriterLoop(); });
}

KeyValueStore::~KeyValueStore() {
  Flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_writer_.notify_one();
  writer_.join();
}

void KeyValueStore::Load() {
  std::string text;
  const FileStatus read = files_.ReadFile(path_, text);
  if (!read) {
    if (read.error_number != ENOENT) LogWarning(read.error + "; the saved values start empty");
    return;
  }
  if (Deserialize(text, values_)) return;
  const std::string bad = path_ + ".bad";
  const FileStatus kept = files_.Rename(path_, bad);
  LogWarning("The saved values in " + path_ + " are damaged and start empty; " +
             (kept ? "the damaged file is kept as " + bad : kept.error));
}

template <typename Change>
void KeyValueStore::Modify(Change&& change) {
  {
    std::lock_guard lock(mutex_);
    if (!change(values_)) return;
    version_++;
  }
  wake_writer_.notify_one();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  Modify([&](Values& values) {
    values.insert_or_assign(std::string(key), value);
    return true;
  });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  Modify([&](Values& values) {
    values.insert_or_assign(std::string(key), value);
    return true;
  });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Modify([&](Values& values) {
    values.insert_or_assign(std::string(key), std::string(value));
    return true;
  });
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  Modify([&](Values& values) {
    const auto found = values.find(key);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
  });
}

void KeyValueStore::DeleteAll() {
  Modify([](Values& values) {
    values.clear();
    return true;
  });
}

bool KeyValueStore::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = version_;
  if (written_version_ >= target) return true;
  // An attempt already under way may carry an older snapshot: wait for one that starts now.
  const std::uint64_t started_before = attempts_started_;
  flush_requested_ = true;
  wake_writer_.notify_one();
  written_.wait(lock,
                [&] { return written_version_ >= target || attempts_finished_ > started_before; });
  return written_version_ >= target;
}

bool KeyValueStore::HasWorkLocked() const {
  // After a failure, the same snapshot is tried again only when asked (a change or a Flush), so
  // a full disk is not hammered.
  return version_ != written_version_ && (version_ != failed_version_ || flush_requested_);
}

void KeyValueStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_writer_.wait(lock, [&] { return stopping_ || HasWorkLocked(); });
    if (stopping_) return;
    if (!flush_requested_) {
      wake_writer_.wait_for(lock, kWriteDelay, [&] { return stopping_ || flush_requested_; });
    }
    flush_requested_ = false;
    const std::uint64_t version = version_;
    const Values snapshot = values_;
    attempts_started_++;
    lock.unlock();

    const FileStatus status = files_.WriteFileAtomically(path_, Serialize(snapshot));
    // Logged before Flush is released, so a caller that saw Flush fail also sees the line.
    if (!status && !failing_) LogError("The saved values could not be written: " + status.error);
    if (status && failing_) LogInfo("The saved values are written again to " + path_);
    failing_ = !status;

    lock.lock();
    attempts_finished_++;
    if (status) {
      written_version_ = version;
      if (written_version_ == version_) flush_requested_ = false;  // served already
    } else {
      failed_version_ = version;
    }
    written_.notify_all();
  }
}

}  // namespace engine
