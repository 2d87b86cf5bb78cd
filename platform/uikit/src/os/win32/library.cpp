// Plugins through LoadLibraryW. A Windows desktop is shown through the
// Win32 backend's plugin, which says when it finds no desktop (Start).
#include "os/library.h"

#include <windows.h>

#include "os/win32/wide.h"

namespace uikit {
namespace os {

bool PathExists(const std::string& path) {
  std::wstring wide;
  return WideFromCp932(path, &wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool LoadPluginLibrary(const std::string& path, std::string* why) {
  std::wstring wide;
  if (!WideFromCp932(path, &wide)) {
    *why = "cannot load " + path + ": the name is no code page 932 text";
    return false;
  }
  // Never freed, as on POSIX.
  if (LoadLibraryW(wide.c_str())) return true;
  *why = "cannot load " + path + ": " + DescribeWindowsError(GetLastError());
  return false;
}

bool HasDisplay() { return true; }

}  // namespace os
}  // namespace uikit
