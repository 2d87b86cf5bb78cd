// The file calls of the Win32 side: the wide API on code page 932 paths.
#include "os/file_system.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "os/win32/wide.h"

namespace uikit {
namespace os {
namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:  // no file can have that name
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_CANNOT_MAKE: return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_HANDLE: return EBADF;
    default: return EIO;
  }
}

int LastErrno() { return ErrnoOf(GetLastError()); }

// A code page 932 path as the wide API takes it; ENOENT for bytes that are
// no code page 932 text (no file has such a name).
int WidePath(const std::string& path, std::wstring* wide) {
  if (path.empty()) return ENOENT;
  return WideFromCp932(path, wide) ? 0 : ENOENT;
}

long long NanosecondsSince1970(LARGE_INTEGER time) {
  // FILETIME counts 100 ns since 1601.
  constexpr long long kFrom1601To1970 = 116444736000000000LL;
  return (time.QuadPart - kFrom1601To1970) * 100;
}

long long NanosecondsSince1970(FILETIME time) {
  LARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = LONG(time.dwHighDateTime);
  return NanosecondsSince1970(value);
}

// The lock of a temporary: one byte far past any contents, so that the
// file's bytes stay readable and writable through its own handle.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

bool LockWholly(HANDLE handle, bool wait_not) {
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | (wait_not ? LOCKFILE_FAIL_IMMEDIATELY : 0), 0, 1, 0, &at);
}

}  // namespace

int StatusOfHandle(FileHandle handle, FileStatus* status) {
  *status = FileStatus{};
  const DWORD type = GetFileType(handle);
  status->diskFile = type == FILE_TYPE_DISK;
  if (!status->diskFile) return 0;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return LastErrno();
  status->folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status->readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  status->volume = info.dwVolumeSerialNumber;
  status->index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  status->size =
      static_cast<long long>((static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  status->modifiedNs = NanosecondsSince1970(info.ftLastWriteTime);
  FILE_BASIC_INFO basic;
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
    status->changedNs = NanosecondsSince1970(basic.ChangeTime);
  return 0;
}

int StatusOfPath(const std::string& path, FileStatus* status) {
  *status = FileStatus{};
  std::wstring wide;
  if (const int error = WidePath(path, &wide)) return error;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return LastErrno();
  status->diskFile = true;
  status->folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status->readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  status->size =
      static_cast<long long>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  status->modifiedNs = NanosecondsSince1970(data.ftLastWriteTime);
  return 0;
}

int OpenToRead(const std::string& path, FileHandle* handle, FileStatus* status) {
  *handle = nullptr;
  *status = FileStatus{};
  std::wstring wide;
  if (const int error = WidePath(path, &wide)) return error;
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all; the
  // attributes then tell it from a file that may not be read.
  HANDLE opened = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    // The console devices (CON, CONIN$) open only where a console is, and
    // fail with an invalid handle elsewhere: no disk file either way.
    if (GetLastError() == ERROR_INVALID_HANDLE) return 0;
    const int error = LastErrno();
    if (error == EACCES && StatusOfPath(path, status) == 0 && status->folder) return 0;
    *status = FileStatus{};
    return error;
  }
  if (const int error = StatusOfHandle(opened, status)) {
    CloseHandle(opened);
    return error;
  }
  *handle = opened;
  return 0;
}

int ReadSome(FileHandle handle, void* buffer, std::size_t size, std::size_t* got) {
  DWORD count = 0;
  const DWORD asked = size > 0x40000000 ? 0x40000000 : DWORD(size);
  if (!ReadFile(handle, buffer, asked, &count, nullptr)) {
    *got = 0;
    return LastErrno();
  }
  *got = count;
  return 0;
}

int CreateNewLocked(const std::string& path, FileHandle* handle) {
  *handle = nullptr;
  std::wstring wide;
  if (const int error = WidePath(path, &wide)) return error;
  // Others may read it and move or remove it (the dead-writer clean-up opens
  // it to try the lock); only its creator writes.
  HANDLE created = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) return LastErrno();
  if (!LockWholly(created, true)) {
    const int error = LastErrno();
    CloseHandle(created);
    DeleteFileW(wide.c_str());
    return error;
  }
  *handle = created;
  return 0;
}

