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

#include "file_calls.h"
#include "file_identity.h"
#include "file_seam.h"
#include "file_temporaries.h"

namespace uikit {
namespace {

using internal::RetryInterrupted;

// Counts one operation; true (with errno set) when the seam fails it.
bool Injected() { return internal::FaultInjected(); }

// The counted calls are retried after EINTR with the seam inside the retry,
// so that the seam's EINTR is met as a signal's would be.

// Opens a new temporary file: O_EXCL, so never someone else's; close-on-exec,
// so that a child the host starts never holds it open.
int CreateTemp(const char* name) {
  return RetryInterrupted([name] {
    if (Injected()) return -1;
    return ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  });
}

ssize_t Write(int fd, const char* bytes, std::size_t size) {
  return RetryInterrupted([&]() -> ssize_t {
    if (Injected()) return -1;
    return ::write(fd, bytes, size);
  });
}

int Sync(int fd) {
  return RetryInterrupted([fd] {
    if (Injected()) return -1;
    return ::fsync(fd);
  });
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
  return RetryInterrupted([&] {
    if (Injected()) return -1;
    return ::rename(from, to);
  });
}

// Makes the rename durable. Counted as one operation, the folder's fsync;
// failing to open the folder is reported the same way.
int SyncFolder(const char* folder) {
  if (RetryInterrupted([] { return Injected() ? -1 : 0; }) != 0) return -1;
  const int fd = RetryInterrupted([folder] { return ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return -1;
  const int result = RetryInterrupted([fd] { return ::fsync(fd); });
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

bool Fail(FileError* out, FileOp op, int error) { return internal::FailReplacement(out, op, error); }

// One write() moves at most this much on Linux; asking for less keeps the
// count within ssize_t.
constexpr std::size_t kMaxWrite = 0x7ffff000;

// Links followed before giving up, as the kernel does (ELOOP).
constexpr int kMaxLinks = 40;

// The file a path names once every symbolic link at its end is followed: the
// path itself when it is no link (or cannot be examined: the replacement's
// own calls then report why). A dangling link gives the file it would name.
bool FollowLinks(const char* path, std::string* target, int* error) {
  *target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info;
    if (RetryInterrupted([&] { return ::lstat(target->c_str(), &info); }) != 0 || !S_ISLNK(info.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t length = RetryInterrupted([&] { return ::readlink(target->c_str(), link, sizeof link); });
    if (length < 0) return true;
    if (std::size_t(length) >= sizeof link) {
      *error = ENAMETOOLONG;
      return false;
    }
    if (link[0] == '/') {
      target->assign(link, std::size_t(length));
    } else {
      const std::size_t slash = target->rfind('/');
      target->erase(slash == std::string::npos ? 0 : slash + 1);
      target->append(link, std::size_t(length));
    }
    if (target->size() >= PATH_MAX) {
      *error = ENAMETOOLONG;
      return false;
    }
  }
  *error = ELOOP;
  return false;
}

// True when the user may not write the file: access says so, or it has no
// write permission bit at all, which holds root too. Plain access, not
// faccessat with AT_EACCESS: that needs the newer faccessat2 call, which
// some container sandboxes refuse with EPERM, and every file would look
// read-only there.
bool ReadOnly(const std::string& path, const struct stat& info) {
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  if (RetryInterrupted([&] { return ::access(path.c_str(), W_OK); }) == 0) return false;
  return errno == EACCES || errno == EPERM;
}

// The check just before the rename, of the name it replaces (a link there is
// not followed: the rename would replace the link). Fills *op and *failure
// and returns false when the rename must not happen.
bool MayReplace(const std::string& target, const FileIdentity* expected, FileOp* op, int* failure) {
  struct stat info;
  if (RetryInterrupted([&] { return ::lstat(target.c_str(), &info); }) != 0) {
    // Nothing there: made anew, whether or not the caller had read a file.
    if (errno == ENOENT || errno == ENOTDIR) return true;
    *op = FileOp::Rename;
    *failure = errno;
    return false;
  }
  *op = FileOp::Rename;
  if (!S_ISREG(info.st_mode)) {
    *failure = kNotRegularFile;
    return false;
  }
  if (ReadOnly(target, info)) {
    *failure = kReadOnlyFile;
    return false;
  }
  if (expected != nullptr && !(expected->exists && internal::IdentityOf(info) == *expected)) {
    *op = FileOp::Unchanged;
    *failure = ESTALE;
    return false;
  }
  return true;
}

// Why the temporary file could not be created, in the layer's words where
// they say more than the errno value.
int CreateFailure(const std::string& folder, int error) {
  if (error == ENOENT || error == ENOTDIR) return kFolderMissing;
  if (error == EACCES &&
      RetryInterrupted([&] { return ::access(folder.c_str(), W_OK); }) != 0 && errno == EACCES)
    return kReadOnlyFile;
  return error;
}

}  // namespace

bool ReplaceFileContents(const char* path, const void* data, std::size_t size, FileError* error,
                         const FileIdentity* expected, FileIdentity* written) noexcept {
  if (path == nullptr || path[0] == '\0') return Fail(error, FileOp::CreateTemp, ENOENT);
  if (data == nullptr && size > 0) return Fail(error, FileOp::Write, EFAULT);
  if (::strnlen(path, PATH_MAX) >= PATH_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);

  std::string target;
  std::string folder;
  std::string temp;
  std::string prefix;
  try {
    int link_error = 0;
    if (!FollowLinks(path, &target, &link_error)) return Fail(error, FileOp::CreateTemp, link_error);
    const std::size_t slash = target.rfind('/');
    const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    const char* name = target.c_str() + name_at;
    const std::size_t name_length = target.size() - name_at;
    if (name_length == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
      return Fail(error, FileOp::CreateTemp, EISDIR);
    }
    if (name_length > NAME_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);
    if (slash == std::string::npos) {
      folder = ".";
    } else if (slash == 0) {
      folder = "/";
    } else {
      folder.assign(target, 0, slash);
    }
    prefix = internal::TemporaryPrefix(name, name_length);
    temp.assign(target, 0, name_at);
    temp += prefix;
  } catch (...) {
    return Fail(error, FileOp::CreateTemp, ENOMEM);
  }
  if (temp.size() + internal::kTemporaryLetters >= PATH_MAX) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);

  // What a writer killed earlier left of this file goes first; a live
  // writer's file is locked and stays.
  internal::RemoveDeadTemporaries(folder, prefix);

  // Decided before the temporary file exists, so that the old file's bits are
  // the ones read, never the temporary file's 0600.
  struct stat old_file;
  const mode_t mode = RetryInterrupted([&] { return ::stat(target.c_str(), &old_file); }) == 0
                          ? (old_file.st_mode & 07777)
                          : (0666 & ~CurrentUmask());

  std::string temp_path;
  const int fd = internal::CreateLockedTemporary(temp, &temp_path, CreateTemp);
  if (fd < 0) return Fail(error, FileOp::CreateTemp, CreateFailure(folder, errno));
  // A second descriptor of the open file, kept past the close that is
  // checked before the rename: it holds the lock (which lives as long as any
  // descriptor) until the temporary file is renamed or removed, and gives
  // the new file's identity after the rename.
  const int held = RetryInterrupted([fd] { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); });
  if (held < 0) {
    const int failure = errno;
    ::unlink(temp_path.c_str());
    ::close(fd);
    return Fail(error, FileOp::CreateTemp, failure);
  }
  auto release = [held] {
    const int saved = errno;
    ::close(held);
    errno = saved;
  };

  // Before the rename, every failure ends here: the temporary file goes, the
  // old file was never touched.
  auto abandon = [&](FileOp op, int failure) {
    ::unlink(temp_path.c_str());
    release();
    return Fail(error, op, failure);
  };
  auto abandon_open = [&](FileOp op, int failure) {
    ::close(fd);
    return abandon(op, failure);
  };

  if (RetryInterrupted([&] { return ::fchmod(fd, mode); }) != 0) return abandon_open(FileOp::CreateTemp, errno);

  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    const ssize_t count = Write(fd, next, left < kMaxWrite ? left : kMaxWrite);
    if (count < 0) return abandon_open(FileOp::Write, errno);
    // A regular file that takes nothing yet reports no error would loop
    // forever; treat it as the device failing.
    if (count == 0) return abandon_open(FileOp::Write, EIO);
    next += count;
    left -= static_cast<std::size_t>(count);
  }

  if (Sync(fd) != 0) return abandon_open(FileOp::Sync, errno);
  if (Close(fd) != 0) return abandon(FileOp::Close, errno);
  // As late as it can be: only another program's change (or a FIFO, a
  // device, a read-only file put there) in the moment before the rename
  // goes unseen.
  FileOp refused = FileOp::Rename;
  int reason = 0;
  if (!MayReplace(target, expected, &refused, &reason)) return abandon(refused, reason);
  if (Rename(temp_path.c_str(), target.c_str()) != 0) return abandon(FileOp::Rename, errno);
  // The rename moved the change time: the identity is the file's after it.
  // Unknown, it matches nothing, and the next save asks rather than guesses.
  struct stat new_file;
  const bool known = RetryInterrupted([&] { return ::fstat(held, &new_file); }) == 0;
  release();
  if (written != nullptr) *written = known ? internal::IdentityOf(new_file) : FileIdentity{};

  // The new contents are in place from here on; only their durability is in
  // question.
  if (SyncFolder(folder.c_str()) != 0) return Fail(error, FileOp::SyncFolder, errno);
  return true;
}

}  // namespace uikit
