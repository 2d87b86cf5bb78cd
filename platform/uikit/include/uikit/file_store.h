#pragma once
// ReplaceFileContents: the one way the libraries rewrite a file, atomically
// (temporary file, sync, rename, folder sync), and file_faults, the seam that
// lets tests fail any one of its system calls.
#include <cerrno>
#include <cstddef>

#include "uikit/api.h"
#include "uikit/file_read.h"

#if defined(_WIN32) && !defined(ESTALE)
#define ESTALE 116  // Windows' C library has no such error: Linux's number for "the file changed"
#endif

namespace uikit {

// The system calls a replacement makes, in this order; the seam counts them.
// Write occurs once per write() call, and not at all for zero bytes.
// Unchanged is no system call and never counted: the check, just before the
// rename, that the file is still the one the caller read.
enum class FileOp { CreateTemp, Write, Sync, Close, Rename, SyncFolder, Unchanged };

// "create", "write", "sync", "close", "rename", "sync folder", "unchanged".
UIKIT_API const char* FileOpName(FileOp op) noexcept;

// The layer's own reasons for a failed replacement, beside errno values
// (and kNotRegularFile of file_read.h: something other than a regular file
// stands at the path).
constexpr int kReadOnlyFile = -2;   // the file (or its folder) may not be written
constexpr int kFolderMissing = -3;  // the folder the file would be in is not there

struct FileError {
  FileOp op = FileOp::CreateTemp;
  int error = 0;  // errno value, kNotRegularFile, kReadOnlyFile or kFolderMissing
};

// Replaces (or creates) the file at `path` with exactly `size` bytes of `data`.
// The new file takes the old one's permission bits, or 0666 less the umask.
// False before the rename: the old file is untouched and no temporary file is
// left. False with op SyncFolder: the new contents are in place but the rename
// may not survive a crash, which the caller should report. On false, *error
// (if given) holds the failure and errno the nearest errno value (EINVAL,
// EACCES, ENOENT for the layer's own reasons); on true *error is left as it
// was.
//
// A symbolic link at `path` is followed: the file it points to is replaced,
// through a temporary file in that file's folder, and the link stays. (On
// Windows links are not followed: the move replaces the link itself.)
//
// Only a regular file the user may write is replaced. Just before the rename
// (the same moment as the check against `expected`) the name the rename
// would replace is looked at, without following a link: anything but a
// regular file or nothing (a device, a FIFO, a socket, a folder, a link
// made meanwhile) fails with op Rename and kNotRegularFile; a file that the
// user may not write (access W_OK), or that has no write permission bit at
// all (which holds root too), fails with op Rename and kReadOnlyFile. Both
// leave what is there exactly as it was. A temporary file that cannot be
// created for want of permission in a folder that may not be written fails
// with op CreateTemp and kReadOnlyFile; in a folder that is not there (ENOENT,
// ENOTDIR) with kFolderMissing.
//
// expected (if given) is what the caller read of the file: when the file on
// disk is another one now (changed, or created where there was none), the
// replacement stops before the rename with op Unchanged and ESTALE. A file
// that was there and is gone now is simply created again: nobody's data is
// lost by that. *written (if given) becomes the new file's identity, taken
// after the rename (which moves the change time) from the still open
// descriptor, also when only the folder sync failed: a later replacement
// given it as expected goes through unless someone changed the file since.
//
// The temporary file is ".<name>.XXXXXX" beside the file, locked (flock) by
// its writer until it is renamed or removed; a replacement first removes the
// temporary files of the same file that nobody holds locked, left by a
// writer that was killed. On a file system without flock (ENOLCK,
// EOPNOTSUPP, ENOSYS) the temporary file stays unlocked (O_EXCL still makes
// it this writer's alone), and only such files older than a minute are
// taken for a dead writer's. One replacement makes one temporary file at a
// time, and removes it on every failure before the rename.
//
// Every system call that can return EINTR is retried, with one bound for all
// (then it fails with EINTR); close is never retried.
UIKIT_API bool ReplaceFileContents(const char* path, const void* data, std::size_t size,
                                   FileError* error = nullptr, const FileIdentity* expected = nullptr,
                                   FileIdentity* written = nullptr) noexcept;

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
