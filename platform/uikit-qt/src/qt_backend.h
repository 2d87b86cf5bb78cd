#pragma once
// QtBackend: uikit's Backend drawn with Qt Widgets. Dialogs get their widgets
// when they are first shown, a modal one when its run starts (a hidden
// dialog read for its limits never gets any), follow every change of the
// window model, and end when the model ends them; modal runs are nested
// QEventLoops; message boxes, file dialogs, popup menus and the wait cursor
// are Qt's, told in the system's terms. The plugin registers the one
// QtBackend when it is loaded; Start makes the QApplication when uikit first
// takes it.
#include <QPoint>
#include <QPointer>
#include <optional>
#include <unordered_map>
#include <vector>

#include "uikit/backend.h"

class QEventLoop;
class QWidget;

namespace uikit::qt {

class DialogWidget;

class QtBackend final : public Backend {
 public:
  QtBackend() = default;
  ~QtBackend() override;
  static QtBackend* Instance();  // null until the backend started

  const char* name() const override;
  // The QApplication (the host's, else one made here) and the Japanese texts
  // of Qt's own dialogs; false with the reason when widgets cannot run here.
  bool Start(std::string* why) override;
  int ShowMessageBox(const MessageBoxRequest& box) override;
  void RunModal(Window& dialog) override;
  void EndModal(Window& dialog) override;
  int ShowFileDialog(const FileDialogRequest& request, std::string* path) override;
  UINT TrackPopupMenu(const PopupMenuRequest& request) override;
  void SetWaitCursor(bool on) override;
  void Beep() override;
  void WindowChanged(Window& window, WindowChange what) override;

  // The widget of a top-level window, made now from the model when it has none.
  DialogWidget* WidgetFor(Window& top);
  DialogWidget* Find(const Window& top) const;
  // The widget that owns a box or a file dialog: the owner's dialog, else
  // the dialog of the innermost modal run; null when none is shown.
  QWidget* OwnerWidget(CWnd* owner) const;
  // Where the right click that is being delivered happened: the next popup
  // menu opens there rather than at the model's point.
  void SetPopupPoint(std::optional<QPoint> global) { m_popupPoint = global; }

 private:
  struct Run {
    Window* dialog;  // null once its window is destroyed
    QEventLoop* loop;
  };
  void Show(Window& top);
  bool InRun(const Window& dialog) const;
  void Destroy(Window& top);
  void ActivateInnermostRun();
  QPoint PopupPoint(const PopupMenuRequest& request) const;

  std::unordered_map<const Window*, DialogWidget*> m_dialogs;
  std::vector<Run> m_runs;
  std::optional<QPoint> m_popupPoint;
  int m_waitCursors = 0;
};

// The Qt side of the boxes and dialogs that the backend shows.
int RunMessageBox(const MessageBoxRequest& box, QWidget* parent);
int RunFileDialog(const FileDialogRequest& request, QWidget* parent, std::string* path);
UINT RunPopupMenu(const MenuNode& menu, const QPoint& global, QWidget* parent);

// Lets the window system catch up (expose, paint) without taking user input
// or running timers.
void FlushWindowSystem();

}  // namespace uikit::qt
