// The module of an address through dladdr.
#include "os/module_file.h"

#include <dlfcn.h>

namespace uikit {
namespace os {

std::string ModuleFileOf(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) && info.dli_fname) return info.dli_fname;
  return std::string();
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

}  // namespace os
}  // namespace uikit
