#pragma once
// What a hostile folder can hold in place of a table file (a FIFO, a folder,
// a socket), and a time limit for calls that must never wait on one.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace odd_files {

enum class Kind { Fifo, Folder, Socket };
const char* Name(Kind kind);
inline const std::vector<Kind>& All() {
#if defined(_WIN32)
  static const std::vector<Kind> kinds = {Kind::Folder};
#else
  static const std::vector<Kind> kinds = {Kind::Fifo, Kind::Folder, Kind::Socket};
#endif
  return kinds;
}

// Replaces whatever is at path with one of those (the socket is bound, and
// stays so until Remove or the end of the process).
void Make(Kind kind, const std::string& path);
void Remove(const std::string& path);

// Runs call and fails the test when it takes longer than limit. A call that
// never returns would hang the test: past the limit a watchdog ends the
// process with a message instead.
void WithinTimeLimit(const std::string& what, const std::function<void()>& call,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

}  // namespace odd_files
