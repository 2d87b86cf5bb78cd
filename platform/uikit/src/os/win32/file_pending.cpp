// Placeholder of the Win32 file layer while it is written: every file
// operation fails as unreadable or unwritable, so nothing is ever lost.
#include <cerrno>

#include "uikit/file_read.h"
#include "uikit/file_store.h"

namespace uikit {

// changedNs takes no part: identities that differ only in their change time still compare equal.
bool operator==(const FileIdentity& a, const FileIdentity& b) noexcept {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modifiedNs == b.modifiedNs;
}

// The path is never looked at, so even a missing file reports Unreadable with ENOSYS, not Missing.
int OpenForReading(const char*, ReadError* error, FileIdentity* identity) noexcept {
  if (error) *error = ReadError{ReadStatus::Unreadable, ENOSYS};
  if (identity) *identity = FileIdentity{};
  return -1;
}

// The buffer is left untouched; a size of 0 goes with the error.
ReadError ReadFileStart(const char*, void*, std::size_t, std::size_t* size, FileIdentity* identity) noexcept {
  if (size) *size = 0;
  if (identity) *identity = FileIdentity{};
  return ReadError{ReadStatus::Unreadable, ENOSYS};
}

// Called only to fill error and identity; its result is always -1, so no descriptor is left to
// close.
std::FILE* OpenStreamForReading(const char* path, ReadError* error, FileIdentity* identity) noexcept {
  OpenForReading(path, error, identity);
  return nullptr;
}

const char* FileOpName(FileOp) noexcept { return "create"; }

// Fails before anything is created, so the target keeps its contents; the last parameter, unnamed,
// is not written.
bool ReplaceFileContents(const char*, const void*, std::size_t, FileError* error, const FileIdentity*,
                         FileIdentity*) noexcept {
  if (error) *error = FileError{FileOp::CreateTemp, ENOSYS};
  errno = ENOSYS;
  return false;
}

namespace file_faults {
// Faults set here have no effect, and the count stays 0.
void FailOperation(int, bool, int) noexcept {}
void Clear() noexcept {}
int OperationCount() noexcept { return 0; }
}  // namespace file_faults

}  // namespace uikit
