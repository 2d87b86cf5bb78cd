// The module of an address through GetModuleHandleExW and GetModuleFileNameW.
#include "os/module_file.h"

#include <windows.h>

#include "os/win32/wide.h"

namespace uikit {
namespace os {

// Finds the file of the loaded module that holds an address, and cuts a path down to its folder,
// both as code page 932 text. An address in no module gives an empty string.
std::string ModuleFileOf(const void* address) {
  HMODULE module = nullptr;
  if (!address ||
      !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return std::string();
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(module, file.data(), DWORD(file.size()));
    if (length == 0) return std::string();
    // A length equal to the buffer's size means the name was cut off: the buffer doubles from 260
    // and the call repeats, up to 33280.
    if (length < file.size()) {
      file.resize(length);
      return Cp932FromWide(file);
    }
    if (file.size() >= 32768) return std::string();
    file.resize(file.size() * 2);
  }
}

std::string FolderOf(const std::string& file) {
  std::wstring wide;
  if (!WideFromCp932(file, &wide)) return ".";
  const std::size_t separator = wide.find_last_of(L"\\/");
  // The separator goes too: "bin\a.dll" gives "bin", a bare "a.dll" gives ".".
  return separator == std::wstring::npos ? "." : Cp932FromWide(wide.substr(0, separator));
}

}  // namespace os
}  // namespace uikit
