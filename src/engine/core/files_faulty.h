#pragma once
// A file system for tests that fails chosen operations on purpose (a full disk, a refused
// permission) and passes the rest to another. Thread-safe: faults may be set while another
// thread is writing.
#include <array>
#include <cerrno>
#include <mutex>
#include <vector>

#include "engine/core/files.h"

namespace engine {

enum class FileOperation { Read, Write, Sync, Rename, Copy, Delete, CreateDirectories };
inline constexpr int kFileOperationCount = 7;

// Which call of one kind fails, and how.
struct FileFault {
  FileOperation operation = FileOperation::Write;
  int skip = 0;           // calls of this kind that still succeed, counted from when it is added
  bool for_good = false;  // false: only that one call fails; true: it and every later one
  int error_number = EIO;
};

class FaultyFileSystem : public FileSystem {
 public:
  // `inner` does the real work and must outlive this.
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  void AddFault(FileFault fault);
  // Removes every fault: calls succeed again.
  void Heal();
  // Calls of this kind so far, failed ones included.
  int Calls(FileOperation operation) const;
  // Calls of any kind that were made to fail so far.
  int Failures() const;

  // A failed WriteFile leaves the first half of the data behind, as a full disk does.
  FileStatus ReadFile(const std::string& path, std::string& out) override;
  FileStatus WriteFile(const std::string& path, std::string_view data) override;
  FileStatus SyncFile(const std::string& path) override;
  FileStatus Rename(const std::string& from, const std::string& to) override;
  FileStatus CopyFile(const std::string& from, const std::string& to) override;
  FileStatus DeleteFile(const std::string& path) override;
  bool Exists(const std::string& path) override { return inner_.Exists(path); }
  FileStatus CreateDirectories(const std::string& path) override;

 private:
  struct ActiveFault {
    FileFault fault;
    int fails_at;  // the call number (1-based, of its kind) that fails first
  };
  // Counts the call and returns the errno it must fail with, or 0.
  int Check(FileOperation operation);

  FileSystem& inner_;
  mutable std::mutex mutex_;
  std::array<int, kFileOperationCount> calls_{};
  int failures_ = 0;
  std::vector<ActiveFault> faults_;
};

}  // namespace engine
