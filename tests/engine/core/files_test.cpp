/*
 * Tests the file layer on a real disk, inside a temporary folder for each case. Plain operations
 * run on RealFileSystem; failures that a disk seldom gives on demand come from FaultyFileSystem,
 * which wraps the real one and fails a chosen call. The central promise is that of the atomic
 * write: the target holds a whole old or a whole new content, whichever step fails. The last cases
 * check that DataFolderLock lets one holder at a time into a data folder and says why it refuses.
 */
#include "engine/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/files_faulty.h"
#include "temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// Reports a failed read with its path and goes on, returning whatever the string then holds, so
// the caller's comparison shows up as well.
std::string Read(FileSystem& files, const std::string& path) {
  std::string content;
  EXPECT_TRUE(files.ReadFile(path, content)) << path;
  return content;
}

TEST(Files, WhatIsWrittenReadsBackByteForByte) {
  TempFolder folder;
  RealFileSystem files;
  // The length is given because the text has a zero byte inside; built from the pointer alone, the
  // string would end after "line\n". The 13 bytes are 5 for the line, 1 zero, 6 for "binary" and
  // the 0xff.
  const std::string bytes("line\n\0binary\xff", 13);
  ASSERT_TRUE(files.WriteFile(folder.File("a"), bytes));
  EXPECT_EQ(Read(files, folder.File("a")), bytes);
  // Shorter than before, so bytes left over from the first write would show.
  ASSERT_TRUE(files.WriteFile(folder.File("a"), "short"));
  EXPECT_EQ(Read(files, folder.File("a")), "short");
  EXPECT_TRUE(files.SyncFile(folder.File("a")));
  // A folder can be synced too, which the atomic write needs to make its rename last.
  EXPECT_TRUE(files.SyncFile(folder.path()));
}

TEST(Files, FailuresNameThePathAndTheReason) {
  TempFolder folder;
  RealFileSystem files;
  std::string content = "untouched";
  const FileStatus missing = files.ReadFile(folder.File("missing"), content);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error_number, ENOENT);
  EXPECT_EQ(missing.error, "Cannot read " + folder.File("missing") + ": No such file or directory");
  // A failed read must leave the caller's string as it was.
  EXPECT_EQ(content, "untouched");
  // WriteFile does not make missing parent folders.
  EXPECT_FALSE(files.WriteFile(folder.File("no/such/folder"), "x"));
  EXPECT_FALSE(files.DeleteFile(folder.File("missing")));
  EXPECT_FALSE(files.Rename(folder.File("missing"), folder.File("b")));
}

TEST(Files, RenameCopyDeleteAndExists) {
  TempFolder folder;
  RealFileSystem files;
  ASSERT_TRUE(files.WriteFile(folder.File("a"), "one"));
  ASSERT_TRUE(files.WriteFile(folder.File("b"), "two"));
  // The target exists already: Rename replaces it, and the atomic write relies on that.
  ASSERT_TRUE(files.Rename(folder.File("a"), folder.File("b")));
  EXPECT_FALSE(files.Exists(folder.File("a")));
  EXPECT_EQ(Read(files, folder.File("b")), "one");
  ASSERT_TRUE(files.CopyFile(folder.File("b"), folder.File("c")));
  EXPECT_EQ(Read(files, folder.File("c")), "one");
  EXPECT_TRUE(files.Exists(folder.File("b")));
  ASSERT_TRUE(files.DeleteFile(folder.File("b")));
  EXPECT_FALSE(files.Exists(folder.File("b")));
}

TEST(Files, CreateDirectoriesMakesEveryLevelOnce) {
  TempFolder folder;
  RealFileSystem files;
  ASSERT_TRUE(files.CreateDirectories(folder.File("x/y/z")));
  EXPECT_TRUE(files.Exists(folder.File("x/y/z")));
  EXPECT_TRUE(files.CreateDirectories(folder.File("x/y/z")));
  // A trailing slash names the same folder and is no extra level.
  EXPECT_TRUE(files.CreateDirectories(folder.File("x/y/z/")));
  ASSERT_TRUE(files.WriteFile(folder.File("file"), ""));
  const FileStatus under_file = files.CreateDirectories(folder.File("file/sub"));
  EXPECT_EQ(under_file.error_number, ENOTDIR);
  // A plain file under that name is not taken for an existing folder.
  EXPECT_FALSE(files.CreateDirectories(folder.File("file")));
}

TEST(Files, ParentFolder) {
  EXPECT_EQ(ParentFolder("a/b/c"), "a/b");
  // A bare name lies in the current folder, and the root is its own limit, so the result can be
  // opened as a folder in each case.
  EXPECT_EQ(ParentFolder("c"), ".");
  EXPECT_EQ(ParentFolder("/c"), "/");
}

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
  TempFolder folder;
  RealFileSystem files;
  const std::string path = folder.File("save.json");
  ASSERT_TRUE(files.WriteFileAtomically(path, "first"));
  ASSERT_TRUE(files.WriteFileAtomically(path, "second"));
  EXPECT_EQ(Read(files, path), "second");
  // The temporary file stands beside the target under a fixed suffix; it must be gone once the
  // write is done.
  EXPECT_FALSE(files.Exists(path + ".tmp"));
}

