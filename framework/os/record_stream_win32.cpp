// The record stream in a temporary file of the user's temporary folder,
// opened for deletion on close, so that nothing is left even when the
// program is killed.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "record_stream.h"

namespace {

std::FILE* OpenDeletedOnClose() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t file[MAX_PATH + 1];
  if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"tbl", 0, file)) return nullptr;
  HANDLE handle = CreateFileW(file, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DeleteFileW(file);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* stream = _fdopen(fd, "w+b");
  if (!stream) _close(fd);
  return stream;
}

}  // namespace

RecordStream::RecordStream() : m_file(OpenDeletedOnClose()) {}

RecordStream::~RecordStream() {
  if (m_file) std::fclose(m_file);
}

bool RecordStream::Finish(std::string* bytes) {
  if (!m_file) return false;
  bool ok = std::fflush(m_file) == 0 && !std::ferror(m_file) && std::fseek(m_file, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(m_file) : -1;
  ok = ok && size >= 0 && std::fseek(m_file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes->assign(std::size_t(size), '\0');
    ok = std::fread(bytes->data(), 1, bytes->size(), m_file) == bytes->size();
  }
  ok = std::fclose(m_file) == 0 && ok;
  m_file = nullptr;
  return ok;
}
