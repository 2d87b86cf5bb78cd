// FIFOs, folders, sockets and devices in a table file's place, and the time
// limit.
#include "odd_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace odd_files {
namespace {

// Puts a FIFO, folder, socket or device node at a path, reports what stands there, rewrites a file
// from a second process and bounds how long a call may take. Make clears the path through Remove
// before it creates anything, and the two share this map from path to listening descriptor. Make
// adds an entry once bind and listen have succeeded; Remove closes and erases it before deleting
// the path. The key is the path string as given, so both need the same spelling.
std::map<std::string, int>& Sockets() {
  static std::map<std::string, int> sockets;
  return sockets;
}

}  // namespace

const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Fifo: return "FIFO";
    case Kind::Folder: return "folder";
    case Kind::Socket: return "socket";
    case Kind::Device: return "device";
  }
  return "?";
}

// The numbers of /dev/null: a device that does no harm if anything opened it.
constexpr unsigned kNullMajor = 1;
constexpr unsigned kNullMinor = 3;

std::vector<Kind> AllHere() {
  // Runs once per process, at the first call, and tries a real mknod in a scratch folder: a user
  // id of 0 alone does not prove the right to make devices, as in a container.
  static const bool devices = [] {
    char folder[] = "/tmp/odd_files.XXXXXX";
    if (::mkdtemp(folder) == nullptr) return false;
    const std::string probe = std::string(folder) + "/device";
    const bool made = ::mknod(probe.c_str(), S_IFCHR | 0666, makedev(kNullMajor, kNullMinor)) == 0;
    ::unlink(probe.c_str());
    ::rmdir(folder);
    return made;
  }();
  std::vector<Kind> kinds = All();
  if (devices) kinds.push_back(Kind::Device);
  return kinds;
}

void Remove(const std::string& path) {
  auto socket = Sockets().find(path);
  if (socket != Sockets().end()) {
    ::close(socket->second);
    Sockets().erase(socket);
  }
  // The error_code overload keeps a path where nothing stands from throwing, which matters because
  // Make calls this first each time.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void Make(Kind kind, const std::string& path) {
  Remove(path);
  switch (kind) {
    case Kind::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path << ": " << std::strerror(errno);
      break;
    case Kind::Folder:
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path << ": " << std::strerror(errno);
      break;
    case Kind::Device:
      ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(kNullMajor, kNullMinor)), 0)
          << path << ": " << std::strerror(errno);
      break;
    case Kind::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Strictly less, because the copy below takes the terminating zero too: with the 108 bytes
      // of Linux, 107 characters is the longest path.
      ASSERT_LT(path.size(), sizeof address.sun_path) << "socket path too long: " << path;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(fd, 0) << std::strerror(errno);
      ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
      ASSERT_EQ(::listen(fd, 1), 0);
      Sockets()[path] = fd;
      break;
    }
  }
}

Standing StandingAt(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  // Masking with S_IFMT drops the permission bits, so a chmod alone leaves two Standings equal.
  return {info.st_mode & S_IFMT, info.st_ino, info.st_rdev};
}

bool RewriteInPlace(const std::string& path, const std::string& bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ::_exit(fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) ? 0 : 1);
  }
  int status = 0;
  // A failed fork gives -1, and waitpid(-1) would wait for any child, so the sign is tested first.
  // The child leaves by _exit, which keeps it from running the test process's exit handlers or
  // flushing its copied buffers.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WithinTimeLimit(const std::string& what, const std::function<void()>& call, std::chrono::milliseconds limit) {
  std::mutex mutex;
  std::condition_variable done_signal;
  bool done = false;
  // The watchdog waits well past the limit: a slow machine fails the
  // expectation below, only a call that truly hangs ends the process.
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers a call that finishes before this thread starts to wait, when the
    // notification would be lost. With the default 2000 ms the process ends after 10000 ms; a call
    // that took 3000 ms only fails the expectation at the end.
    if (!done_signal.wait_for(lock, limit * 5, [&] { return done; })) {
      std::fprintf(stderr, "FATAL: %s did not return within %lld ms\n", what.c_str(),
                   static_cast<long long>((limit * 5).count()));
      std::fflush(stderr);
      std::_Exit(1);
    }
  });
  const auto start = std::chrono::steady_clock::now();
  call();
  const auto took = std::chrono::steady_clock::now() - start;
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  done_signal.notify_one();
  watchdog.join();
  EXPECT_LT(took, limit) << what << " waited";
}

}  // namespace odd_files
