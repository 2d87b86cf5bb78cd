// The plugin's registration (backend_plugin.h): the one Win32Backend, known
// to uikit by name as soon as uikit-win32.dll is loaded.
#include "dialog_bridge.h"
#include "win32_backend.h"

namespace uikit::win32 {

// Lives as long as the process, as the plugin does (it is never unloaded).
Win32Backend* g_registeredBackend = [] {
  auto* backend = new Win32Backend();
  RegisterBackend(*backend);
  return backend;
}();

}  // namespace uikit::win32
