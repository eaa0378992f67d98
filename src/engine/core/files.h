#pragma once
// Files through an interface, so that tests can make the disk fail. No operation throws: each
// tells whether it succeeded and, if not, why, in the system's words.
#include <string>
#include <string_view>

namespace engine {

// The outcome of one file operation. Converts to true on success.
struct [[nodiscard]] FileStatus {
  int error_number = 0;  // the errno of the failure; 0 on success
  std::string error;  // "Cannot write /x/progress.json: No space left on device"; empty on success

  bool ok() const { return error_number == 0; }
  explicit operator bool() const { return ok(); }

  static FileStatus Success() { return {}; }
  // `action` is a verb such as "write"; the text is built from it, the path and strerror.
  static FileStatus Failure(int error_number, std::string_view action, std::string_view path);
};

// Paths are the operating system's. Implementations may be called from several threads at once.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file, as bytes. A missing file fails with ENOENT.
  virtual FileStatus ReadFile(const std::string& path, std::string& out) = 0;
  // Creates or replaces the file's content. Not yet on the disk: see SyncFile.
  virtual FileStatus WriteFile(const std::string& path, std::string_view data) = 0;
  // Waits until the file, or a folder's list of names, is on the disk.
  virtual FileStatus SyncFile(const std::string& path) = 0;
  // Replaces `to` in one step: a reader sees either the old file or the new one.
  virtual FileStatus Rename(const std::string& from, const std::string& to) = 0;
  virtual FileStatus CopyFile(const std::string& from, const std::string& to) = 0;
  virtual FileStatus DeleteFile(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // Creates the folder and those above it; success when it exists already.
  virtual FileStatus CreateDirectories(const std::string& path) = 0;

  // Writes `path + ".tmp"`, syncs it, renames it over `path` and syncs the folder. Whatever
  // fails, `path` keeps either its last good content or the new one, never a mix or nothing.
  // One writer per path at a time (the temporary's name is fixed).
  FileStatus WriteFileAtomically(const std::string& path, std::string_view data);
};

// The real disk, through POSIX calls. Stateless, so one instance serves every thread.
class RealFileSystem : public FileSystem {
 public:
  FileStatus ReadFile(const std::string& path, std::string& out) override;
  FileStatus WriteFile(const std::string& path, std::string_view data) override;
  FileStatus SyncFile(const std::string& path) override;
  FileStatus Rename(const std::string& from, const std::string& to) override;
  FileStatus CopyFile(const std::string& from, const std::string& to) override;
  FileStatus DeleteFile(const std::string& path) override;
  bool Exists(const std::string& path) override;
  FileStatus CreateDirectories(const std::string& path) override;
};

// The folder that holds a path: "a/b" for "a/b/c", "." for "c", "/" for "/c".
std::string ParentFolder(const std::string& path);

// 32 lowercase hexadecimal digits of the MD5 digest of the bytes.
std::string Md5Hex(std::string_view data);

// An exclusive lock on a data folder, held for the object's life, so that a second copy of the
// game on the same folder refuses to start. The lock is released by the system when the process
// ends, however it ends.
class DataFolderLock {
 public:
  // The name of the lock file inside the folder.
  static constexpr std::string_view kFileName = ".lock";

  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  ~DataFolderLock() { Release(); }

  // Creates the folder if needed and takes the lock. The error text is for the player:
  // "Cannot write to the data folder X: reason" or "The data folder X is in use by another copy
  // of the game". Holding a lock already releases it first.
  FileStatus Acquire(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
