// The Qt tests' environment and watchdog.
#include "qt_ui.h"

#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "uikit/backend.h"
#include "uikit/cp932.h"
#include "uikit/wnd.h"

namespace {

// Before anything of uikit runs: no display needed, and the Qt backend
// asked for (it would otherwise need a display to be chosen).
const bool g_environment = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("UIKIT_BACKEND", "qt", 1);
  // Qt keeps its runtime files there; a session has one, a test run may not.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static std::string runtime = std::filesystem::temp_directory_path().string() + "/uikit-qt-runtime-XXXXXX";
    if (mkdtemp(runtime.data())) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  return true;
}();

constexpr int kWatchdogMs = 20000;

// A test that leaves a dialog open would hang: after the deadline every
// window the user could face is closed, and the test fails.
class Watchdog {
 public:
  void Arm() {
    m_fired = false;
    if (!m_timer) {
      m_timer = new QTimer();
      m_timer->setInterval(kWatchdogMs);
      QObject::connect(m_timer, &QTimer::timeout, [this] { Fire(); });
    }
    m_timer->start();
  }
  void Disarm() {
    if (m_timer) m_timer->stop();
  }

 private:
  void Fire() {
    if (!m_fired) ADD_FAILURE() << "a window was still open after " << kWatchdogMs << " ms; closing everything";
    m_fired = true;
    m_timer->setInterval(200);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (modal->inherits("QMessageBox") || modal->inherits("QFileDialog")) modal->close();
    }
    for (CDialog* dialog : uikit::ModalDialogs()) dialog->EndDialog(IDCANCEL);
  }

  QTimer* m_timer = nullptr;
  bool m_fired = false;
};

Watchdog& TheWatchdog() {
  static Watchdog watchdog;
  return watchdog;
}

}  // namespace

void QtUiTest::SetUp() {
  (void)g_environment;
  ASSERT_STREQ(uikit::ChooseDefaultBackend().name(), "qt") << "the Qt backend did not start";
  ASSERT_NE(QApplication::instance(), nullptr);
  TheWatchdog().Arm();
}

void QtUiTest::TearDown() {
  TheWatchdog().Disarm();
  EXPECT_TRUE(uikit::ModalDialogs().empty());
  EXPECT_EQ(ActiveModal(), nullptr);
}

void WhenRunning(std::function<void()> action) {
  QTimer::singleShot(1, [action = std::move(action)] {
    // As a person would: once the window in front is there to take input.
    if (QWidget* front = ActiveModal()) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(front));
    }
    action();
  });
}

void DoubleClick(QWidget* widget, const QPoint& at) {
  // What a mouse sends: press, release, the second press as a double click, release.
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, char(c.unicode()));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(widget, &commit);
    }
  }
}

QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

QString Shown(const char* cp932) { return QString::fromStdString(uikit::Cp932ToUtf8(cp932)); }

std::string ScreenshotFolder() {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  const std::string folder = std::string(build ? build : ".") + "/screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}
