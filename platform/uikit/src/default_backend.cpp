// The default backend's one choice: the Qt plugin when the environment asks
// for it (UIKIT_BACKEND=qt) or a display is there, else the console; a
// plugin that is missing or cannot start is said in one line on standard
// error, and the console takes over.
#include "default_backend.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console_backend.h"
#include "uikit/backend_plugin.h"
#include "uikit/window.h"

namespace uikit {
namespace {

void PrintLine(const std::string& line) {
  std::fputs(("uikit: " + line + "\n").c_str(), stderr);
  std::fflush(stderr);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasDisplay() { return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty(); }

// The folder of libuikit.so, where its plugins lie.
std::string UikitFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<const void*>(&PrintLine), &info) || !info.dli_fname) return ".";
  const std::string file = info.dli_fname;
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

// The plugin's backend, or null with the reason.
Backend* LoadQtPlugin(std::string* why) {
  const std::string path = UikitFolder() + "/" + kQtBackendPluginFile;
  // Never unloaded: Qt cannot be taken out of a process once it ran.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* error = dlerror();
    *why = "cannot load " + path + (error ? std::string(": ") + error : std::string());
    return nullptr;
  }
  auto entry = reinterpret_cast<BackendPluginEntry>(dlsym(handle, kBackendPluginEntry));
  if (!entry) {
    *why = path + " has no " + kBackendPluginEntry;
    return nullptr;
  }
  Backend* backend = entry(why);
  if (!backend && why->empty()) *why = "the Qt backend did not start";
  return backend;
}

}  // namespace

DefaultBackend& DefaultBackend::Instance() {
  static DefaultBackend instance;
  return instance;
}

Backend& DefaultBackend::Chosen() {
  if (m_chosen) return *m_chosen;
  m_chosen = &ConsoleBackend::Instance();
  const std::string asked = Environment("UIKIT_BACKEND");
  bool qt = false;
  if (asked == "qt") {
    qt = true;
  } else if (asked != "console") {
    if (!asked.empty()) PrintLine("UIKIT_BACKEND=" + asked + " is neither qt nor console; it is ignored");
    qt = HasDisplay();
  }
  if (!qt) return *m_chosen;
  std::string why;
  if (Backend* plugin = LoadQtPlugin(&why))
    m_chosen = plugin;
  else
    PrintLine("no real windows (" + why + "); dialogs and message boxes go to the console");
  return *m_chosen;
}

const char* DefaultBackend::name() const { return m_chosen ? m_chosen->name() : ConsoleBackend::Instance().name(); }

int DefaultBackend::ShowMessageBox(const MessageBoxRequest& box) { return Chosen().ShowMessageBox(box); }

void DefaultBackend::RunModal(CDialog& dialog) { Chosen().RunModal(dialog); }

void DefaultBackend::EndModal(CDialog& dialog) {
  if (m_chosen) m_chosen->EndModal(dialog);
}

int DefaultBackend::ShowFileDialog(const FileDialogRequest& request, std::string* path) {
  return Chosen().ShowFileDialog(request, path);
}

UINT DefaultBackend::TrackPopupMenu(const PopupMenuRequest& request) { return Chosen().TrackPopupMenu(request); }

void DefaultBackend::SetWaitCursor(bool on) {
  if (m_chosen) m_chosen->SetWaitCursor(on);
}

void DefaultBackend::WindowChanged(Window& window, WindowChange what) {
  // Building and changing hidden windows needs no display (a hidden entry
  // dialog read for its limits); showing a dialog does.
  if (!m_chosen && what == WindowChange::Shown && !window.parent()) Chosen();
  if (m_chosen) m_chosen->WindowChanged(window, what);
}

void DefaultBackend::ReportError(const std::string& what) {
  if (m_chosen)
    m_chosen->ReportError(what);
  else
    Backend::ReportError(what);
}

Backend& ChooseDefaultBackend() { return DefaultBackend::Instance().Chosen(); }

}  // namespace uikit
