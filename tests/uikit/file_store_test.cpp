// Tests of ReplaceFileContents: modes, exact contents, bad paths, what it
// refuses to replace, interrupted calls, file systems without locks, and a
// failure injected at every one of its system calls in turn.
#include "uikit/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "odd_files.h"
#include "unprivileged.h"

namespace uikit {
// Readable ops in assertion messages.
void PrintTo(FileOp op, std::ostream* out) { *out << FileOpName(op); }
}  // namespace uikit

namespace {
// While nonzero, every write() call moves at most this many bytes.
std::size_t g_write_cap = 0;
// While nonzero, every flock() call fails with it, as on a file system
// without locks.
int g_flock_error = 0;
}  // namespace

// Short writes on demand: the executable's write() comes before libc's when
// libuikit.so binds it, so a test can cut each call short as a full disk or a
// signal might, and see that the loop resumes where the last call stopped.
extern "C" ssize_t write(int fd, const void* bytes, std::size_t size) {
  if (g_write_cap > 0 && size > g_write_cap) size = g_write_cap;
  return ::syscall(SYS_write, fd, bytes, size);
}

extern "C" int flock(int fd, int operation) {
  if (g_flock_error != 0) {
    errno = g_flock_error;
    return -1;
  }
  return int(::syscall(SYS_flock, fd, operation));
}

namespace {

using odd_files::Standing;
using odd_files::StandingAt;
using uikit::FileError;
using uikit::FileOp;
using uikit::ReplaceFileContents;
namespace file_faults = uikit::file_faults;

constexpr std::size_t kMiB = 1024 * 1024;

// Bytes that differ from seed to seed and contain NULs, so that a copy that
// stops at a zero byte or mixes two versions shows.
std::string Pattern(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned state = seed * 2654435761u + 1;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i % 7 == 0 ? 0 : state >> 24);
  }
  return bytes;
}

bool Replace(const std::string& path, const std::string& bytes, FileError* error = nullptr) {
  return ReplaceFileContents(path.c_str(), bytes.data(), bytes.size(), error);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

ino_t InodeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

mode_t ReadUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

class FlockFails {
 public:
  explicit FlockFails(int error) { g_flock_error = error; }
  ~FlockFails() { g_flock_error = 0; }
  FlockFails(const FlockFails&) = delete;
  FlockFails& operator=(const FlockFails&) = delete;
};

class WriteCap {
 public:
  explicit WriteCap(std::size_t cap) { g_write_cap = cap; }
  ~WriteCap() { g_write_cap = 0; }
  WriteCap(const WriteCap&) = delete;
  WriteCap& operator=(const WriteCap&) = delete;
};

// Each test gets its own empty folder, so that a leftover temporary file is
// seen as an extra name in it.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/file_store_test.XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr) << std::strerror(errno);
    folder_ = name;
    file_faults::Clear();
  }
  void TearDown() override {
    file_faults::Clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder_;
};

TEST_F(FileStoreTest, NewFileGetsDefaultModeLessUmaskAndUmaskStays) {
  for (const mode_t mask : {000, 022, 027, 077, 0277}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    ScopedUmask scoped(mask);
    const std::string path = Path("new" + std::to_string(mask));
    ASSERT_TRUE(Replace(path, "abc"));
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    EXPECT_EQ(ReadUmask(), mask);
  }
}

