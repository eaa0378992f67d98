#include "engine/core/files.h"

#include <fcntl.h>
#include <md5.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Opens and closes a descriptor with the object, so that no early return leaks one.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Hands the descriptor over: the caller closes it.
  int Take() { return std::exchange(fd_, -1); }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports close's own error, which can be the first sign of a full disk.
  int Close() {
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

FileStatus FileStatus::Failure(int error_number, std::string_view action, std::string_view path) {
  FileStatus status;
  status.error_number = error_number == 0 ? EIO : error_number;
  status.error = "Cannot ";
  status.error.append(action).append(" ").append(path).append(": ");
  status.error.append(std::strerror(status.error_number));
  return status;
}

FileStatus FileSystem::WriteFileAtomically(const std::string& path, std::string_view data) {
  const std::string temporary = path + ".tmp";
  FileStatus status = WriteFile(temporary, data);
  if (status) status = SyncFile(temporary);
  if (status) status = Rename(temporary, path);
  if (!status) {
    (void)DeleteFile(temporary);  // best effort: the target is untouched either way
    return status;
  }
  // The new content is in place; without this the rename itself might not survive a power cut.
  return SyncFile(ParentFolder(path));
}

FileStatus RealFileSystem::ReadFile(const std::string& path, std::string& out) {
  Descriptor file(OpenRetrying(path, O_RDONLY));
  if (!file.valid()) return FileStatus::Failure(errno, "read", path);
  std::string content;
  char buffer[16384];
  while (true) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return FileStatus::Failure(errno, "read", path);
    if (count == 0) break;
    content.append(buffer, static_cast<std::size_t>(count));
  }
  out = std::move(content);
  return FileStatus::Success();
}

FileStatus RealFileSystem::WriteFile(const std::string& path, std::string_view data) {
  Descriptor file(OpenRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (!file.valid()) return FileStatus::Failure(errno, "write", path);
  while (!data.empty()) {
    const ssize_t count = ::write(file.get(), data.data(), data.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return FileStatus::Failure(errno, "write", path);
    data.remove_prefix(static_cast<std::size_t>(count));
  }
  if (const int error = file.Close()) return FileStatus::Failure(error, "write", path);
  return FileStatus::Success();
}

FileStatus RealFileSystem::SyncFile(const std::string& path) {
  Descriptor file(OpenRetrying(path, O_RDONLY));
  if (!file.valid()) return FileStatus::Failure(errno, "sync", path);
  if (::fsync(file.get()) != 0) return FileStatus::Failure(errno, "sync", path);
  return FileStatus::Success();
}

FileStatus RealFileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return FileStatus::Failure(errno, "rename", from + " to " + to);
  }
  return FileStatus::Success();
}

FileStatus RealFileSystem::CopyFile(const std::string& from, const std::string& to) {
  std::string content;
  if (FileStatus status = ReadFile(from, content); !status) return status;
  return WriteFile(to, content);
}

FileStatus RealFileSystem::DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return FileStatus::Failure(errno, "delete", path);
  return FileStatus::Success();
}

bool RealFileSystem::Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

FileStatus RealFileSystem::CreateDirectories(const std::string& path) {
  // Each prefix that ends before a '/' is a folder to make, then the whole path.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && ::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
      return FileStatus::Failure(errno, "create the folder", folder);
    }
    if (end == std::string::npos) break;
  }
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    return FileStatus::Failure(errno, "create the folder", path);
  if (!S_ISDIR(info.st_mode)) return FileStatus::Failure(ENOTDIR, "create the folder", path);
  return FileStatus::Success();
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Md5Hex(std::string_view data) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  std::uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(std::size_t{2} * MD5_DIGEST_LENGTH);
  for (std::uint8_t byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileStatus DataFolderLock::Acquire(const std::string& folder) {
  Release();
  auto cannot_write = [&](int error_number) {
    FileStatus status;
    status.error_number = error_number;
    status.error = "Cannot write to the data folder " + folder + ": " + std::strerror(error_number);
    return status;
  };
  RealFileSystem files;
  if (FileStatus made = files.CreateDirectories(folder); !made) {
    return cannot_write(made.error_number);
  }
  // An existing lock file opens even in a folder that no longer takes new files, and the saves
  // need new files (a temporary per write), so the folder itself is checked too.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return cannot_write(errno);
  const std::string path = folder + "/" + std::string(kFileName);
  Descriptor file(OpenRetrying(path, O_RDWR | O_CREAT, 0644));
  if (!file.valid()) return cannot_write(errno);
  // flock, not fcntl locks: a second open in this same process conflicts too, as another copy of
  // the game would, and the lock goes with the descriptor rather than with the process.
  int locked;
  do {
    locked = ::flock(file.get(), LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    if (errno != EWOULDBLOCK) return cannot_write(errno);
    FileStatus status;
    status.error_number = EWOULDBLOCK;
    status.error = "The data folder " + folder + " is in use by another copy of the game";
    return status;
  }
  // The holder's process id, for a person who wonders who holds it; the lock does not need it.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(file.get(), 0) != 0) return cannot_write(errno);
  const ssize_t written = ::write(file.get(), pid.data(), pid.size());
  if (written < 0) return cannot_write(errno);
  if (written != static_cast<ssize_t>(pid.size())) return cannot_write(ENOSPC);
  fd_ = file.Take();
  return FileStatus::Success();
}

void DataFolderLock::Release() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace engine
