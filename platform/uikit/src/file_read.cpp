// Opening and reading outside data: regular files only, never waiting, and
// the identity of what was read.
#include "uikit/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "file_calls.h"
#include "file_identity.h"

namespace uikit {

namespace internal {

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.exists = true;
  identity.device = static_cast<unsigned long long>(info.st_dev);
  identity.inode = static_cast<unsigned long long>(info.st_ino);
  identity.size = static_cast<long long>(info.st_size);
  identity.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  identity.changedNs = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
  return identity;
}

}  // namespace internal

namespace {

bool Before(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Waits of a millisecond for the file-system clock to pass a change: a tick
// is 10 ms at the most (HZ 100); a change time in the future (a clock set
// back, another machine's clock) is not waited for beyond that.
constexpr int kMaxTickWaits = 20;

// The kernel stamps a change with a clock that moves once a tick, so that a
// second change within the same tick may leave every time as it was. Waits
// until the clock has passed the file's change time; *info becomes the file
// as it is then. False (with errno) when fstat fails.
bool WaitPastLastChange(int fd, struct stat* info) {
  for (int waits = 0; waits < kMaxTickWaits; ++waits) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0 || Before(info->st_ctim, now)) return true;
    const struct timespec millisecond = {0, 1000000};
    ::nanosleep(&millisecond, nullptr);  // an interrupted wait just looks again
    if (internal::RetryInterrupted([&] { return ::fstat(fd, info); }) != 0) return false;
  }
  return true;
}

int Fail(ReadError* out, ReadStatus status, int error) {
  if (out != nullptr) *out = ReadError{status, error};
  return -1;
}

// OpenForReading, with the opened file's status in *info. A caller that
// reads the descriptor with read() alone may leave it non-blocking (blocking
// false), which makes no difference to a regular file and saves two calls.
int OpenRegular(const char* path, ReadError* error, FileIdentity* identity, struct stat* info, bool blocking) {
  if (identity != nullptr) *identity = FileIdentity{};
  if (path == nullptr || path[0] == '\0') return Fail(error, ReadStatus::Missing, ENOENT);
  // Non-blocking, so that opening a FIFO with no writer returns at once; a
  // device may still do anything on open, which is why fstat decides only
  // after it: what is not a regular file is never read.
  const int fd = internal::RetryInterrupted([&] { return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
  if (fd < 0) {
    const int failure = errno;
    if (failure == ENOENT || failure == ENOTDIR) return Fail(error, ReadStatus::Missing, failure);
    // A socket (ENXIO) or a device refuses the open itself: say what it is.
    struct stat seen;
    if (internal::RetryInterrupted([&] { return ::stat(path, &seen); }) == 0 && !S_ISREG(seen.st_mode)) {
      if (S_ISDIR(seen.st_mode)) return Fail(error, ReadStatus::Missing, EISDIR);
      return Fail(error, ReadStatus::Unreadable, kNotRegularFile);
    }
    return Fail(error, ReadStatus::Unreadable, failure);
  }
  if (internal::RetryInterrupted([&] { return ::fstat(fd, info); }) != 0 ||
      (S_ISREG(info->st_mode) && !WaitPastLastChange(fd, info))) {
    const int failure = errno;
    ::close(fd);
    return Fail(error, ReadStatus::Unreadable, failure);
  }
  if (!S_ISREG(info->st_mode)) {
    ::close(fd);
    if (S_ISDIR(info->st_mode)) return Fail(error, ReadStatus::Missing, EISDIR);
    return Fail(error, ReadStatus::Unreadable, kNotRegularFile);
  }
  if (blocking) {
    // Back to blocking reads: a regular file never waits anyway, and stdio
    // must not see EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  if (identity != nullptr) *identity = internal::IdentityOf(*info);
  if (error != nullptr) *error = ReadError{};
  return fd;
}

}  // namespace

int OpenForReading(const char* path, ReadError* error, FileIdentity* identity) noexcept {
  struct stat info;
  return OpenRegular(path, error, identity, &info, true);
}

ReadError ReadFileStart(const char* path, void* buffer, std::size_t capacity, std::size_t* size,
                        FileIdentity* identity) noexcept {
  *size = 0;
  ReadError result;
  struct stat info;
  const int fd = OpenRegular(path, &result, identity, &info, false);
  if (fd < 0) return result;
  // A file shorter than the buffer is read to the size it had when opened,
  // without the extra read() that would find its end; a size of 0 says
  // nothing (some file systems show every file so) and is read to its end.
  const std::size_t known = static_cast<std::size_t>(info.st_size);
  const std::size_t wanted = known > 0 && known < capacity ? known : capacity;
  char* next = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < wanted) {
    const ssize_t n = internal::RetryInterrupted([&] { return ::read(fd, next + got, wanted - got); });
    if (n < 0) {
      result = ReadError{ReadStatus::Unreadable, errno};
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // What a read-only descriptor's close reports says nothing about the bytes
  // already read.
  ::close(fd);
  if (result.status != ReadStatus::Read) {
    if (identity != nullptr) *identity = FileIdentity{};
    return result;
  }
  *size = got;
  return result;
}

namespace {

// The stream's functions over the descriptor, one read() per refill: unlike
// fdopen's, its reads are calls of this library, seen (and failed) by the
// same tools as the rest of the file layer.
ssize_t StreamRead(void* cookie, char* buffer, std::size_t size) {
  const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(cookie));
  return internal::RetryInterrupted([&] { return ::read(fd, buffer, size); });
}

int StreamClose(void* cookie) {
  ::close(static_cast<int>(reinterpret_cast<std::intptr_t>(cookie)));
  return 0;  // see ReadFileStart: nothing to report for a reader
}

}  // namespace

std::FILE* OpenStreamForReading(const char* path, ReadError* error, FileIdentity* identity) noexcept {
  const int fd = OpenForReading(path, error, identity);
  if (fd < 0) return nullptr;
  cookie_io_functions_t functions{};
  functions.read = StreamRead;
  functions.close = StreamClose;
  std::FILE* stream = ::fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)), "r", functions);
  if (stream == nullptr) {
    const int failure = errno;
    ::close(fd);
    Fail(error, ReadStatus::Unreadable, failure);
    if (identity != nullptr) *identity = FileIdentity{};
  }
  return stream;
}

}  // namespace uikit