int TakeAttributes(const std::string& path, FileHandle handle) {
  std::wstring wide;
  if (const int error = WidePath(path, &wide)) return error;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = LastErrno();
    return error == ENOENT || error == ENOTDIR ? 0 : error;
  }
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO basic{};  // zero times: left as they are
  basic.FileAttributes = (attributes & kKept) ? (attributes & kKept) : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic) ? 0 : LastErrno();
}

int Duplicate(FileHandle handle, FileHandle* copy) {
  HANDLE duplicate = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &duplicate, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    *copy = nullptr;
    return LastErrno();
  }
  *copy = duplicate;
  return 0;
}

int WriteSome(FileHandle handle, const void* bytes, std::size_t size, std::size_t* put) {
  DWORD count = 0;
  const DWORD asked = size > 0x40000000 ? 0x40000000 : DWORD(size);
  if (!WriteFile(handle, bytes, asked, &count, nullptr)) {
    *put = 0;
    return LastErrno();
  }
  *put = count;
  return 0;
}

int Flush(FileHandle handle) { return FlushFileBuffers(handle) ? 0 : LastErrno(); }

int Close(FileHandle handle) { return CloseHandle(handle) ? 0 : LastErrno(); }

int Remove(const std::string& path) {
  std::wstring wide;
  if (const int error = WidePath(path, &wide)) return error;
  return DeleteFileW(wide.c_str()) ? 0 : LastErrno();
}

int MoveOver(const std::string& from, const std::string& to) {
  std::wstring wide_from, wide_to;
  if (const int error = WidePath(from, &wide_from)) return error;
  if (const int error = WidePath(to, &wide_to)) return error;
  // Not ReplaceFileW: Wine's fails on relative names.
  if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  const DWORD error = GetLastError();
  // Windows says "access denied" when another program holds the target open
  // without letting it be deleted: asking for exactly that tells the two
  // apart, so that the failure names the other program.
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) {
    HANDLE probe = CreateFileW(wide_to.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION ? EBUSY : ErrnoOf(error);
    CloseHandle(probe);
  }
  return ErrnoOf(error);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::wstring wide;
  if (WidePath(folder, &wide) != 0) return names;
  wide += L"\\*";
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(wide.c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(Cp932FromWide(entry.cFileName));
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  return names;
}

bool RemoveIfUnlocked(const std::string& path) {
  std::wstring wide;
  if (WidePath(path, &wide) != 0) return false;
  HANDLE opened =
      CreateFileW(wide.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  // A writer holds its lock until its temporary is moved or removed, so a
  // lock taken at once means the writer is gone. The file is marked for
  // deletion through this very handle while the lock is held: a writer that
  // moved it meanwhile took the name away with it, and nothing else goes.
  bool removed = false;
  FileStatus status;
  if (StatusOfHandle(opened, &status) == 0 && status.diskFile && !status.folder && LockWholly(opened, true)) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    removed = SetFileInformationByHandle(opened, FileDispositionInfo, &disposition, sizeof disposition);
  }
  CloseHandle(opened);
  return removed;
}

bool SplitPath(const std::string& path, std::string* folder, std::string* name) {
  std::wstring wide;
  if (!WideFromCp932(path, &wide)) return false;
  const std::size_t separator = wide.find_last_of(L"\\/");
  if (separator == std::wstring::npos) {
    folder->clear();
    *name = path;
    return true;
  }
  *folder = Cp932FromWide(wide.substr(0, separator + 1));  // with its separator
  *name = Cp932FromWide(wide.substr(separator + 1));
  return true;
}

int DescriptorOf(FileHandle handle) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

std::FILE* StreamOf(FileHandle handle) {
  const int fd = DescriptorOf(handle);
  if (fd < 0) return nullptr;
  std::FILE* stream = _fdopen(fd, "rb");
  if (!stream) _close(fd);
  return stream;
}

}  // namespace os
}  // namespace uikit
