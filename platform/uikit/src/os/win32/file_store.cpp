// Atomic replacement of a file's contents on Windows, and the fault seam
// wrapped around each call it makes: a new temporary file beside the target
// (CREATE_NEW, locked), written, flushed, and moved over the target with
// write-through, so that after any failure the old file or the new one is
// whole and no temporary is left.
#include "uikit/file_store.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>

#include "file_seam.h"
#include "os/file_system.h"
#include "os/win32/file_identity.h"
#include "os/win32/wide.h"
#include "uikit/cp932.h"

namespace uikit {
namespace {

// Counts one operation; true (with errno set) when the seam fails it.
bool Injected() { return internal::FaultInjected(); }

bool Fail(FileError* out, FileOp op, int error) { return internal::FailReplacement(out, op, error); }

// The temporary's name: "." + the target's name (cut, never inside a
// double-byte character, so that the whole stays within a name's 255
// characters) + "." + random letters.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetterCount = sizeof kLetters - 1;
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::size_t kMaxName = 255;
constexpr int kAttempts = 100;

std::string TemporaryPrefix(const std::string& name) {
  const std::size_t kept = Cp932PrefixLength(name.c_str(), kMaxName - 2 - kTemporaryLetters);
  return "." + name.substr(0, kept) + ".";
}

bool IsTemporaryName(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kTemporaryLetters || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (std::memchr(kLetters, entry[i], kLetterCount) == nullptr) return false;
  return true;
}

// Letters that differ from call to call and from process to process; no
// secret: CREATE_NEW makes a clash harmless.
unsigned long long NextRandom() {
  static unsigned long long state = 0;
  if (state == 0) {
    state = static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
            reinterpret_cast<unsigned long long>(&state);
    if (state == 0) state = 1;
  }
  state ^= state << 13;  // xorshift64
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

// Creates folder + prefix + random letters, new and locked; the counted CreateTemp.
int CreateTemporary(const std::string& folder_and_prefix, std::string* path, os::FileHandle* handle) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    *path = folder_and_prefix;
    unsigned long long random = NextRandom();
    for (std::size_t i = 0; i < kTemporaryLetters; ++i, random /= kLetterCount)
      *path += kLetters[random % kLetterCount];
    if (Injected()) return errno;
    const int failure = os::CreateNewLocked(*path, handle);
    if (failure != EEXIST) return failure;
  }
  return EEXIST;
}

// Removes the temporaries of the prefix in folder that nobody holds locked:
// their writer died before it could remove them. Best effort.
void RemoveDeadTemporaries(const std::string& folder, const std::string& prefix) {
  for (const std::string& entry : os::FolderEntries(folder.empty() ? "." : folder))
    if (IsTemporaryName(entry, prefix)) os::RemoveIfUnlocked(folder + entry);
}

// Whether the move may replace what stands at the target now: nothing, or a
// regular file the user may write that is still the one the caller read.
// Fills *op and *failure and returns false when the move must not happen.
bool MayReplace(const std::string& target, const FileIdentity* expected, FileOp* op, int* failure) {
  *op = FileOp::Rename;
  FileIdentity on_disk;
  ReadError read;
  os::FileHandle handle = internal::OpenRegularFile(target.c_str(), &read, &on_disk);
  os::FileStatus status;
  if (handle != nullptr) {
    *failure = os::StatusOfHandle(handle, &status);
    os::Close(handle);
    if (*failure != 0) return false;
  } else if (read.status == ReadStatus::Missing && read.error != EISDIR) {
    return true;  // nothing there: made anew, whether or not the caller had read a file
  } else if (read.error != EBUSY) {
    // A folder, a device name, or a file that may not even be read.
    *failure = read.error == EISDIR ? kNotRegularFile : read.error;
    return false;
  } else {
    // Held open by a program that shares nothing: the move will say so.
    return true;
  }
  if (status.readOnly) {
    *failure = kReadOnlyFile;
    return false;
  }
  if (expected != nullptr && !(expected->exists && on_disk == *expected)) {
    *op = FileOp::Unchanged;
    *failure = ESTALE;
    return false;
  }
  return true;
}

// Why the temporary file could not be created, in the layer's words where
// they say more than the errno value. (A folder's read-only attribute does
// not keep files out of it on Windows; its access rights do.)
int CreateFailure(int error) {
  if (error == ENOENT || error == ENOTDIR) return kFolderMissing;
  if (error == EACCES) return kReadOnlyFile;
  return error;
}

}  // namespace

