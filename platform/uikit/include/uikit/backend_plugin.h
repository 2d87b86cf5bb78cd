#pragma once
// The contract between uikit and a backend plugin (libuikit-qt.so): the file
// uikit loads beside libuikit.so and the one function it calls there. The
// plugin is loaded once and never unloaded.
#include <string>

namespace uikit {

class Backend;

// The plugin's file, looked for in the folder of libuikit.so.
constexpr char kQtBackendPluginFile[] = "libuikit-qt.so";
// extern "C" Backend* uikit_create_backend(std::string* why): the plugin's
// backend, alive until the process ends; null when it cannot start, with the
// reason in *why (one short clause, UTF-8).
constexpr char kBackendPluginEntry[] = "uikit_create_backend";
using BackendPluginEntry = Backend* (*)(std::string* why);

}  // namespace uikit
