// The Qt backend: widgets for the windows that are shown, nested modal
// loops, and the model's changes passed to the widgets that show them.
#include "qt_backend.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <string>

#include "application.h"
#include "dialog_widget.h"
#include "language.h"
#include "uikit/backend_plugin.h"
#include "uikit/error.h"
#include "uikit/file_dialog.h"
#include "uikit/menu.h"
#include "uikit/wait_cursor.h"
#include "uikit/wnd.h"

namespace uikit::qt {
namespace {

QtBackend* g_instance = nullptr;

// Widgets live in the thread that runs Qt; a call from any other is refused
// (said once per call) and answered as if nobody could choose.
bool OnQtThread(const char* what) {
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) return true;
  ReportError(std::string(what) + ": called from a thread other than the one Qt runs in; nothing is shown");
  return false;
}

}  // namespace

void FlushWindowSystem() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

const char* QtBackend::name() const { return kQtBackendName; }

bool QtBackend::Start(std::string* why) {
  if (g_instance == this) return true;
  std::string reason;
  if (!EnsureApplication(&reason)) {
    if (why) *why = reason;
    return false;
  }
  UseJapanese();
  g_instance = this;
  // The libraries may have turned the wait cursor on before a display was needed.
  if (WaitCursorDepth() > 0) SetWaitCursor(true);
  return true;
}

QtBackend::~QtBackend() {
  if (g_instance == this) g_instance = nullptr;
}

QtBackend* QtBackend::Instance() { return g_instance; }

DialogWidget* QtBackend::Find(const Window& top) const {
  auto found = m_dialogs.find(&top);
  return found == m_dialogs.end() ? nullptr : found->second;
}

DialogWidget* QtBackend::WidgetFor(Window& top) {
  if (DialogWidget* widget = Find(top)) return widget;
  DialogWidget* widget = new DialogWidget(top);
  m_dialogs[&top] = widget;
  return widget;
}

QWidget* QtBackend::OwnerWidget(CWnd* owner) const {
  if (owner && owner->m_hWnd)
    if (DialogWidget* widget = Find(owner->m_hWnd->topLevel()); widget && widget->isVisible()) return widget;
  for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run)
    if (run->dialog)
      if (DialogWidget* widget = Find(*run->dialog); widget && widget->isVisible()) return widget;
  return nullptr;
}

void QtBackend::Show(Window& top) {
  DialogWidget* widget = WidgetFor(top);
  const bool modal = top.IsModal();
  QWidget* over = nullptr;
  for (auto run = m_runs.rbegin(); run != m_runs.rend() && !over; ++run)
    if (run->dialog && run->dialog != &top) over = Find(*run->dialog);
  widget->ShowOnScreen(modal, over);
}

void QtBackend::Destroy(Window& top) {
  for (Run& run : m_runs)
    if (run.dialog == &top) run.dialog = nullptr;
  auto found = m_dialogs.find(&top);
  if (found == m_dialogs.end()) return;
  DialogWidget* widget = found->second;
  m_dialogs.erase(found);
  // A dialog that was in front (also one hidden just before) hands the
  // keyboard back to the run below it; a busy notice, or any dialog while
  // the user works in another program, leaves the focus where it is.
  const bool was_active = widget->WasActive();
  widget->Detach();
  // Input that is being delivered to it is still on the stack.
  if (widget->Dispatching())
    widget->deleteLater();
  else
    delete widget;
  if (was_active) ActivateInnermostRun();
}

// The window the user faces again once another one (a busy notice) goes.
void QtBackend::ActivateInnermostRun() {
  for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
    if (!run->dialog) continue;
    if (DialogWidget* widget = Find(*run->dialog); widget && widget->isVisible()) {
      widget->activateWindow();
      return;
    }
  }
}

void QtBackend::WindowChanged(Window& window, WindowChange what) {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  Window& top = window.topLevel();
  if (what == WindowChange::Created) return;  // widgets come when the window is shown
  if (what == WindowChange::Destroyed) {
    if (&window == &top) Destroy(top);
    return;
  }
  if (what == WindowChange::Shown && &window == &top) {
    // A modal dialog appears when its run starts, once its show notification
    // has been handled, as on the system's own platform: an editor's first
    // fill (under its busy notice) runs before any of it is built or painted.
    if (top.IsModal() && !InRun(top)) return;
    Show(top);
    return;
  }
  if (DialogWidget* widget = Find(top)) widget->Apply(window, what);
}

bool QtBackend::InRun(const Window& dialog) const {
  return std::any_of(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.dialog == &dialog; });
}

void QtBackend::RunModal(Window& dialog) {
  if (!OnQtThread("a modal dialog")) {
    dialog.EndDialog(IDCANCEL);
    return;
  }
  DialogWidget* widget = WidgetFor(dialog);
  if (!widget->isVisible() && dialog.visible()) Show(dialog);
  QEventLoop loop;
  m_runs.push_back({&dialog, &loop});
  // The dialog takes the keyboard, also when a notice shown during its
  // initialisation had it.
  if (widget->isVisible()) widget->activateWindow();
  if (!dialog.HasEnded()) loop.exec(QEventLoop::DialogExec);
  for (auto run = m_runs.begin(); run != m_runs.end(); ++run) {
    if (run->loop == &loop) {
      m_runs.erase(run);
      break;
    }
  }
}

void QtBackend::EndModal(Window& dialog) {
  for (const Run& run : m_runs)
    if (run.dialog == &dialog) run.loop->exit(0);
}

int QtBackend::ShowMessageBox(const MessageBoxRequest& box) {
  if (!OnQtThread("a message box")) return DefaultAnswer(box.style);
  return RunMessageBox(box, OwnerWidget(box.owner));
}

int QtBackend::ShowFileDialog(const FileDialogRequest& request, std::string* path) {
  if (!OnQtThread("a file dialog")) return IDCANCEL;
  return RunFileDialog(request, OwnerWidget(request.owner), path);
}

QPoint QtBackend::PopupPoint(const PopupMenuRequest& request) const {
  if (m_popupPoint) return *m_popupPoint;
  // A menu asked for by the program: the model's screen point, in dialog
  // units from the owner dialog's origin, placed on that dialog's widget.
  if (request.owner && request.owner->m_hWnd) {
    Window& top = request.owner->m_hWnd->topLevel();
    if (DialogWidget* widget = Find(top); widget && widget->isVisible()) {
      const DialogMetrics& m = widget->metrics();
      return widget->mapToGlobal(QPoint(m.X(request.point.x - top.rect().left), m.Y(request.point.y - top.rect().top)));
    }
  }
  return QCursor::pos();
}

UINT QtBackend::TrackPopupMenu(const PopupMenuRequest& request) {
  if (!request.menu || !OnQtThread("a popup menu")) return 0;
  return RunPopupMenu(*request.menu, PopupPoint(request), OwnerWidget(request.owner));
}

void QtBackend::Beep() { QApplication::beep(); }

void QtBackend::SetWaitCursor(bool on) {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_waitCursors;
  } else if (m_waitCursors > 0) {
    QApplication::restoreOverrideCursor();
    --m_waitCursors;
  }
  // The platform sends the cursor to the window system at once (xcb
  // flushes it), so it shows during work that processes no events.
}

}  // namespace uikit::qt
