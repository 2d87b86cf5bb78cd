#pragma once
// ReplaceFileContents: the one way the libraries rewrite a file, atomically
// (temporary file, sync, rename, folder sync), and file_faults, the seam that
// lets tests fail any one of its system calls.
#include <cerrno>
#include <cstddef>

#include "uikit/api.h"

namespace uikit {

// The system calls a replacement makes, in this order; the seam counts them.
// Write occurs once per write() call, and not at all for zero bytes.
enum class FileOp { CreateTemp, Write, Sync, Close, Rename, SyncFolder };

// "create", "write", "sync", "close", "rename", "sync folder".
UIKIT_API const char* FileOpName(FileOp op) noexcept;

struct FileError {
  FileOp op = FileOp::CreateTemp;
  int error = 0;  // errno value
};

// Replaces (or creates) the file at `path` with exactly `size` bytes of `data`.
// The new file takes the old one's permission bits, or 0666 less the umask.
// False before the rename: the old file is untouched and no temporary file is
// left. False with op SyncFolder: the new contents are in place but the rename
// may not survive a crash, which the caller should report. On false, *error
// (if given) and errno hold the failure; on true *error is left as it was.
// A symbolic link at `path` is replaced by the file, not followed.
UIKIT_API bool ReplaceFileContents(const char* path, const void* data, std::size_t size,
                                   FileError* error = nullptr) noexcept;

// Test seam: fails the Nth counted operation from now, the way SQLite's test
// VFS fails its Nth call. The failing call is not made (a Close still frees
// the descriptor) and reports `error`. Not thread-safe by design: every file
// operation runs on the host's thread, and libuikit.so holds the one seam of
// the process for all libraries.
namespace file_faults {
// n is 1-based; persistent: the nth and every later operation fail until
// Clear. Resets the counter; n <= 0 arms nothing, error 0 becomes EIO.
UIKIT_API void FailOperation(int n, bool persistent = false, int error = EIO) noexcept;
// No faults, counter to 0 (the state at load).
UIKIT_API void Clear() noexcept;
// Counted operations since the last Clear or FailOperation.
UIKIT_API int OperationCount() noexcept;
}  // namespace file_faults

}  // namespace uikit