TEST_F(FileStoreTest, ExistingFileKeepsItsModeWhateverTheUmask) {
  ScopedUmask scoped(077);
  for (const mode_t mode : {0640, 0604, 0644, 0200, 0755}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string path = Path("old" + std::to_string(mode));
    ASSERT_TRUE(Replace(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(Replace(path, "new contents"));
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadAll(path), "new contents");
  }
}

TEST_F(FileStoreTest, ContentsAreExactlyTheBytesGiven) {
  struct Case {
    std::size_t old_size;  // 0: no old file
    std::size_t new_size;
  };
  const Case cases[] = {
      {0, 0}, {kMiB, 0}, {0, 1}, {100, 1}, {0, 4096}, {10, kMiB + 3}, {kMiB, 10},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("old " + std::to_string(c.old_size) + " new " + std::to_string(c.new_size));
    const std::string path = Path("table" + std::to_string(i++));
    if (c.old_size > 0) {
      ASSERT_TRUE(Replace(path, Pattern(c.old_size, 1)));
    }
    const std::string contents = Pattern(c.new_size, 2);
    ASSERT_TRUE(Replace(path, contents));
    const std::string read = ReadAll(path);
    EXPECT_EQ(read.size(), contents.size());
    EXPECT_TRUE(read == contents);  // not EXPECT_EQ: a MiB diff helps nobody
  }
}

TEST_F(FileStoreTest, ShortWritesAddUpToTheWholeBuffer) {
  for (const std::size_t cap : {1, 7, 4096}) {
    SCOPED_TRACE("write cap " + std::to_string(cap));
    const std::string path = Path("table" + std::to_string(cap));
    const std::string contents = Pattern(3 * 4096 + 5, static_cast<unsigned>(cap));
    file_faults::Clear();
    {
      WriteCap scoped(cap);
      ASSERT_TRUE(Replace(path, contents));
    }
    EXPECT_EQ(file_faults::OperationCount(), 5 + static_cast<int>((contents.size() + cap - 1) / cap));
    EXPECT_TRUE(ReadAll(path) == contents);
  }
}

TEST_F(FileStoreTest, ZeroBytesMakeNoWriteCall) {
  const std::string path = Path("empty");
  ASSERT_TRUE(Replace(path, ""));
  EXPECT_EQ(file_faults::OperationCount(), 5);  // create, sync, close, rename, folder

  FileError error;
  file_faults::FailOperation(2);
  EXPECT_FALSE(Replace(path, "", &error));
  EXPECT_EQ(error.op, FileOp::Sync);
}

TEST_F(FileStoreTest, ClearDisarmsAndRestartsTheCount) {
  file_faults::FailOperation(1, true);
  file_faults::Clear();
  EXPECT_EQ(file_faults::OperationCount(), 0);
  ASSERT_TRUE(Replace(Path("table"), "x"));
  EXPECT_EQ(file_faults::OperationCount(), 6);
  ASSERT_TRUE(Replace(Path("table"), "y"));
  EXPECT_EQ(file_faults::OperationCount(), 12);
}

// The heart of it: fail operation 1, 2, 3, ... of replacing an existing file
// until the replacement gets through, and check what each failure left.
TEST_F(FileStoreTest, FailureAtEveryOperationLeavesOldOrNewFileWhole) {
  struct Case {
    const char* label;
    bool persistent;
    int error;
    std::size_t size;
    std::size_t write_cap;  // 0: writes as the kernel does them
  };
  const Case cases[] = {
      {"once EIO", false, EIO, 4096, 0},
      {"persistent EIO", true, EIO, 4096, 0},
      {"once ENOSPC", false, ENOSPC, kMiB, 0},
      {"persistent ENOSPC", true, ENOSPC, kMiB, 0},
      {"once EDQUOT, empty contents", false, EDQUOT, 0, 0},
      {"once ENOSPC, short writes", false, ENOSPC, 4096 + 123, 1000},
      {"persistent EIO, short writes", true, EIO, 3000, 1000},
  };
  const std::string path = Path("table.dat");
  const std::string old_contents = Pattern(3000, 1);
  const std::vector<std::string> only_the_table = {"table.dat"};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string new_contents = Pattern(c.size, 2);
    WriteCap cap(c.write_cap);

    // A clean run tells how many write calls there are, hence which op is which.
    ASSERT_TRUE(Replace(path, new_contents));
    const int operations = file_faults::OperationCount();
    const int writes = operations - 5;
    if (c.write_cap > 0) {
      ASSERT_EQ(writes, static_cast<int>((c.size + c.write_cap - 1) / c.write_cap));
    } else {
      ASSERT_GE(writes, c.size > 0 ? 1 : 0);
    }
    auto op_at = [writes](int n) {
      if (n == 1) return FileOp::CreateTemp;
      if (n <= 1 + writes) return FileOp::Write;
      const FileOp tail[] = {FileOp::Sync, FileOp::Close, FileOp::Rename, FileOp::SyncFolder};
      return tail[n - 2 - writes];
    };

    bool succeeded = false;
    for (int n = 1; n <= operations + 1 && !succeeded; ++n) {
      SCOPED_TRACE("fault at operation " + std::to_string(n));
      file_faults::Clear();
      ASSERT_TRUE(Replace(path, old_contents));
      ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
      const ino_t old_inode = InodeOf(path);
      const int descriptors = OpenDescriptors();

      file_faults::FailOperation(n, c.persistent, c.error);
      FileError error{FileOp::CreateTemp, -1};
      errno = 0;
      if (Replace(path, new_contents, &error)) {
        succeeded = true;
        EXPECT_EQ(n, operations + 1);
        EXPECT_TRUE(ReadAll(path) == new_contents);
        break;
      }
      const int reported_errno = errno;
      EXPECT_EQ(error.op, op_at(n));
      EXPECT_EQ(error.error, c.error);
      EXPECT_EQ(reported_errno, c.error);
      EXPECT_EQ(file_faults::OperationCount(), n);  // stopped at the failure
      EXPECT_EQ(OpenDescriptors(), descriptors);
      EXPECT_EQ(Names(), only_the_table);
      EXPECT_EQ(ModeOf(path), 0640u);
      if (error.op == FileOp::SyncFolder) {
        EXPECT_TRUE(ReadAll(path) == new_contents);
      } else {
        EXPECT_TRUE(ReadAll(path) == old_contents);
        EXPECT_EQ(InodeOf(path), old_inode);
      }

      // A once fault is spent; a persistent one fails the retry at its start.
      FileError retry;
      const bool retried = Replace(path, new_contents, &retry);
      if (c.persistent) {
        EXPECT_FALSE(retried);
        EXPECT_EQ(retry.op, FileOp::CreateTemp);
        EXPECT_EQ(retry.error, c.error);
      } else {
        EXPECT_TRUE(retried);
        EXPECT_TRUE(ReadAll(path) == new_contents);
      }
      EXPECT_EQ(Names(), only_the_table);
      EXPECT_EQ(OpenDescriptors(), descriptors);
    }
    EXPECT_TRUE(succeeded);
    file_faults::Clear();
  }
}

