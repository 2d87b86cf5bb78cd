// The file layer's Win32 side: what a Windows folder can hold in a file's
// place (a folder; NUL, CON and the other device names, which every folder
// has), a target another program holds open, a read-only file, a folder
// whose Japanese name has 0x5C trail bytes, the temporaries of dead and of
// live writers, and a failure at every step of a replacement.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "uikit/file_read.h"
#include "uikit/file_store.h"
#include "win32_files.h"

namespace uikit {
void PrintTo(FileOp op, std::ostream* out) { *out << FileOpName(op); }
}  // namespace uikit

namespace {

using uikit::FileError;
using uikit::FileIdentity;
using uikit::FileOp;
using uikit::ReadError;
using uikit::ReadStatus;
using uikit::ReplaceFileContents;
namespace file_faults = uikit::file_faults;

class FileLayerWin32Test : public testing::Test {
 protected:
  void TearDown() override {
    file_faults::Clear();
    EXPECT_EQ(TemporaryFilesIn(folder.path()), std::vector<std::string>{}) << "no temporary outlives a save";
  }
  std::string Read(const std::string& path) {
    char buffer[256];
    std::size_t size = 0;
    const ReadError read = uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size);
    return read.status == ReadStatus::Read ? std::string(buffer, size) : "<" + std::to_string(read.error) + ">";
  }
  TempFolder folder;
};

TEST_F(FileLayerWin32Test, AFolderOrADeviceNameIsNoTable) {
  std::filesystem::create_directory(folder.File("T0.ktb"));
  std::size_t size = 0;
  char buffer[16];
  ReadError read = uikit::ReadFileStart(folder.File("T0.ktb").c_str(), buffer, sizeof buffer, &size);
  EXPECT_EQ(read.status, ReadStatus::Missing);
  EXPECT_EQ(read.error, EISDIR);
  // NUL and CON name devices in every folder; opening them never waits.
  for (const char* device : {"NUL", "nul", "CON", "NUL.ktb"}) {
    read = uikit::ReadFileStart(folder.File(device).c_str(), buffer, sizeof buffer, &size);
    EXPECT_EQ(read.status, ReadStatus::Unreadable) << device;
    EXPECT_EQ(read.error, uikit::kNotRegularFile) << device;
    EXPECT_EQ(uikit::OpenStreamForReading(folder.File(device).c_str(), &read), nullptr) << device;
    EXPECT_EQ(read.error, uikit::kNotRegularFile) << device;
  }
  FileError error;
  EXPECT_FALSE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3, &error));
  EXPECT_EQ(error.op, FileOp::Rename);
  EXPECT_EQ(error.error, uikit::kNotRegularFile);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("T0.ktb")));
  EXPECT_FALSE(ReplaceFileContents(folder.File("NUL").c_str(), "new", 3, &error));
  EXPECT_EQ(error.error, uikit::kNotRegularFile);
  EXPECT_EQ(Read(folder.File("missing.ktb")), "<" + std::to_string(ENOENT) + ">");
  EXPECT_FALSE(ReplaceFileContents(folder.File("no folder/T0.ktb").c_str(), "new", 3, &error));
  EXPECT_EQ(error.op, FileOp::CreateTemp);
  EXPECT_EQ(error.error, uikit::kFolderMissing);
}

// Windows refuses to move a file over one that another program holds open;
// the save fails and says so, and both files stay as they were.
TEST_F(FileLayerWin32Test, ATargetHeldOpenByAnotherProgramIsAFailedSave) {
  folder.Write("T0.ktb", "old");
  for (bool share_read_write : {false, true}) {
    SCOPED_TRACE(share_read_write ? "shared for reading and writing" : "shared with nobody");
    auto holder = win32_files::HoldOpen(folder.File("T0.ktb"), share_read_write);
    ASSERT_NE(holder, nullptr);
    FileError error;
    EXPECT_FALSE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3, &error));
    EXPECT_EQ(error.op, FileOp::Rename);
    EXPECT_EQ(error.error, EBUSY) << "a file another program uses";
    holder.reset();
    EXPECT_EQ(Read(folder.File("T0.ktb")), "old");
  }
  EXPECT_TRUE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3));
  EXPECT_EQ(Read(folder.File("T0.ktb")), "new");
}

TEST_F(FileLayerWin32Test, AReadOnlyFileIsNeverReplaced) {
  folder.Write("T0.ktb", "old");
  ASSERT_TRUE(win32_files::SetReadOnly(folder.File("T0.ktb"), true));
  EXPECT_EQ(Read(folder.File("T0.ktb")), "old") << "read as any other file";
  FileError error;
  EXPECT_FALSE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3, &error));
  EXPECT_EQ(error.op, FileOp::Rename);
  EXPECT_EQ(error.error, uikit::kReadOnlyFile);
  EXPECT_EQ(Read(folder.File("T0.ktb")), "old");
  EXPECT_TRUE(win32_files::IsReadOnly(folder.File("T0.ktb")));
  ASSERT_TRUE(win32_files::SetReadOnly(folder.File("T0.ktb"), false));
}

// The new file takes the old one's attributes, as a POSIX one its mode bits.
TEST_F(FileLayerWin32Test, TheReplacedFileKeepsItsAttributes) {
  folder.Write("T0.ktb", "old");
  ASSERT_TRUE(win32_files::SetHidden(folder.File("T0.ktb")));
  ASSERT_TRUE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3));
  EXPECT_EQ(Read(folder.File("T0.ktb")), "new");
  EXPECT_TRUE(win32_files::IsHidden(folder.File("T0.ktb")));
  ASSERT_TRUE(ReplaceFileContents(folder.File("T1.ktb").c_str(), "new", 3));
  EXPECT_FALSE(win32_files::IsHidden(folder.File("T1.ktb"))) << "a new file has none";
}

