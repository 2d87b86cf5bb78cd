// Finding or making the QApplication.
#include "application.h"

#include <QApplication>
#include <QThread>
#include <clocale>
#include <cstring>
#include <string>

#include "platform_probe.h"

namespace uikit::qt {
namespace {

bool g_owned = false;
QtMessageHandler g_previousHandler = nullptr;

// While the application is made, Qt's notes on how it stands in for what the
// environment lacks are not for the host's user: that it switches to a
// UTF-8 locale (the host's locale is put back), and where it keeps its
// runtime files without XDG_RUNTIME_DIR.
void QuietEnvironmentNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.startsWith(QLatin1String("Detected locale")) ||
                               message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
    return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

}  // namespace

bool EnsureApplication(std::string* why) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    if (!qobject_cast<QApplication*>(app)) {
      *why = "the host's Qt application object is no QApplication, which widgets need";
      return false;
    }
    if (app->thread() != QThread::currentThread()) {
      *why = "the host's QApplication runs in another thread";
      return false;
    }
    return true;
  }
  std::string platform;
  if (!ChooseQtPlatform(&platform, why)) return false;
  // QApplication keeps argc and argv for its life: they live as long as the process.
  static char program[] = "uikit";
  static char option[] = "-platform";
  static char name[256];
  if (platform.size() >= sizeof name) {
    *why = "the Qt platform name is too long";
    return false;
  }
  std::memcpy(name, platform.c_str(), platform.size() + 1);
  static char* argv[] = {program, option, name, nullptr};
  static int argc = 3;
  // QApplication sets the C library's locale from the environment; the
  // libraries read numbers and compare code page 932 texts through the C
  // library, so the host's locale comes back at once.
  const char* current = std::setlocale(LC_ALL, nullptr);
  const std::string locale = current ? current : "C";
  g_previousHandler = qInstallMessageHandler(QuietEnvironmentNotes);
  // Never deleted: the host may call into the libraries until it exits, and
  // Qt does not come apart cleanly during the process's own shutdown.
  new QApplication(argc, argv);
  qInstallMessageHandler(g_previousHandler);
  std::setlocale(LC_ALL, locale.c_str());
  g_owned = true;
  return true;
}

bool OwnsApplication() { return g_owned; }

}  // namespace uikit::qt