// A fault at any step of an atomic write, once or for good, leaves the last good file whole.
TEST(Files, AFailedAtomicWriteKeepsTheLastGoodFile) {
  // skip is how many calls of that operation pass before the fault. An atomic write syncs the file
  // first and the folder second, so Sync with skip 0 hits before the rename and the old content
  // stays, while skip 1 hits after it, when the new content is already in place although the write
  // reports a failure.
  const struct {
    const char* name;
    FileOperation operation;
    int skip;
    bool for_good;
    int error_number;
    const char* after;  // content after the failed write
  } rows[] = {
      {"disk full while writing", FileOperation::Write, 0, false, ENOSPC, "old"},
      {"disk full for good", FileOperation::Write, 0, true, ENOSPC, "old"},
      {"sync of the file fails", FileOperation::Sync, 0, false, EIO, "old"},
      {"rename refused", FileOperation::Rename, 0, true, EACCES, "old"},
      {"sync of the folder fails", FileOperation::Sync, 1, false, EIO, "new"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    RealFileSystem real;
    FaultyFileSystem files(real);
    const std::string path = folder.File("save.json");
    // Written before the fault is added, since a fault counts its calls from then on; the syncs
    // made here use up none of the skip.
    ASSERT_TRUE(files.WriteFileAtomically(path, "old"));

    files.AddFault({.operation = row.operation,
                    .skip = row.skip,
                    .for_good = row.for_good,
                    .error_number = row.error_number});
    const FileStatus failed = files.WriteFileAtomically(path, "new");
    EXPECT_EQ(failed.error_number, row.error_number);
    EXPECT_NE(failed.error.find(std::strerror(row.error_number)), std::string::npos);
    EXPECT_EQ(Read(files, path), row.after);
    // A failed write clears up its temporary file as well.
    EXPECT_FALSE(files.Exists(path + ".tmp"));

    // Once: the next write goes through. For good: it fails again until healed.
    EXPECT_EQ(static_cast<bool>(files.WriteFileAtomically(path, "newer")), !row.for_good);
    EXPECT_EQ(Read(files, path), row.for_good ? row.after : "newer");
    files.Heal();
    EXPECT_TRUE(files.WriteFileAtomically(path, "newest"));
    EXPECT_EQ(Read(files, path), "newest");
  }
}

TEST(Files, AFaultWaitsForItsCall) {
  TempFolder folder;
  RealFileSystem real;
  FaultyFileSystem files(real);
  ASSERT_TRUE(files.WriteFile(folder.File("a"), "x"));
  // Two reads pass, the third fails, and the fourth passes again because the fault is not for
  // good. The failed read counts as a call too, hence 4 calls and 1 failure.
  files.AddFault({.operation = FileOperation::Read, .skip = 2, .error_number = EACCES});
  std::string content;
  EXPECT_TRUE(files.ReadFile(folder.File("a"), content));
  EXPECT_TRUE(files.ReadFile(folder.File("a"), content));
  EXPECT_EQ(files.ReadFile(folder.File("a"), content).error_number, EACCES);
  EXPECT_TRUE(files.ReadFile(folder.File("a"), content));
  EXPECT_EQ(files.Calls(FileOperation::Read), 4);
  EXPECT_EQ(files.Failures(), 1);
}

TEST(Files, Md5OfKnownTexts) {
  // Published digests, so the function is held to the standard and not to its own output.
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(DataFolder, ASecondCopyOfTheGameIsRefused) {
  TempFolder folder;
  const std::string data = folder.File("data/Orebright");
  DataFolderLock first;
  ASSERT_TRUE(first.Acquire(data)) << "the folder is created and locked";
  EXPECT_TRUE(first.held());

  DataFolderLock second;
  // Both locks live in one process here, so the refusal must hold between two objects and not only
  // between two programs.
  const FileStatus refused = second.Acquire(data);
  EXPECT_FALSE(refused);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(refused.error, "The data folder " + data + " is in use by another copy of the game");

  // Moving hands the lock over without a gap. After the release, the object that was refused twice
  // can still acquire the folder.
  DataFolderLock moved = std::move(first);
  EXPECT_FALSE(second.Acquire(data)) << "a moved lock is still held";
  moved.Release();
  EXPECT_TRUE(second.Acquire(data));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReported) {
  TempFolder folder;
  RealFileSystem files;
  ASSERT_TRUE(files.WriteFile(folder.File("file"), ""));
  DataFolderLock lock;
  // "file" is a plain file, so no folder can be made below it; the system's reason ends up in the
  // message.
  const FileStatus status = lock.Acquire(folder.File("file/data"));
  EXPECT_FALSE(status);
  EXPECT_EQ(status.error,
            "Cannot write to the data folder " + folder.File("file/data") + ": Not a directory");
}

TEST(DataFolder, AFolderThatTakesNoNewFilesIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempFolder folder;
  const std::string data = folder.File("data");
  DataFolderLock lock;
  // The first Acquire makes the folder while that is still allowed. Mode 0555 then leaves it
  // readable but closed to new entries.
  ASSERT_TRUE(lock.Acquire(data));
  lock.Release();
  ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
  const FileStatus status = lock.Acquire(data);
  EXPECT_EQ(status.error, "Cannot write to the data folder " + data + ": Permission denied");
  // Write permission is given back because entries of a read-only folder cannot be removed.
  ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
}

}  // namespace
}  // namespace engine