// 表 is 0x95 0x5C and ソ 0x83 0x5C in code page 932: a layer that split the
// path at every byte 0x5C would look for the folder "…\x95" and fail.
TEST_F(FileLayerWin32Test, AFolderWithAJapaneseNameWorksWhateverTheAnsiCodePage) {
  const std::string japanese = folder.path() + "表ソ鋼材\\";
  // The same name in UTF-8, for the C++ library (which would take a narrow
  // name in the ANSI code page).
  const auto japanese_folder =
      std::filesystem::u8path(folder.path() + "\xE8\xA1\xA8\xE3\x82\xBD\xE9\x8B\xBC\xE6\x9D\x90");
  ASSERT_TRUE(std::filesystem::create_directory(japanese_folder));
  const std::string file = japanese + "表.ktb";
  EXPECT_EQ(Read(file), "<" + std::to_string(ENOENT) + ">");
  ASSERT_TRUE(ReplaceFileContents(file.c_str(), "first", 5));
  FileIdentity identity;
  char buffer[16];
  std::size_t size = 0;
  ASSERT_EQ(uikit::ReadFileStart(file.c_str(), buffer, sizeof buffer, &size, &identity).status, ReadStatus::Read);
  EXPECT_EQ(std::string(buffer, size), "first");
  EXPECT_TRUE(ReplaceFileContents(file.c_str(), "second", 6, nullptr, &identity));
  EXPECT_EQ(Read(file), "second");
  std::vector<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(japanese_folder))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::filesystem::path>{std::filesystem::u8path("\xE8\xA1\xA8.ktb")});
}

TEST_F(FileLayerWin32Test, AFileChangedSinceItWasReadIsNotReplaced) {
  folder.Write("T0.ktb", "old");
  FileIdentity identity;
  char buffer[16];
  std::size_t size = 0;
  ASSERT_EQ(uikit::ReadFileStart(folder.File("T0.ktb").c_str(), buffer, sizeof buffer, &size, &identity).status,
            ReadStatus::Read);
  folder.Write("T0.ktb", "another program's");
  FileError error;
  EXPECT_FALSE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "mine", 4, &error, &identity));
  EXPECT_EQ(error.op, FileOp::Unchanged);
  EXPECT_EQ(Read(folder.File("T0.ktb")), "another program's");
  // What a save wrote is what the next save expects: the identity taken
  // after the move (Wine tells the moved file's handle volume serial 0).
  FileIdentity written;
  ASSERT_TRUE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "mine", 4, nullptr, nullptr, &written));
  ASSERT_EQ(uikit::ReadFileStart(folder.File("T0.ktb").c_str(), buffer, sizeof buffer, &size, &identity).status,
            ReadStatus::Read);
  EXPECT_EQ(written, identity);
  EXPECT_TRUE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "mine again", 10, &error, &written));
  // Read as missing, created meanwhile: another program's too.
  const FileIdentity none;
  folder.Write("T1.ktb", "theirs");
  EXPECT_FALSE(ReplaceFileContents(folder.File("T1.ktb").c_str(), "mine", 4, &error, &none));
  EXPECT_EQ(error.op, FileOp::Unchanged);
}

TEST_F(FileLayerWin32Test, OnlyTheTemporariesOfDeadWritersGo) {
  folder.Write("T0.ktb", "old");
  folder.Write(".T0.ktb.dead01", "left by a writer that was killed");
  folder.Write(".T0.ktb.toolong7", "not a temporary's name");
  folder.Write(".T1.ktb.other1", "another file's");
  auto live = win32_files::HoldLocked(folder.File(".T0.ktb.live01"));
  ASSERT_NE(live, nullptr);
  ASSERT_TRUE(ReplaceFileContents(folder.File("T0.ktb").c_str(), "new", 3));
  EXPECT_FALSE(folder.Exists(".T0.ktb.dead01"));
  EXPECT_TRUE(folder.Exists(".T0.ktb.live01"));
  EXPECT_TRUE(folder.Exists(".T0.ktb.toolong7"));
  EXPECT_TRUE(folder.Exists(".T1.ktb.other1"));
  live.reset();
  for (const char* name : {".T0.ktb.live01", ".T0.ktb.toolong7", ".T1.ktb.other1"})
    std::filesystem::remove(folder.File(name));
}

// The seam fails each step in turn: before the move the old file is whole
// and no temporary is left; a failure of the last step (nothing to do on
// Windows: the move was written through) leaves the new file in place.
TEST_F(FileLayerWin32Test, AFailureAtEveryStepLeavesTheOldOrTheNewFileWhole) {
  const std::string file = folder.File("T0.ktb");
  const FileOp steps[] = {FileOp::CreateTemp, FileOp::Write,  FileOp::Sync,
                          FileOp::Close,      FileOp::Rename, FileOp::SyncFolder};
  for (int n = 1; n <= int(std::size(steps)); ++n) {
    SCOPED_TRACE(n);
    folder.Write("T0.ktb", "old");
    file_faults::FailOperation(n, false, ENOSPC);
    FileError error;
    EXPECT_FALSE(ReplaceFileContents(file.c_str(), "new", 3, &error));
    EXPECT_EQ(error.op, steps[n - 1]);
    EXPECT_EQ(error.error, ENOSPC);
    EXPECT_EQ(Read(file), steps[n - 1] == FileOp::SyncFolder ? "new" : "old");
    EXPECT_EQ(TemporaryFilesIn(folder.path()), std::vector<std::string>{});
  }
  file_faults::Clear();
  EXPECT_TRUE(ReplaceFileContents(file.c_str(), "new", 3));
  EXPECT_EQ(file_faults::OperationCount(), int(std::size(steps)));
}

}  // namespace
