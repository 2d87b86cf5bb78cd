#pragma once
// The contract between uikit and a backend plugin (libuikit-qt.so on Linux,
// uikit-win32.dll on Windows): the file uikit loads from libuikit.so's
// folder when the backend it names is asked for and not registered yet.
// Loading it is all uikit does: the plugin registers its
// backend (RegisterBackend, backend.h) from a static initialiser, and the
// backend starts (Backend::Start) only when the default choice takes it.
// The plugin is loaded once and never unloaded.

namespace uikit {

// The Qt backend's name and the plugin file that registers it, looked for in
// the folder of libuikit.so (the build's one folder), then in its subfolder
// kPluginSubfolder, where an installed tree keeps the plugins out of the
// loader's own folder (lib/tablelib/, cmake/Install.cmake).
constexpr char kQtBackendName[] = "qt";
constexpr char kQtBackendPluginFile[] = "libuikit-qt.so";
constexpr char kPluginSubfolder[] = "tablelib";
// The Win32 backend (native dialogs), in uikit.dll's folder.
constexpr char kWin32BackendName[] = "win32";
constexpr char kWin32BackendPluginFile[] = "uikit-win32.dll";

// The backend of real windows that the platform takes by default.
#ifdef _WIN32
constexpr const char* kDesktopBackendName = kWin32BackendName;
#else
constexpr const char* kDesktopBackendName = kQtBackendName;
#endif

}  // namespace uikit
