#pragma once
// What a hostile folder can hold in place of a table file (a FIFO, a folder,
// a socket, a device node), and a time limit for calls that must never wait
// on one.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace odd_files {

// Device: a character device with the numbers of /dev/null, which only root
// may make.
enum class Kind { Fifo, Folder, Socket, Device };
const char* Name(Kind kind);
// Those anyone can make.
inline const std::vector<Kind>& All() {
  static const std::vector<Kind> kinds = {Kind::Fifo, Kind::Folder, Kind::Socket};
  return kinds;
}
// All, and a device where this process may make one (root with mknod).
std::vector<Kind> AllHere();

// Replaces whatever is at path with one of those (the socket is bound, and
// stays so until Remove or the end of the process).
void Make(Kind kind, const std::string& path);
void Remove(const std::string& path);

// What stands at a path (not following a link): its kind, inode and device
// numbers; all zero when nothing does. Equal only when nothing replaced it.
struct Standing {
  mode_t type = 0;
  ino_t inode = 0;
  dev_t rdev = 0;
  bool operator==(const Standing& o) const { return type == o.type && inode == o.inode && rdev == o.rdev; }
};
Standing StandingAt(const std::string& path);

// Another process writes bytes over the start of the file at path, in place
// (same inode, no truncation), as a program that edits a file where it
// stands does. True when it did.
bool RewriteInPlace(const std::string& path, const std::string& bytes);

// Runs call and fails the test when it takes longer than limit. A call that
// never returns would hang the test: past the limit a watchdog ends the
// process with a message instead.
void WithinTimeLimit(const std::string& what, const std::function<void()>& call,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

}  // namespace odd_files
