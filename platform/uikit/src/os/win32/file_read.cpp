// Opening and reading outside data on Windows: regular files only (a disk
// file that is no folder; NUL, CON and the other device names are none),
// missing told from unreadable, and the identity of what was read.
#include "uikit/file_read.h"

#include <cerrno>

#include "os/file_system.h"
#include "os/win32/file_identity.h"

namespace uikit {
namespace internal {

FileIdentity IdentityOf(const os::FileStatus& status) {
  FileIdentity identity;
  identity.exists = true;
  identity.device = status.volume;
  identity.inode = status.index;
  identity.size = status.size;
  identity.modifiedNs = status.modifiedNs;
  identity.changedNs = status.changedNs;
  return identity;
}

// Opens path as OpenForReading promises; the handle, or null with *error.
os::FileHandle OpenRegularFile(const char* path, ReadError* error, FileIdentity* identity) {
  if (identity != nullptr) *identity = FileIdentity{};
  ReadError result;
  os::FileHandle handle = nullptr;
  os::FileStatus status;
  if (path == nullptr || path[0] == '\0') {
    result = ReadError{ReadStatus::Missing, ENOENT};
  } else if (const int failure = os::OpenToRead(path, &handle, &status)) {
    result = ReadError{failure == ENOENT || failure == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable, failure};
  } else if (status.folder) {
    result = ReadError{ReadStatus::Missing, EISDIR};
  } else if (!status.diskFile) {
    result = ReadError{ReadStatus::Unreadable, kNotRegularFile};
  } else if (identity != nullptr) {
    *identity = IdentityOf(status);
  }
  if (result.status != ReadStatus::Read && handle != nullptr) {
    os::Close(handle);
    handle = nullptr;
  }
  if (error != nullptr) *error = result;
  return handle;
}

}  // namespace internal

int OpenForReading(const char* path, ReadError* error, FileIdentity* identity) noexcept {
  os::FileHandle handle = internal::OpenRegularFile(path, error, identity);
  if (handle == nullptr) return -1;
  const int fd = os::DescriptorOf(handle);
  if (fd < 0) {
    if (error != nullptr) *error = ReadError{ReadStatus::Unreadable, EMFILE};
    if (identity != nullptr) *identity = FileIdentity{};
  }
  return fd;
}

ReadError ReadFileStart(const char* path, void* buffer, std::size_t capacity, std::size_t* size,
                        FileIdentity* identity) noexcept {
  *size = 0;
  ReadError result;
  FileIdentity opened;
  os::FileHandle handle = internal::OpenRegularFile(path, &result, &opened);
  if (identity != nullptr) *identity = opened;
  if (handle == nullptr) return result;
  // A file shorter than the buffer is read to the size it had when opened,
  // without the extra read that would find its end.
  const std::size_t known = static_cast<std::size_t>(opened.size);
  const std::size_t wanted = known > 0 && known < capacity ? known : capacity;
  char* next = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < wanted) {
    std::size_t count = 0;
    if (const int failure = os::ReadSome(handle, next + got, wanted - got, &count)) {
      result = ReadError{ReadStatus::Unreadable, failure};
      break;
    }
    if (count == 0) break;
    got += count;
  }
  os::Close(handle);
  if (result.status != ReadStatus::Read) {
    if (identity != nullptr) *identity = FileIdentity{};
    return result;
  }
  *size = got;
  return result;
}

std::FILE* OpenStreamForReading(const char* path, ReadError* error, FileIdentity* identity) noexcept {
  os::FileHandle handle = internal::OpenRegularFile(path, error, identity);
  if (handle == nullptr) return nullptr;
  std::FILE* stream = os::StreamOf(handle);
  if (stream == nullptr) {
    if (error != nullptr) *error = ReadError{ReadStatus::Unreadable, EMFILE};
    if (identity != nullptr) *identity = FileIdentity{};
  }
  return stream;
}

}  // namespace uikit
