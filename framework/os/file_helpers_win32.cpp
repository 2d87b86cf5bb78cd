// File and folder tests of the table object on Windows: the attributes of the
// code page 932 path converted with code page 932 itself, so that a folder
// with a Japanese name is found whatever the system's ANSI code page (the C
// library's stat would take the name in that code page).
#include <windows.h>

#include <string>

#include "file_helpers.h"

namespace {

DWORD AttributesOf(const char* path) {
  if (!path || !*path) return INVALID_FILE_ATTRIBUTES;
  const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
  if (length <= 0) return INVALID_FILE_ATTRIBUTES;
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length);
  return GetFileAttributesW(wide.c_str());
}

}  // namespace

bool FileExists(const char* path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const char* path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