// An interruption of any counted call, once, is met by calling again; one
// that never ends gives up at the bound, and leaves nothing behind.
TEST_F(FileStoreTest, AnInterruptedCallIsMadeAgainWithinOneBound) {
  const std::string path = Path("table");
  const std::string old_contents = Pattern(5000, 3);
  const std::string next = Pattern(5000, 4);
  ASSERT_TRUE(Replace(path, old_contents));
  const int operations = file_faults::OperationCount();
  const FileOp ops[] = {FileOp::CreateTemp, FileOp::Write,  FileOp::Sync,
                        FileOp::Close,      FileOp::Rename, FileOp::SyncFolder};
  ASSERT_EQ(operations, int(std::size(ops))) << "one write";
  constexpr int kBound = 100;
  for (int n = 1; n <= operations; ++n) {
    SCOPED_TRACE(std::string("EINTR at ") + uikit::FileOpName(ops[n - 1]));
    ASSERT_TRUE(Replace(path, old_contents));
    if (ops[n - 1] == FileOp::Close) continue;  // close is never retried: the descriptor is gone
    file_faults::FailOperation(n, false, EINTR);
    EXPECT_TRUE(Replace(path, next));
    EXPECT_EQ(file_faults::OperationCount(), operations + 1);
    EXPECT_TRUE(ReadAll(path) == next);
    EXPECT_EQ(Names(), std::vector<std::string>{"table"});

    ASSERT_TRUE(Replace(path, old_contents));
    file_faults::FailOperation(n, true, EINTR);
    FileError error;
    const bool replaced = Replace(path, next, &error);
    EXPECT_EQ(file_faults::OperationCount(), n - 1 + kBound) << "the bound, and no more";
    file_faults::Clear();
    EXPECT_FALSE(replaced);
    EXPECT_EQ(error.op, ops[n - 1]);
    EXPECT_EQ(error.error, EINTR);
    EXPECT_TRUE(ReadAll(path) == (ops[n - 1] == FileOp::SyncFolder ? next : old_contents));
    EXPECT_EQ(Names(), std::vector<std::string>{"table"});
  }
}

// A file-size limit makes the kernel write part of the buffer, then refuse the
// rest: the loop must go on after the short write and report the refusal, not
// install a truncated file.
TEST_F(FileStoreTest, ShortWriteThenErrorKeepsOldFile) {
  const std::string path = Path("table");
  const std::string old_contents = Pattern(500, 1);
  ASSERT_TRUE(Replace(path, old_contents));

  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit limited = saved;
  limited.rlim_cur = 1000;
  void (*saved_handler)(int) = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

  file_faults::Clear();
  FileError error;
  const bool replaced = Replace(path, Pattern(4096, 2), &error);
  const int operations = file_faults::OperationCount();

  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, saved_handler);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(error.op, FileOp::Write);
  EXPECT_EQ(error.error, EFBIG);
  EXPECT_EQ(operations, 3);  // create, the short write, the refused one
  EXPECT_TRUE(ReadAll(path) == old_contents);
  EXPECT_EQ(Names(), std::vector<std::string>{"table"});
}

