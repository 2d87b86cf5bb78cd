// Reading outside data: regular files only, never waiting, missing told apart
// from unreadable, and the identity that a later replacement compares.
#include "uikit/file_read.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "odd_files.h"
#include "temp_folder.h"
#include "uikit/file_store.h"

namespace {

using uikit::FileIdentity;
using uikit::ReadError;
using uikit::ReadStatus;

// What Read hands back of a ReadError, the status and the error number, so that a test can compare
// each on its own. Bytes and identity leave through Read's pointers instead.
struct Outcome {
  ReadStatus status;
  int error;
};

// Runs ReadFileStart under a time limit, since a read of a FIFO could otherwise hang the test run.
// The buffer holds 64 bytes, so a longer file comes back cut. A null bytes or identity means the
// caller has no use for it.
Outcome Read(const std::string& path, std::string* bytes = nullptr, FileIdentity* identity = nullptr) {
  char buffer[64];
  std::size_t size = 0;
  ReadError error;
  odd_files::WithinTimeLimit("reading " + path,
                             [&] { error = uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size, identity); });
  // Done after a failed read too: size starts at 0, so a failure that sets no size gives the
  // caller an empty string, not its old contents.
  if (bytes != nullptr) bytes->assign(buffer, size);
  return {error.status, error.error};
}

