#pragma once
// Loading a plugin library for the rest of the process (a backend's), the
// operating system's way: dlopen on POSIX, LoadLibraryW on Windows.
#include <string>

namespace uikit {
namespace os {

// Whether anything of that name is there.
bool PathExists(const std::string& path);

// Loads path and keeps it loaded; false with the loader's reason in *why.
bool LoadPluginLibrary(const std::string& path, std::string* why);

// Whether a person can be shown windows: on POSIX a display (X11 or
// Wayland) is named; on Windows there is a desktop (a process without one,
// a service, is found out by the Win32 backend's Start).
bool HasDisplay();

}  // namespace os
}  // namespace uikit
