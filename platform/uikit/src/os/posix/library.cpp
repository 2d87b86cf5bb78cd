// Plugins through dlopen; the display from DISPLAY or WAYLAND_DISPLAY.
#include "os/library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace uikit {
namespace os {

bool PathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool LoadPluginLibrary(const std::string& path, std::string* why) {
  // Never unloaded: Qt cannot be taken out of a process once it ran.
  if (dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) return true;
  const char* error = dlerror();
  *why = "cannot load " + path + (error ? std::string(": ") + error : std::string());
  return false;
}

namespace {
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

}  // namespace os
}  // namespace uikit
