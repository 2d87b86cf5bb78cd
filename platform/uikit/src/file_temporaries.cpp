// Temporary files of a replacement: named like mkstemp's, created and locked
// at once, and removed once their writer is gone.
#include "file_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_calls.h"

namespace uikit {
namespace internal {
namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetterCount = sizeof kLetters - 1;

// Names already taken (or left by others) are simply tried again.
constexpr int kAttempts = 100;

bool IsLetter(char c) { return c != '\0' && std::memchr(kLetters, c, kLetterCount) != nullptr; }

// Letters that differ from call to call and from process to process; no
// secret: O_EXCL makes a clash harmless.
unsigned long long NextRandom() {
  static unsigned long long state = 0;
  if (state == 0) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    state = (static_cast<unsigned long long>(now.tv_nsec) << 20) ^ static_cast<unsigned long long>(now.tv_sec) ^
            (static_cast<unsigned long long>(::getpid()) << 40) ^ reinterpret_cast<unsigned long long>(&state);
    if (state == 0) state = 1;
  }
  state ^= state << 13;  // xorshift64
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

int Lock(int fd) {
  return RetryInterrupted([fd] { return ::flock(fd, LOCK_EX | LOCK_NB); });
}

int Stat(int fd, struct stat* info) {
  return RetryInterrupted([&] { return ::fstat(fd, info); });
}

// Seconds since the file was last written: a writer's last act on its
// temporary file that moves a time is its last write.
long long AgeSeconds(const struct stat& info) {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) - static_cast<long long>(info.st_mtim.tv_sec);
}

}  // namespace

std::string TemporaryPrefix(const char* name, std::size_t name_length) {
  // "." + name + "." + letters within NAME_MAX.
  constexpr std::size_t kMaxNameInTemp = NAME_MAX - 2 - kTemporaryLetters;
  std::string prefix = ".";
  prefix.append(name, name_length < kMaxNameInTemp ? name_length : kMaxNameInTemp);
  prefix += '.';
  return prefix;
}

bool IsTemporaryName(const char* entry, const std::string& prefix) {
  if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
  const char* letters = entry + prefix.size();
  for (std::size_t i = 0; i < kTemporaryLetters; ++i)
    if (!IsLetter(letters[i])) return false;
  return letters[kTemporaryLetters] == '\0';
}

bool LockingUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

int CreateLockedTemporary(const std::string& folder_and_prefix, std::string* path, int (*create)(const char*)) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    *path = folder_and_prefix;
    unsigned long long random = NextRandom();
    for (std::size_t i = 0; i < kTemporaryLetters; ++i, random /= kLetterCount)
      *path += kLetters[random % kLetterCount];
    const int fd = create(path->c_str());
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // The new file is this call's from here on: whatever fails removes it.
    auto give_up = [&](int failure) {
      ::unlink(path->c_str());
      ::close(fd);
      errno = failure;
      return -1;
    };
    // Another save's clean-up may take the new file for a dead writer's
    // between the create and the lock: when it holds the lock, or the name
    // is gone (or names another file) after it, the file is on its way out
    // and a new name is tried. An unlocked file is too young for any
    // clean-up.
    const bool locked = Lock(fd) == 0;
    if (!locked && errno == EWOULDBLOCK) {
      give_up(EWOULDBLOCK);
      continue;
    }
    if (!locked && !LockingUnsupported(errno)) return give_up(errno);
    struct stat opened, named;
    if (Stat(fd, &opened) != 0) return give_up(errno);
    if (RetryInterrupted([&] { return ::lstat(path->c_str(), &named); }) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

void RemoveDeadTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = RetryInterrupted([&] { return ::opendir(folder.c_str()); });
  if (dir == nullptr) return;
  const int dir_fd = ::dirfd(dir);
  while (const struct dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    // Never waits and never follows a link: only a regular file of that
    // name is examined.
    const int fd = RetryInterrupted(
        [&] { return ::openat(dir_fd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY); });
    if (fd < 0) continue;
    struct stat info;
    // A writer holds its lock until its temporary is renamed or removed, so
    // a lock taken at once means the writer is gone; where there are no
    // locks, only age tells. The name is removed while the lock is held: a
    // writer that renames it meanwhile takes the name away first, and the
    // removal then finds nothing.
    if (Stat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      const bool dead = Lock(fd) == 0 || (LockingUnsupported(errno) && AgeSeconds(info) > kUnlockedTemporaryAgeSeconds);
      struct stat named;
      if (dead &&
          RetryInterrupted([&] { return ::fstatat(dir_fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW); }) == 0 &&
          named.st_dev == info.st_dev && named.st_ino == info.st_ino)
        ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace internal
}  // namespace uikit
