// The default backend's one choice: the backend UIKIT_BACKEND names, looked
// up in the registry (its plugin loaded, "qt" or "win32", when it has not
// registered yet); without it, the platform's own (Qt on Linux, Win32 on
// Windows) when a display is there, else the console. A name no backend
// has, and a plugin that is missing or cannot start, are said in one line on
// standard error; the console takes over.
#include "default_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console_backend.h"
#include "os/library.h"
#include "os/module_file.h"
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

// The folder of libuikit.so, where its plugins lie.
std::string UikitFolder() { return os::FolderOf(os::ModuleFileOf(reinterpret_cast<const void*>(&PrintLine))); }

// Loads the plugin file that registers the backend of that name: true when
// it loaded, else false with the reason. The file lies beside libuikit.so in
// the build, and in its plugin subfolder where the libraries are installed.
bool LoadPlugin(const char* file, std::string* why) {
  const std::string folder = UikitFolder();
  const std::string beside = folder + "/" + file;
  const std::string installed = folder + "/" + kPluginSubfolder + "/" + file;
  if (!os::PathExists(beside) && !os::PathExists(installed)) {
    *why = std::string("no ") + file + " in " + folder + " nor in " + folder + "/" + kPluginSubfolder;
    return false;
  }
  return os::LoadPluginLibrary(os::PathExists(beside) ? beside : installed, why);
}

// The backends that a plugin registers, and its file.
struct Plugin {
  const char* backend;
  const char* file;
};
constexpr Plugin kPlugins[] = {{kQtBackendName, kQtBackendPluginFile},
                               {kWin32BackendName, kWin32BackendPluginFile}};

const Plugin* PluginOf(std::string_view name) {
  for (const Plugin& plugin : kPlugins)
    if (name == plugin.backend) return &plugin;
  return nullptr;
}

// The backend of that name, registered (loading its plugin when it has one)
// and started; null with the reason.
Backend* StartNamed(const std::string& name, std::string* why) {
  Backend* backend = FindBackend(name);
  if (!backend) {
    const Plugin* plugin = PluginOf(name);
    if (!plugin) {
      *why = "no backend is named " + name;
      return nullptr;
    }
    if (!LoadPlugin(plugin->file, why)) return nullptr;
    backend = FindBackend(name);
    if (!backend) {
      *why = std::string(plugin->file) + " registers no backend named " + name;
      return nullptr;
    }
  }
  if (backend->Start(why)) return backend;
  if (why->empty()) *why = "the " + name + " backend did not start";
  return nullptr;
}

}  // namespace

DefaultBackend& DefaultBackend::Instance() {
  static DefaultBackend instance;
  return instance;
}

Backend& DefaultBackend::Chosen() {
  if (m_chosen) return *m_chosen;
  m_chosen = &ConsoleBackend::Instance();
  std::string asked = Environment("UIKIT_BACKEND");
  if (!asked.empty() && !FindBackend(asked) && !PluginOf(asked)) {
    PrintLine("UIKIT_BACKEND=" + asked + " is neither " + kDesktopBackendName + " nor " + ConsoleBackend::Instance().name() +
              "; it is ignored");
    asked.clear();
  }
  if (asked.empty()) {
    if (!os::HasDisplay()) return *m_chosen;
    asked = kDesktopBackendName;
  }
  std::string why;
  if (Backend* backend = StartNamed(asked, &why))
    m_chosen = backend;
  else
    PrintLine("no real windows (" + why + "); dialogs and message boxes go to the console");
  return *m_chosen;
}

const char* DefaultBackend::name() const { return m_chosen ? m_chosen->name() : ConsoleBackend::Instance().name(); }

int DefaultBackend::ShowMessageBox(const MessageBoxRequest& box) { return Chosen().ShowMessageBox(box); }

void DefaultBackend::RunModal(Window& dialog) { Chosen().RunModal(dialog); }

void DefaultBackend::EndModal(Window& dialog) {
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
