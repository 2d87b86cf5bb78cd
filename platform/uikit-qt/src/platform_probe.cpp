// Probing Qt's platform plugins before QApplication, which would abort the
// process on a display it cannot reach.
#include "platform_probe.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <cstdlib>
#include <vector>

namespace uikit::qt {
namespace {

// An unset variable reads as an empty string, so the callers below treat unset and empty alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty parts are dropped: "wayland;;xcb" gives wayland and xcb, and ";" alone gives an empty
// list.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  // After a trailing separator, at equals text.size(); substr still accepts that position and
  // yields an empty part, and the missing separator then ends the loop.
  while (at <= text.size()) {
    const std::size_t end = text.find(separator, at);
    const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return parts;
}

// The platforms Qt would try, in its order.
std::vector<std::string> PlatformsToTry() {
  const std::string asked = Environment("QT_QPA_PLATFORM");
  // A value that is set replaces the session's guess entirely, with no fallback added; one holding
  // only separators leaves nothing to try.
  if (!asked.empty()) return Split(asked, ';');
  if (Environment("XDG_SESSION_TYPE") == "wayland" && !Environment("WAYLAND_DISPLAY").empty())
    return {"wayland", "xcb"};
  return {"xcb"};
}

// The keys of the installed platform plugins, lower case.
QStringList InstalledPlatforms() {
  QStringList folders;
  const std::string own = Environment("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!own.empty()) folders << QString::fromLocal8Bit(own.c_str());
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  QStringList keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      // metaData() reads the JSON embedded in the plugin without loading the library, so no plugin
      // code runs here; a file that is no Qt plugin gives an empty object and adds no key.
      const QJsonObject meta = QPluginLoader(dir.absoluteFilePath(file)).metaData();
      for (const auto& key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        keys << key.toString().toLower();
    }
  }
  return keys;
}

// Whether the X server of DISPLAY answers, through libxcb (which the xcb
// platform needs anyway).
bool XServerAnswers(std::string* why) {
  const std::string display = Environment("DISPLAY");
  if (display.empty()) {
    *why = "DISPLAY is not set";
    return false;
  }
  // Opened at run time, so a missing library becomes a reason to report instead of a failure to
  // load this code.
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) {
    *why = "libxcb.so.1 is missing";
    return false;
  }
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto has_error = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool answers = false;
  if (connect && has_error && disconnect) {
    // A null display name makes xcb_connect read DISPLAY itself; the copy above serves the empty
    // check and the message.
    void* connection = connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for, and a failed connection still needs the disconnect to free it.
    answers = connection && has_error(connection) == 0;
    if (connection) disconnect(connection);
  }
  // Only after the disconnect, whose code lives in this library.
  dlclose(xcb);
  if (!answers) *why = "the X display " + display + " does not answer";
  return answers;
}

bool WaylandSocketThere(std::string* why) {
  std::string socket = Environment("WAYLAND_DISPLAY");
  if (socket.empty()) socket = "wayland-0";
  // A relative name lies in the runtime directory: "wayland-0" with /run/user/1000 becomes
  // /run/user/1000/wayland-0, while an absolute path is taken as it stands.
  if (socket[0] != '/') socket = Environment("XDG_RUNTIME_DIR") + "/" + socket;
  struct stat st {};
  if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return true;
  *why = "no Wayland display at " + socket;
  return false;
}

bool CanStart(const std::string& platform, const QStringList& installed, std::string* why) {
  // "xcb:option=value": the options go to the plugin, the key is before them.
  const std::string key = platform.substr(0, platform.find(':'));
  if (!installed.contains(QString::fromStdString(key).toLower())) {
    *why = "the Qt platform plugin \"" + key + "\" is not installed";
    return false;
  }
  if (key == "xcb") return XServerAnswers(why);
  // Matching the prefix covers variants such as "wayland-egl" too.
  if (key.rfind("wayland", 0) == 0) return WaylandSocketThere(why);
  return true;  // offscreen, minimal, vnc, eglfs, ...: no server to ask
}

}  // namespace

// Writes *platform only on success, with the candidate's options still attached, and *why only on
// failure, joining the reason of each refused candidate with "; ".
bool ChooseQtPlatform(std::string* platform, std::string* why) {
  const QStringList installed = InstalledPlatforms();
  std::string reasons;
  for (const std::string& candidate : PlatformsToTry()) {
    std::string reason;
    if (CanStart(candidate, installed, &reason)) {
      *platform = candidate;
      return true;
    }
    reasons += (reasons.empty() ? "" : "; ") + reason;
  }
  *why = reasons.empty() ? std::string("no Qt platform to try") : reasons;
  return false;
}

}  // namespace uikit::qt
