// The file layer's fault seam, its operations' names, and its failures.
#include "file_seam.h"

#include <cerrno>
#include <climits>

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

}  // namespace

namespace internal {

bool FaultInjected() {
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

bool FailReplacement(FileError* out, FileOp op, int error) {
  if (out != nullptr) *out = FileError{op, error};
  switch (error) {
    case kNotRegularFile: errno = EINVAL; break;
    case kReadOnlyFile: errno = EACCES; break;
    case kFolderMissing: errno = ENOENT; break;
    default: errno = error;
  }
  return false;
}

}  // namespace internal

const char* FileOpName(FileOp op) noexcept {
  switch (op) {
    case FileOp::CreateTemp: return "create";
    case FileOp::Write: return "write";
    case FileOp::Sync: return "sync";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::SyncFolder: return "sync folder";
    case FileOp::Unchanged: return "unchanged";
  }
  return "unknown";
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
