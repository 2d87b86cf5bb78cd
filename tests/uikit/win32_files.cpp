// The Windows calls of the Win32 file layer's tests.
#include "win32_files.h"

#include <windows.h>

namespace win32_files {
namespace {

// Two passes: the first counts the wide characters, the second fills the string. The six bytes of
// "あ.txt" in code page 932 become five wide characters. An empty or failed conversion gives an
// empty string.
std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(932, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(std::size_t(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(932, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

class HandleHolder : public Holder {
 public:
  explicit HandleHolder(HANDLE handle) : m_handle(handle) {}
  ~HandleHolder() override {
    if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
  }

 private:
  HANDLE m_handle;
};

}  // namespace

// Sharing nothing makes any other open of the file fail while the holder lives. With read and
// write shared, others can open it, but deleting or renaming it is refused. A missing file gives
// null.
std::unique_ptr<Holder> HoldOpen(const std::string& path, bool share_read_write) {
  HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              share_read_write ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<HandleHolder>(handle);
}

std::unique_ptr<Holder> HoldLocked(const std::string& path) {
  HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  OVERLAPPED at{};
  // With the low half zero, the locked byte is at 0x7FFFFFFF00000000, far past the data, so
  // ordinary reads and writes are not blocked.
  at.OffsetHigh = 0x7FFFFFFF;  // where the file layer's writers lock
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    // No holder owns the handle yet. The new file stays on disk, so CREATE_NEW would refuse the
    // same path next time.
    CloseHandle(handle);
    return nullptr;
  }
  return std::make_unique<HandleHolder>(handle);
}

bool SetReadOnly(const std::string& path, bool read_only) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  const DWORD changed = read_only ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~FILE_ATTRIBUTE_READONLY);
  // A file whose only attribute was read-only ends at 0 here, and NORMAL is how Windows spells "no
  // attributes".
  return SetFileAttributesW(wide.c_str(), changed == 0 ? FILE_ATTRIBUTE_NORMAL : changed);
}

bool SetHidden(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

bool IsHidden(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  // The failure value has every bit set, so without the first test a missing file would count as
  // hidden.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace win32_files