bool ReplaceFileContents(const char* path, const void* data, std::size_t size, FileError* error,
                         const FileIdentity* expected, FileIdentity* written) noexcept {
  if (path == nullptr || path[0] == '\0') return Fail(error, FileOp::CreateTemp, ENOENT);
  if (data == nullptr && size > 0) return Fail(error, FileOp::Write, EFAULT);

  std::string target, folder, name, prefix, temp_path;
  try {
    target = path;
    if (!os::SplitPath(target, &folder, &name)) return Fail(error, FileOp::CreateTemp, ENOENT);
    if (name.empty() || name == "." || name == "..") return Fail(error, FileOp::CreateTemp, EISDIR);
    // Windows counts a name's 255 in UTF-16 characters, not in bytes.
    std::wstring wide_name;
    os::WideFromCp932(name, &wide_name);  // SplitPath has converted it already
    if (wide_name.size() > kMaxName) return Fail(error, FileOp::CreateTemp, ENAMETOOLONG);
    prefix = TemporaryPrefix(name);
    // What a writer killed earlier left of this file goes first; a live
    // writer's file is locked and stays.
    RemoveDeadTemporaries(folder, prefix);
  } catch (...) {
    return Fail(error, FileOp::CreateTemp, ENOMEM);
  }

  os::FileHandle file = nullptr;
  if (const int failure = CreateTemporary(folder + prefix, &temp_path, &file))
    return Fail(error, FileOp::CreateTemp, CreateFailure(failure));
  // The lock lives as long as any handle of the open file: this second one
  // keeps it past the close checked before the move, until the temporary is
  // moved or removed.
  os::FileHandle lock = nullptr;
  if (const int failure = os::Duplicate(file, &lock)) {
    os::Close(file);
    os::Remove(temp_path);
    return Fail(error, FileOp::CreateTemp, failure);
  }

  // Before the move, every failure ends here: the temporary goes (it may be
  // removed while open), the old file was never touched.
  auto abandon = [&](FileOp op, int failure) {
    os::Remove(temp_path);
    os::Close(lock);
    return Fail(error, op, failure);
  };
  auto abandon_open = [&](FileOp op, int failure) {
    os::Close(file);
    return abandon(op, failure);
  };

  // The new file takes the old one's attributes, as a POSIX one its mode.
  if (const int failure = os::TakeAttributes(target, file)) return abandon_open(FileOp::CreateTemp, failure);

  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    if (Injected()) return abandon_open(FileOp::Write, errno);
    std::size_t put = 0;
    if (const int failure = os::WriteSome(file, next, left, &put)) return abandon_open(FileOp::Write, failure);
    // A disk that takes nothing yet reports no error would loop forever.
    if (put == 0) return abandon_open(FileOp::Write, EIO);
    next += put;
    left -= put;
  }

  if (Injected()) return abandon_open(FileOp::Sync, errno);
  if (const int failure = os::Flush(file)) return abandon_open(FileOp::Sync, failure);
  // The volume the move stays on (without MOVEFILE_COPY_ALLOWED it never
  // leaves it), asked before: Wine tells a handle whose file was moved that
  // its volume serial is 0.
  os::FileStatus before_move;
  const bool volume_known = os::StatusOfHandle(file, &before_move) == 0;
  if (Injected()) return abandon_open(FileOp::Close, errno);
  if (const int failure = os::Close(file)) return abandon(FileOp::Close, failure);

  // As late as it can be: only another program's change in the moment
  // before the move goes unseen.
  FileOp refused_at = FileOp::Rename;
  int refusal = 0;
  if (!MayReplace(target, expected, &refused_at, &refusal)) return abandon(refused_at, refusal);
  if (Injected()) return abandon(FileOp::Rename, errno);
  // A target another program holds open fails here (EBUSY), and
  // is left as it was.
  if (const int failure = os::MoveOver(temp_path, target)) return abandon(FileOp::Rename, failure);
  // The identity after the move, which moves the change time, from the
  // handle still open.
  os::FileStatus new_file;
  const bool known = volume_known && os::StatusOfHandle(lock, &new_file) == 0;
  new_file.volume = before_move.volume;
  os::Close(lock);
  if (written != nullptr) *written = known ? internal::IdentityOf(new_file) : FileIdentity{};

  // The move was made with write-through: nothing of the folder is left to
  // flush. Still counted, so that callers meet the same steps on every system.
  if (Injected()) return Fail(error, FileOp::SyncFolder, errno);
  return true;
}

}  // namespace uikit
