#pragma once
// Reading outside data: only regular files, opened so that nothing a folder
// can hold (a FIFO, a device, a socket) ever makes the call wait; a file that
// is missing told apart from one that exists but cannot be read; and what was
// read remembered, so that a later replacement can tell whether another
// program changed the file meanwhile.
#include <cstddef>
#include <cstdio>

#include "uikit/api.h"

namespace uikit {

// The file a read saw (or that it saw none), compared before the file is
// replaced. The change time is the one no program can set back: a rewrite in
// place that keeps the size and restores the modification time still moves
// it.
struct FileIdentity {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNs = 0;  // modification time, nanoseconds since the epoch
  long long changedNs = 0;   // change time (st_ctim), nanoseconds since the epoch
};
UIKIT_API bool operator==(const FileIdentity& a, const FileIdentity& b) noexcept;
inline bool operator!=(const FileIdentity& a, const FileIdentity& b) noexcept { return !(a == b); }

enum class ReadStatus {
  Read,        // opened (and read, where the call reads)
  Missing,     // nothing of that name, or a folder: a table file is never one
  Unreadable,  // it is there, but cannot be read; the error says why
};

// The error of a read that found a FIFO, a device or a socket.
constexpr int kNotRegularFile = -1;

struct ReadError {
  ReadStatus status = ReadStatus::Read;
  // errno value, or kNotRegularFile; 0 on Read; Missing: ENOENT or ENOTDIR,
  // EISDIR for a folder.
  int error = 0;
};

// Opens path for reading without waiting: a non-blocking open, then fstat;
// only a regular file stays open (in blocking mode again). Returns the
// descriptor (close-on-exec) or -1. *identity (if given) is the file opened,
// or "none" when Missing. A file changed within the current tick of the
// file-system clock is opened once that tick is over (a few milliseconds at
// most), so that any change after the open moves its change time.
//
// Every call is retried after EINTR, within one bound: a call that keeps
// being interrupted fails with EINTR (Unreadable), it never loops.
UIKIT_API int OpenForReading(const char* path, ReadError* error, FileIdentity* identity = nullptr) noexcept;

// Reads the first `capacity` bytes of the file at path (fewer only at its
// end, which is its size when it was opened) into buffer; *size is the
// count. A read error before that makes the file Unreadable, and *size 0.
UIKIT_API ReadError ReadFileStart(const char* path, void* buffer, std::size_t capacity, std::size_t* size,
                                  FileIdentity* identity = nullptr) noexcept;

// OpenForReading as a stdio stream whose every read is one read() of the
// descriptor; null unless Read. Close it with fclose.
UIKIT_API std::FILE* OpenStreamForReading(const char* path, ReadError* error,
                                          FileIdentity* identity = nullptr) noexcept;

}  // namespace uikit
