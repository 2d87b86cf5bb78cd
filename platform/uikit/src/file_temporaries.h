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
// exclusively; *path becomes its name. Returns the descriptor, or -1 with
// errno. The create is the replacement's counted CreateTemp (through create,
// which the seam wraps).
int CreateLockedTemporary(const std::string& folder_and_prefix, std::string* path, int (*create)(const char*));

// Removes every temporary of the prefix in folder that nobody holds locked:
// its writer died (killed, or its machine went down) before it could remove
// it. Best effort: what cannot be examined stays.
void RemoveDeadTemporaries(const std::string& folder, const std::string& prefix);

}  // namespace internal
}  // namespace uikit
