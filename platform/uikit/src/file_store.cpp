// Atomic replacement of a file's contents, and the fault seam wrapped around
// each system call it makes.
#include "uikit/file_store.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace uikit {
namespace {

// A handful of plain integers, no locking: all file operations run on the
// host's thread, and the seam must cost nothing when unarmed.
struct FaultState {
  int count = 0;  // counted operations since the last Clear/FailOperation
  int armed = 0;  // 1-based operation to fail, 0 for none
  int error = EIO;
  bool persistent = false;
};
FaultState g_faults;

// Counts one operation; true (with errno set) when the seam fails it.
bool Injected() {
  if (g_faults.count < INT_MAX) ++g_faults.count;
  if (g_faults.armed == 0) return false;
  if (g_faults.count == g_faults.armed) {
    if (!g_faults.persistent) g_faults.armed = 0;  // once only, even if the counter saturates
  } else if (!(g_faults.persistent && g_faults.count > g_faults.armed)) {
    return false;
  }
  errno = g_faults.error;
  return true;
}

int CreateTemp(char* name_template) {
  if (Injected()) return -1;
  // Close-on-exec so that a child the host starts never holds the file open.
  return ::mkostemp(name_template, O_CLOEXEC);
}

ssize_t Write(int fd, const char* bytes, std::size_t size) {
  if (Injected()) return -1;
  return ::write(fd, bytes, size);
}

int Sync(int fd) {
  if (Injected()) return -1;
  return ::fsync(fd);
}

int Close(int fd) {
  if (Injected()) {
    const int error = errno;
    ::close(fd);  // a failed close must not leak the descriptor either
    errno = error;
    return -1;
  }
  // Linux frees the descriptor even when close fails: never retried.
  return ::close(fd);
}

int Rename(const char* from, const char* to) {
  if (Injected()) return -1;
  return ::rename(from, to);
}

// Makes the rename durable. Counted as one operation, the folder's fsync;
// failing to open the folder is reported the same way.
int SyncFolder(const char* folder) {
  if (Injected()) return -1;
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

// The umask without changing it: /proc has it since Linux 4.7; otherwise set
// and restore it at once, which only a file created by another thread in
// between could notice.
mode_t CurrentUmask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    bool found = false;
    unsigned long mask = 0;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      if (std::strncmp(line, "Umask:", 6) == 0) {
        char* end = nullptr;
        mask = std::strtoul(line + 6, &end, 8);
        found = end != line + 6;
      }
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask & 0777);
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool Fail(FileError* out, FileOp op, int error) {
  if (out != nullptr) *out = FileError{op, error};
  errno = error;
  return false;
}

// Consecutive interrupted writes before giving up; only a fault that keeps
// returning EINTR (the seam's persistent one) ever gets there.
constexpr int kMaxInterruptions = 100;

// One write() moves at most this much on Linux; asking for less keeps the
// count within ssize_t.
constexpr std::size_t kMaxWrite = 0x7ffff000;

// Temporary name: ".<name>.XXXXXX" beside the file, so listings and globs of
// the folder skip it. The copy of the name is cut so that the temporary name
// stays within NAME_MAX even when the file's own name is at the limit.
constexpr std::size_t kTempSuffix = 7;  // ".XXXXXX"
constexpr std::size_t kMaxNameInTemp = NAME_MAX - 1 - kTempSuffix;

}  // namespace

const char* FileOpName(FileOp op) noexcept {
  switch (op) {
    case FileOp::CreateTemp: return "create";
    case FileOp::Write: return "write";
    case FileOp::Sync: return "sync";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::SyncFolder: return "sync folder";
  }
  return "unknown";
}

bool ReplaceFileContents(const char* path, const void* data, std::size_t size,
                         FileError* error) noexcept {
  if (path == nullptr || path[0] == '\0') return Fail(error, FileOp::CreateTemp, ENOENT);
  if (data == nullptr && size > 0) return Fail(error, FileOp::Write, EFAULT);
  const std::size_t length = ::strnlen(path, PATH_MAX);
  if (length >= PATH_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);

  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  const std::size_t name_length = length - static_cast<std::size_t>(name - path);
  if (name_length == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    return Fail(error, FileOp::CreateTemp, EISDIR);
  }
  if (name_length > NAME_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);

  std::string folder;
  std::string temp;
  try {
    if (slash == nullptr) {
      folder = ".";
    } else if (slash == path) {
      folder = "/";
    } else {
      folder.assign(path, static_cast<std::size_t>(slash - path));
    }
    temp.assign(path, static_cast<std::size_t>(name - path));
    temp += '.';
    temp.append(name, name_length < kMaxNameInTemp ? name_length : kMaxNameInTemp);
    temp += ".XXXXXX";
  } catch (...) {
    return Fail(error, FileOp::CreateTemp, ENOMEM);
  }
  if (temp.size() >= PATH_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);

  // Decided before the temporary file exists, so that the old file's bits are
  // the ones read, never the temporary file's 0600.
  struct stat old_file;
  const mode_t mode = ::stat(path, &old_file) == 0 ? (old_file.st_mode & 07777)
                                                    : (0666 & ~CurrentUmask());

  const int fd = CreateTemp(&temp[0]);
  if (fd < 0) return Fail(error, FileOp::CreateTemp, errno);

  // Before the rename, every failure ends here: the temporary file goes, the
  // old file was never touched.
  auto abandon = [&](FileOp op, int failure) {
    ::unlink(temp.c_str());
    return Fail(error, op, failure);
  };
  auto abandon_open = [&](FileOp op, int failure) {
    ::close(fd);
    return abandon(op, failure);
  };

  if (::fchmod(fd, mode) != 0) return abandon_open(FileOp::CreateTemp, errno);

  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  int interruptions = 0;
  while (left > 0) {
    const ssize_t written = Write(fd, next, left < kMaxWrite ? left : kMaxWrite);
    if (written < 0) {
      if (errno == EINTR && ++interruptions < kMaxInterruptions) continue;
      return abandon_open(FileOp::Write, errno);
    }
    // A regular file that takes nothing yet reports no error would loop
    // forever; treat it as the device failing.
    if (written == 0) return abandon_open(FileOp::Write, EIO);
    interruptions = 0;
    next += written;
    left -= static_cast<std::size_t>(written);
  }

  if (Sync(fd) != 0) return abandon_open(FileOp::Sync, errno);
  if (Close(fd) != 0) return abandon(FileOp::Close, errno);
  if (Rename(temp.c_str(), path) != 0) return abandon(FileOp::Rename, errno);

  // The new contents are in place from here on; only their durability is in
  // question.
  if (SyncFolder(folder.c_str()) != 0) return Fail(error, FileOp::SyncFolder, errno);
  return true;
}

namespace file_faults {

void FailOperation(int n, bool persistent, int error) noexcept {
  g_faults.count = 0;
  g_faults.armed = n > 0 ? n : 0;
  g_faults.persistent = persistent;
  g_faults.error = error != 0 ? error : EIO;
}

void Clear() noexcept { g_faults = FaultState{}; }

int OperationCount() noexcept { return g_faults.count; }

}  // namespace file_faults
}  // namespace uikit
