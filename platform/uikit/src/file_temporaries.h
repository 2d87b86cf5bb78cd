#pragma once
// The temporary files of a replacement: their names, their creation under an
// exclusive lock, and the removal of those a killed writer left behind.
#include <string>

namespace uikit {
namespace internal {

// The part of a temporary name before its random letters: "." + the file's
// name (cut so that the whole stays within NAME_MAX) + ".".
std::string TemporaryPrefix(const char* name, std::size_t name_length);

// Random letters after the prefix, as mkstemp's.
constexpr std::size_t kTemporaryLetters = 6;

// True iff entry is prefix followed by exactly kTemporaryLetters letters or
// digits.
bool IsTemporaryName(const char* entry, const std::string& prefix);

// Creates folder_and_prefix + random letters (O_EXCL, mode 0600) and locks it
// exclusively; *path becomes its name. Where the file system has no flock
// (ENOLCK, EOPNOTSUPP, ENOSYS) the file stays unlocked.
// Returns the descriptor, or -1 with errno; on -1 no file of this call is
// left. The create is the replacement's counted CreateTemp (through create,
// which the seam wraps, and which retries EINTR itself).
int CreateLockedTemporary(const std::string& folder_and_prefix, std::string* path, int (*create)(const char*));

// True for the errors of a file system that has no flock at all.
bool LockingUnsupported(int error);

// A temporary that cannot be locked (no flock there) is taken for a dead
// writer's only when it is older than this: a live save takes milliseconds.
constexpr int kUnlockedTemporaryAgeSeconds = 60;

// Removes every temporary of the prefix in folder that nobody holds locked:
// its writer died (killed, or its machine went down) before it could remove
// it. Where flock is unsupported, only those older than
// kUnlockedTemporaryAgeSeconds go. Best effort: what cannot be examined
// stays.
void RemoveDeadTemporaries(const std::string& folder, const std::string& prefix);

}  // namespace internal
}  // namespace uikit