TEST_F(FileStoreTest, MissingFolderFailsAtCreateAndLeavesNothing) {
  ASSERT_TRUE(Replace(Path("file"), "x"));
  for (const char* path : {"missing/table", "file/table"}) {
    SCOPED_TRACE(path);
    FileError error;
    errno = 0;
    EXPECT_FALSE(Replace(Path(path), "x", &error));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(error.op, FileOp::CreateTemp);
    EXPECT_EQ(error.error, uikit::kFolderMissing);
    EXPECT_EQ(Names(), std::vector<std::string>{"file"});
  }
}

TEST_F(FileStoreTest, BadPathsFailCleanly) {
  std::string deep;  // short components, too long in all
  while (deep.size() < PATH_MAX + 100) deep += "d/";
  deep += "table";
  std::string almost;  // fits, but its temporary name would not
  while (almost.size() < PATH_MAX - 4) almost += "e/";
  almost += "t";

  struct Case {
    const char* label;
    const char* path;
    FileOp op;
    int error;
  };
  const std::string long_name = Path(std::string(NAME_MAX + 1, 'n'));
  const std::string folder_itself = Path("");
  const std::string dot_dot = Path("..");
  const Case cases[] = {
      {"null", nullptr, FileOp::CreateTemp, ENOENT},
      {"empty", "", FileOp::CreateTemp, ENOENT},
      {"name over NAME_MAX", long_name.c_str(), FileOp::CreateTemp, ENAMETOOLONG},
      {"path over PATH_MAX", deep.c_str(), FileOp::CreateTemp, ENAMETOOLONG},
      {"temporary name over PATH_MAX", almost.c_str(), FileOp::CreateTemp, ENAMETOOLONG},
      {"trailing slash", folder_itself.c_str(), FileOp::CreateTemp, EISDIR},
      {"dot dot", dot_dot.c_str(), FileOp::CreateTemp, EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FileError error;
    EXPECT_FALSE(ReplaceFileContents(c.path, "x", 1, &error));
    EXPECT_EQ(error.op, c.op);
    EXPECT_EQ(error.error, c.error);
    EXPECT_TRUE(Names().empty());
  }
}

TEST_F(FileStoreTest, NameAtTheLimitIsReplaced) {
  const std::string name(NAME_MAX, 'n');
  ASSERT_TRUE(Replace(Path(name), "first"));
  ASSERT_TRUE(Replace(Path(name), "second"));
  EXPECT_EQ(ReadAll(Path(name)), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A link is followed: the file it points to gets the contents, through a
// temporary file in that file's own folder, and the link stays a link.
TEST_F(FileStoreTest, ALinkIsFollowedAndStays) {
  ASSERT_EQ(::mkdir(Path("real").c_str(), 0755), 0);
  ASSERT_TRUE(Replace(Path("real/table"), "old"));
  ASSERT_EQ(::chmod(Path("real/table").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("real/table", Path("table").c_str()), 0);
  ASSERT_EQ(::symlink(Path("real/table").c_str(), Path("absolute").c_str()), 0);
  ASSERT_EQ(::symlink("table", Path("chained").c_str()), 0);
  for (const char* link : {"table", "absolute", "chained"}) {
    SCOPED_TRACE(link);
    const std::string contents = std::string("through ") + link;
    ASSERT_TRUE(Replace(Path(link), contents));
    struct stat info;
    ASSERT_EQ(::lstat(Path(link).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays";
    EXPECT_EQ(ReadAll(Path("real/table")), contents);
    EXPECT_EQ(ModeOf(Path("real/table")), 0640u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"absolute", "chained", "real", "table"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("real")), {}), 1) << "no temporary left";
  }
  // A link to nothing makes the file it names.
  ASSERT_EQ(::symlink("real/new", Path("dangling").c_str()), 0);
  ASSERT_TRUE(Replace(Path("dangling"), "created"));
  EXPECT_EQ(ReadAll(Path("real/new")), "created");
  // Links in a loop fail before anything is made.
  ASSERT_EQ(::symlink("loop2", Path("loop1").c_str()), 0);
  ASSERT_EQ(::symlink("loop1", Path("loop2").c_str()), 0);
  FileError error;
  EXPECT_FALSE(Replace(Path("loop1"), "x", &error));
  EXPECT_EQ(error.error, ELOOP);
}

// The check before the rename: a replacement given what its caller read
// stops when another program changed the file since, or made one where there
// was none, and leaves that program's file as it is.
TEST_F(FileStoreTest, AFileChangedSinceItWasReadIsNotReplaced) {
  using uikit::FileIdentity;
  const std::string path = Path("table");
  auto ReadIdentity = [&] {
    char buffer[16];
    std::size_t size = 0;
    FileIdentity identity;
    uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size, &identity);
    return identity;
  };
  struct Case {
    const char* label;
    bool exists_at_read;
    std::function<void()> meanwhile;
    bool replaced;
  };
  const std::string others = "another program's";
  const Case cases[] = {
      {"unchanged", true, [] {}, true},
      // Same inode and size: only the modification time tells, which a
      // coarse file-system clock may not move, so it is set here.
      {"rewritten in place, same size", true,
       [&] {
         struct stat info;
         ASSERT_EQ(::stat(path.c_str(), &info), 0);
         std::ofstream(path, std::ios::binary | std::ios::trunc) << "OLD";
         struct timespec times[2] = {info.st_atim, info.st_mtim};
         times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       },
       false},
      // A program that puts the times back (as a copy that keeps them does)
      // cannot put back the change time.
      {"rewritten in place, same size, times set back", true,
       [&] {
         struct stat info;
         ASSERT_EQ(::stat(path.c_str(), &info), 0);
         std::ofstream(path, std::ios::binary | std::ios::trunc) << "OLD";
         struct timespec times[2] = {info.st_atim, info.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       },
       false},
      {"replaced by another save", true, [&] { ASSERT_TRUE(Replace(path, others)); }, false},
      {"appeared", false, [&] { ASSERT_TRUE(Replace(path, others)); }, false},
      {"vanished", true, [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }, true},
      {"still missing", false, [] {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ::unlink(path.c_str());
    if (c.exists_at_read) {
      ASSERT_TRUE(Replace(path, "old"));
    }
    const FileIdentity read = ReadIdentity();
    ASSERT_EQ(read.exists, c.exists_at_read);
    c.meanwhile();
    const std::string before = ReadAll(path);
    FileError error;
    FileIdentity written;
    const bool replaced = ReplaceFileContents(path.c_str(), "mine", 4, &error, &read, &written);
    EXPECT_EQ(replaced, c.replaced);
    if (replaced) {
      EXPECT_EQ(ReadAll(path), "mine");
      EXPECT_EQ(written, ReadIdentity()) << "what the next save compares with";
    } else {
      EXPECT_EQ(error.op, FileOp::Unchanged);
      EXPECT_EQ(error.error, ESTALE);
      EXPECT_EQ(ReadAll(path), before) << "the other program's file stays";
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"table"});
  }
}

// Temporary files of writers that died are removed by the next replacement
// of the same file; a live writer's (locked), other files' and names that only
// look alike stay.
TEST_F(FileStoreTest, TemporariesOfDeadWritersGoAtTheNextSave) {
  const std::vector<std::string> dead = {".table.AbC123", ".table.zzzzzz", ".table.000000"};
  const std::vector<std::string> kept = {".table.AbC12",  ".table.AbC1234", ".table.AbC12-", ".tables.AbC123",
                                         ".other.AbC123", "table.AbC123",   ".table.AbC123.x"};
  for (const auto& name : dead) ASSERT_TRUE(Replace(Path(name), "left by a killed save"));
  for (const auto& name : kept) ASSERT_TRUE(Replace(Path(name), "someone else's"));
  ASSERT_TRUE(Replace(Path(".table.Live00"), "being written"));
  const int live = ::open(Path(".table.Live00").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  // A FIFO of that shape is never opened for long, nor removed.
  ASSERT_EQ(::mkfifo(Path(".table.Fifo00").c_str(), 0644), 0);

  ASSERT_TRUE(Replace(Path("table"), "new"));
  std::vector<std::string> expected = kept;
  expected.push_back(".table.Live00");
  expected.push_back(".table.Fifo00");
  expected.push_back("table");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  ::close(live);
  // Its writer gone, the last one goes too.
  ASSERT_TRUE(Replace(Path("table"), "newer"));
  expected.erase(std::find(expected.begin(), expected.end(), ".table.Live00"));
  EXPECT_EQ(Names(), expected);
}

// A bare name lives in the working folder, which is also the one to sync.
TEST_F(FileStoreTest, RelativeNameWithoutFolder) {
  char saved[PATH_MAX];
  ASSERT_NE(::getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(::chdir(folder_.c_str()), 0);
  FileError error;
  const bool replaced = ReplaceFileContents("table", "abc", 3, &error);
  ASSERT_EQ(::chdir(saved), 0);
  EXPECT_TRUE(replaced) << uikit::FileOpName(error.op) << ": " << std::strerror(error.error);
  EXPECT_EQ(ReadAll(Path("table")), "abc");
  EXPECT_EQ(Names(), std::vector<std::string>{"table"});
}

// ---------------------------------------------------------- what is replaced

// A device, a FIFO, a socket or a folder at the path, or at the end of a link
// there, is left exactly as it was, at once, and the reason said.
TEST_F(FileStoreTest, OnlyARegularFileIsReplaced) {
  for (odd_files::Kind kind : odd_files::AllHere()) {
    for (bool through_link : {false, true}) {
      SCOPED_TRACE(std::string(odd_files::Name(kind)) + (through_link ? " through a link" : ""));
      const std::string odd = Path("odd");
      odd_files::Make(kind, odd);
      if (through_link) {
        ASSERT_EQ(::symlink("odd", Path("table").c_str()), 0);
      }
      const std::string path = through_link ? Path("table") : odd;
      const Standing before = StandingAt(odd);
      const std::vector<std::string> names = Names();
      for (const bool read_first : {false, true}) {
        const uikit::FileIdentity none;  // what a read found there: no regular file
        FileError error;
        bool replaced = true;
        errno = 0;
        odd_files::WithinTimeLimit("the replacement", [&] {
          replaced = ReplaceFileContents(path.c_str(), "x", 1, &error, read_first ? &none : nullptr);
        });
        EXPECT_FALSE(replaced);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(error.op, FileOp::Rename);
        EXPECT_EQ(error.error, uikit::kNotRegularFile);
        EXPECT_TRUE(StandingAt(odd) == before) << "still the same " << odd_files::Name(kind);
        EXPECT_EQ(Names(), names) << "no temporary file left";
      }
      ::unlink(Path("table").c_str());
      odd_files::Remove(odd);
    }
  }
}

// A file without any write permission bit is never replaced, whoever asks
// (root too), and keeps its contents and mode; so is one the caller was given
// as read.
TEST_F(FileStoreTest, AFileWithoutWriteBitsIsNeverReplaced) {
  const std::string path = Path("table");
  for (const mode_t mode : {0444, 0400, 0555, 0000}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ::unlink(path.c_str());
    ASSERT_TRUE(Replace(path, "checked"));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    char buffer[16];
    std::size_t size = 0;
    uikit::FileIdentity read;
    uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size, &read);
    const uikit::FileIdentity* const givens[] = {nullptr, &read};
    for (const uikit::FileIdentity* expected : givens) {
      FileError error;
      EXPECT_FALSE(ReplaceFileContents(path.c_str(), "mine", 4, &error, expected));
      EXPECT_EQ(error.op, FileOp::Rename);
      EXPECT_EQ(error.error, uikit::kReadOnlyFile);
      EXPECT_EQ(ReadAll(path), "checked");
      EXPECT_EQ(ModeOf(path), mode);
      EXPECT_EQ(Names(), std::vector<std::string>{"table"});
    }
  }
}

// What access() says for the user: another user's file that this one may not
// write, and a writable file in a folder that may not be written, are refused
// as read-only and left as they were.
TEST_F(FileStoreTest, WhatTheUserMayNotWriteIsRefusedAsReadOnly) {
  const bool root = ::geteuid() == 0;
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  if (root) {
    ASSERT_TRUE(Replace(Path("theirs"), "root's"));
    ASSERT_EQ(::chmod(Path("theirs").c_str(), 0644), 0);
  }
  ASSERT_EQ(::mkdir(Path("locked").c_str(), 0777), 0);
  ASSERT_TRUE(Replace(Path("locked/table"), "kept"));
  ASSERT_EQ(::chmod(Path("locked/table").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(Path("locked").c_str(), 0555), 0);
  const int result = unprivileged::Run([&] {
    FileError error;
    if (root &&
        (Replace(Path("theirs"), "mine", &error) || error.op != FileOp::Rename || error.error != uikit::kReadOnlyFile))
      return 1;
    if (Replace(Path("locked/table"), "mine", &error) || error.op != FileOp::CreateTemp ||
        error.error != uikit::kReadOnlyFile)
      return 2;
    return 0;
  });
  ::chmod(Path("locked").c_str(), 0755);
  if (result == unprivileged::kCannotDrop) GTEST_SKIP() << "root could not give up its privileges here";
  EXPECT_NE(result, 1) << "another user's file was not refused as read-only";
  EXPECT_NE(result, 2) << "a file in a read-only folder was not refused as read-only";
  EXPECT_EQ(result, 0);
  if (root) {
    EXPECT_EQ(ReadAll(Path("theirs")), "root's");
  }
  EXPECT_EQ(ReadAll(Path("locked/table")), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("locked")), {}), 1) << "no temporary left";
}

// ------------------------------------------------ file systems without locks

// Where flock is not supported the save goes on without the lock, and the
// clean-up takes only temporaries older than a minute for a dead writer's; a
// lock that fails otherwise fails the save and leaves nothing.
TEST_F(FileStoreTest, WithoutLocksTheSaveGoesOnAndOnlyOldTemporariesGo) {
  ASSERT_TRUE(Replace(Path(".table.Old000"), "left long ago"));
  ASSERT_TRUE(Replace(Path(".table.New000"), "perhaps being written"));
  struct timespec old_times[2] = {{0, UTIME_OMIT}, {0, 0}};
  ::clock_gettime(CLOCK_REALTIME, &old_times[1]);
  old_times[1].tv_sec -= 2 * 60;
  ASSERT_EQ(::utimensat(AT_FDCWD, Path(".table.Old000").c_str(), old_times, 0), 0);
  for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
    SCOPED_TRACE(std::strerror(error));
    FlockFails no_locks(error);
    FileError failure;
    EXPECT_TRUE(Replace(Path("table"), "saved", &failure)) << uikit::FileOpName(failure.op);
    EXPECT_EQ(ReadAll(Path("table")), "saved");
    EXPECT_EQ(Names(), (std::vector<std::string>{".table.New000", "table"}));
  }
  {
    FlockFails broken(EIO);
    FileError failure;
    EXPECT_FALSE(Replace(Path("table"), "other", &failure));
    EXPECT_EQ(failure.op, FileOp::CreateTemp);
    EXPECT_EQ(failure.error, EIO);
    EXPECT_EQ(Names(), (std::vector<std::string>{".table.New000", "table"})) << "its temporary went";
  }
  EXPECT_EQ(ReadAll(Path("table")), "saved");
}

// ------------------------------------------------------- rewrites in place

// Another process rewrites the file in place with the same size between the
// read and the replacement, at once: the replacement notices it every time.
// A replacement given what the last one wrote goes through, again and again.
TEST_F(FileStoreTest, ARewriteInPlaceIsNoticedEveryTime) {
  const std::string path = Path("table");
  const std::string others = "THEIRS";
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_TRUE(Replace(path, "theirs"));
    char buffer[16];
    std::size_t size = 0;
    uikit::FileIdentity read;
    ASSERT_EQ(uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size, &read).status, uikit::ReadStatus::Read);
    ASSERT_TRUE(odd_files::RewriteInPlace(path, others));
    FileError error;
    ASSERT_FALSE(ReplaceFileContents(path.c_str(), "mine", 4, &error, &read)) << "the rewrite went unnoticed";
    EXPECT_EQ(error.op, FileOp::Unchanged);
    ASSERT_EQ(ReadAll(path), others);
  }
  uikit::FileIdentity last;
  {
    char buffer[16];
    std::size_t size = 0;
    uikit::ReadFileStart(path.c_str(), buffer, sizeof buffer, &size, &last);
  }
  for (int save = 0; save < 5; ++save) {
    FileError error;
    uikit::FileIdentity written;
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "mine", 4, &error, &last, &written))
        << "save " << save << ": " << uikit::FileOpName(error.op);
    last = written;
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"table"});
}

}  // namespace
