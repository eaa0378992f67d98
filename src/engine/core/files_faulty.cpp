/*
 * Counts each call by kind and asks Check whether it must fail; if not, the call goes on to the
 * inner file system. Check holds the mutex only while it decides, so the inner work runs unlocked.
 * WriteFileAtomically is inherited and built from these overrides, so each of its steps is counted
 * and can be made to fail.
 */
#include "engine/core/files_faulty.h"

#include <algorithm>

namespace engine {
namespace {

// Relies on the enumerators running from 0 without gaps, below kFileOperationCount.
int Index(FileOperation operation) { return static_cast<int>(operation); }

}  // namespace

void FaultyFileSystem::AddFault(FileFault fault) {
  std::lock_guard lock(mutex_);
  // After 3 writes, a fault with skip 2 gets 3 + 2 + 1 = 6: writes 4 and 5 succeed and the sixth
  // fails.
  faults_.push_back({fault, calls_[Index(fault.operation)] + fault.skip + 1});
}

void FaultyFileSystem::Heal() {
  std::lock_guard lock(mutex_);
  // The call and failure counts are kept.
  faults_.clear();
}

int FaultyFileSystem::Calls(FileOperation operation) const {
  std::lock_guard lock(mutex_);
  return calls_[Index(operation)];
}

int FaultyFileSystem::Failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

int FaultyFileSystem::Check(FileOperation operation) {
  std::lock_guard lock(mutex_);
  const int call = ++calls_[Index(operation)];
  int error_number = 0;
  // No early exit, so when several faults hit the same call, the one added last gives the error.
  for (const ActiveFault& active : faults_) {
    if (active.fault.operation != operation) continue;
    if (call == active.fails_at || (active.fault.for_good && call > active.fails_at)) {
      error_number = active.fault.error_number;
    }
  }
  // A fault for one call is spent once that call has been made.
  std::erase_if(faults_, [&](const ActiveFault& active) {
    return active.fault.operation == operation && !active.fault.for_good && call >= active.fails_at;
  });
  // Counts failed calls, not faults: two faults on one call add one.
  if (error_number != 0) failures_++;
  return error_number;
}

FileStatus FaultyFileSystem::ReadFile(const std::string& path, std::string& out) {
  if (const int error = Check(FileOperation::Read)) return FileStatus::Failure(error, "read", path);
  return inner_.ReadFile(path, out);
}

FileStatus FaultyFileSystem::WriteFile(const std::string& path, std::string_view data) {
  // Half is rounded down: 5 bytes leave 2. This goes straight to inner_, so it is not counted as
  // another write, and its own result does not replace the chosen error.
  if (const int error = Check(FileOperation::Write)) {
    (void)inner_.WriteFile(path, data.substr(0, data.size() / 2));
    return FileStatus::Failure(error, "write", path);
  }
  return inner_.WriteFile(path, data);
}

FileStatus FaultyFileSystem::SyncFile(const std::string& path) {
  if (const int error = Check(FileOperation::Sync)) return FileStatus::Failure(error, "sync", path);
  return inner_.SyncFile(path);
}

FileStatus FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (const int error = Check(FileOperation::Rename)) {
    return FileStatus::Failure(error, "rename", from + " to " + to);
  }
  return inner_.Rename(from, to);
}

FileStatus FaultyFileSystem::CopyFile(const std::string& from, const std::string& to) {
  // Counted as one Copy; whatever reading and writing inner_ does for it is not counted here.
  if (const int error = Check(FileOperation::Copy)) return FileStatus::Failure(error, "copy", from);
  return inner_.CopyFile(from, to);
}

FileStatus FaultyFileSystem::DeleteFile(const std::string& path) {
  if (const int error = Check(FileOperation::Delete)) {
    return FileStatus::Failure(error, "delete", path);
  }
  return inner_.DeleteFile(path);
}

FileStatus FaultyFileSystem::CreateDirectories(const std::string& path) {
  if (const int error = Check(FileOperation::CreateDirectories)) {
    return FileStatus::Failure(error, "create the folder", path);
  }
  return inner_.CreateDirectories(path);
}

}  // namespace engine