TEST(FileReadTest, WhatAFolderCanHoldInAFilesPlace) {
  TempFolder folder;
  folder.Write("table", "records");
  // A relative target is looked up from the link's own folder, so "table" means the file written
  // above.
  ASSERT_EQ(::symlink("table", folder.File("link").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", folder.File("dangling").c_str()), 0);
  odd_files::Make(odd_files::Kind::Fifo, folder.File("fifo"));
  odd_files::Make(odd_files::Kind::Socket, folder.File("socket"));
  odd_files::Make(odd_files::Kind::Folder, folder.File("folder"));
  struct Case {
    std::string path;
    ReadStatus status;
    int error;
    std::string bytes;
  };
  // A path below a regular file gives ENOTDIR and a folder gives EISDIR, yet both count as
  // Missing, like ENOENT. Unreadable is kept here for things that exist but are neither file nor
  // folder.
  const Case cases[] = {
      {folder.File("table"), ReadStatus::Read, 0, "records"},
      {folder.File("link"), ReadStatus::Read, 0, "records"},
      {folder.File("missing"), ReadStatus::Missing, ENOENT, ""},
      {folder.File("table/below"), ReadStatus::Missing, ENOTDIR, ""},
      {folder.File("dangling"), ReadStatus::Missing, ENOENT, ""},
      {folder.File("folder"), ReadStatus::Missing, EISDIR, ""},
      // Opened without a writer, a FIFO would wait for ever.
      {folder.File("fifo"), ReadStatus::Unreadable, uikit::kNotRegularFile, ""},
      {folder.File("socket"), ReadStatus::Unreadable, uikit::kNotRegularFile, ""},
      {"/dev/zero", ReadStatus::Unreadable, uikit::kNotRegularFile, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string bytes = "untouched";
    FileIdentity identity;
    // Set to true beforehand so that a failing read has to clear it; a default value could pass
    // without being touched.
    identity.exists = true;
    const Outcome outcome = Read(c.path, &bytes, &identity);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(identity.exists, c.status == ReadStatus::Read);
  }
  odd_files::Remove(folder.File("socket"));
}

TEST(FileReadTest, AFifoWithAWriterIsNotReadEither) {
  TempFolder folder;
  odd_files::Make(odd_files::Kind::Fifo, folder.File("fifo"));
  // A writer that never writes: a read of the FIFO would wait for it.
  FILE* writer = nullptr;
  // The read end comes first: with O_NONBLOCK it opens without a writer, and once it is open the
  // fopen for writing below finds a reader and doesn't block.
  const int read_end = ::open(folder.File("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(read_end, 0);
  writer = std::fopen(folder.File("fifo").c_str(), "w");
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(Read(folder.File("fifo")).status, ReadStatus::Unreadable);
  std::fclose(writer);
  ::close(read_end);
}

TEST(FileReadTest, OnlyTheStartIsReadAndTheIdentityIsTheWholeFile) {
  TempFolder folder;
  // Longer than Read's 64-byte buffer, so the bytes stop at 64 while the identity must still say
  // 100.
  folder.Write("table", std::string(100, 'x'));
  std::string bytes;
  FileIdentity identity;
  ASSERT_EQ(Read(folder.File("table"), &bytes, &identity).status, ReadStatus::Read);
  EXPECT_EQ(bytes, std::string(64, 'x'));
  struct stat info;
  ASSERT_EQ(::stat(folder.File("table").c_str(), &info), 0);
  EXPECT_EQ(identity.size, 100);
  EXPECT_EQ(identity.inode, info.st_ino);
  EXPECT_EQ(identity.device, info.st_dev);
  // Seconds and nanoseconds joined in one count: 2 s and 5 ns give 2000000005. The LL keeps the
  // product in 64 bits.
  EXPECT_EQ(identity.modifiedNs, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec);
  EXPECT_EQ(identity.changedNs, info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec);

  // The same file read again is the same; rewritten, another.
  FileIdentity again;
  Read(folder.File("table"), nullptr, &again);
  EXPECT_EQ(again, identity);
  // One byte in place of 100, so the identities differ by size even if the clock has not moved.
  ASSERT_TRUE(uikit::ReplaceFileContents(folder.File("table").c_str(), "y", 1));
  Read(folder.File("table"), nullptr, &again);
  EXPECT_NE(again, identity);
  EXPECT_EQ(FileIdentity{}, FileIdentity{}) << "two missing files are alike";
}

// A file shorter than the buffer is read to the size it had when opened; a
// regular file whose size says 0 (as every file of /proc) is read to its end.
TEST(FileReadTest, AFileIsReadToItsSizeOrToItsEndWhenItShowsNone) {
  TempFolder folder;
  folder.Write("short", "records");
  std::string bytes;
  ASSERT_EQ(Read(folder.File("short"), &bytes).status, ReadStatus::Read);
  EXPECT_EQ(bytes, "records");
  FileIdentity identity;
  // Its size shows as 0 though it has text, so a read that trusted the size would return nothing.
  ASSERT_EQ(Read("/proc/self/status", &bytes, &identity).status, ReadStatus::Read);
  EXPECT_EQ(identity.size, 0);
  EXPECT_EQ(bytes.substr(0, 5), "Name:");
  EXPECT_EQ(bytes.size(), 64u) << "as much as the buffer takes";
}

TEST(FileReadTest, TheStreamReadsLinesAndRefusesWhatIsNoFile) {
  TempFolder folder;
  folder.Write("table.csv", "1,2\r\n3,4\r\n");
  ReadError error;
  FILE* stream = uikit::OpenStreamForReading(folder.File("table.csv").c_str(), &error);
  ASSERT_NE(stream, nullptr);
  char line[16];
  ASSERT_NE(std::fgets(line, sizeof line, stream), nullptr);
  EXPECT_STREQ(line, "1,2\r\n");
  ASSERT_NE(std::fgets(line, sizeof line, stream), nullptr);
  // A null from fgets means either the end or an error; the ferror check below tells that it was
  // the end.
  EXPECT_EQ(std::fgets(line, sizeof line, stream), nullptr);
  EXPECT_FALSE(std::ferror(stream));
  std::fclose(stream);

  odd_files::Make(odd_files::Kind::Fifo, folder.File("fifo.csv"));
  odd_files::WithinTimeLimit("opening a FIFO", [&] {
    EXPECT_EQ(uikit::OpenStreamForReading(folder.File("fifo.csv").c_str(), &error), nullptr);
  });
  // Checked before the next call, which reuses the same error.
  EXPECT_EQ(error.status, ReadStatus::Unreadable);
  // A folder is Missing for the stream as well, as it is for ReadFileStart.
  EXPECT_EQ(uikit::OpenStreamForReading(folder.path().c_str(), &error), nullptr);
  EXPECT_EQ(error.status, ReadStatus::Missing);
}

}  // namespace
