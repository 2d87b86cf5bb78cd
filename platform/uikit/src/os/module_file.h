#pragma once
// The file of the loaded module (shared library, DLL or program) that holds
// an address, as the loader knows it ("" when none does): dladdr on POSIX,
// GetModuleHandleExW and GetModuleFileNameW on Windows, in code page 932.
#include <string>

namespace uikit {
namespace os {

std::string ModuleFileOf(const void* address);

// The file's folder: everything before its last path separator, "." without one.
std::string FolderOf(const std::string& file);

}  // namespace os
}  // namespace uikit
