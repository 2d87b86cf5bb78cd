#pragma once
// DialogWidget: the top-level widget of one dialog window, built from the
// window model (its template's size in dialog units and font, its controls
// in template order, which is also the tab order). It draws the model's
// changes and hands the keys that dialogs take (Enter, Esc, the close box)
// to the model; its ControlViews do the same for each control.
#include <QDialog>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "fonts.h"
#include "uikit/window.h"

namespace uikit::qt {

class ControlView;

class DialogWidget final : public QDialog {
 public:
  explicit DialogWidget(Window& window);
  ~DialogWidget() override;

  // Null once the model's window is gone (the widget may outlive it briefly).
  Window* window() const { return m_window; }
  const DialogMetrics& metrics() const { return *m_metrics; }
  ControlView* ViewOf(const Window& control) const;
  const std::vector<std::unique_ptr<ControlView>>& views() const { return m_views; }

  // The model changed.
  void Apply(Window& changed, WindowChange what);
  // A text's rectangle widened to width pixels, in the direction of its
  // alignment, as far as the dialog's edge and the controls beside it allow.
  QRect Widened(const ControlView& text, const QRect& rect, int width, Qt::Alignment alignment) const;
  // A table editor (a dialog whose template holds a grid) can be enlarged,
  // its template's size the smallest; other dialogs keep their size.
  bool Grows() const { return m_grid != nullptr; }
  // A control's place (pixels, from its template) in the dialog as it has
  // grown: the grid grows right and down, showing more rows; what stands
  // right of the grid follows the right edge, what stands below it the
  // bottom; the rest (the headings over the grid) stays where it is.
  QRect Anchored(const Window& control, const QRect& place) const;
  // Shows the dialog (modal: blocking every other window) and paints it at
  // once, before the caller's work goes on.
  void ShowOnScreen(bool modal, QWidget* over);
  // The model's window is being destroyed: let go of it and every control.
  void Detach();

  // Model to widgets: the widgets' own signals are not input meanwhile.
  bool Applying() const { return m_applying > 0; }
  class ApplyingScope {
   public:
    explicit ApplyingScope(DialogWidget& dialog) : m_dialog(dialog) { ++m_dialog.m_applying; }
    ~ApplyingScope() { --m_dialog.m_applying; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

   private:
    DialogWidget& m_dialog;
  };
  // Hands one piece of user input to the model: the other controls settle
  // first (except `from`); nothing while the widget is applying the model
  // or after the window is gone.
  void Deliver(const std::function<void()>& input, ControlView* from = nullptr);
  // Whether input is being delivered now (the widget must not be deleted).
  bool Dispatching() const { return m_dispatching > 0; }
  // In front now, or when the model last hid it: only such a dialog hands
  // the keyboard back as it goes, never one the user was not facing.
  bool WasActive() const { return isActiveWindow() || m_activeWhenHidden; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Qt's own ways of ending a dialog: the model alone ends it.
  void reject() override {}
  void accept() override {}
  void done(int) override {}

 private:
  void FollowFocus(QObject* widget);
  bool TakeDialogKey(QKeyEvent* event);
  void TakeMenuKey();
  void BuildViews();
  void Rebuild(Window& control);
  void LinkLabels();
  void RestoreOrder();
  void RestoreStacking();
  void ApplyFocus();
  void ApplyDefaultLook();
  void PaintNow();
  static bool CanRaise();
  void Place(QWidget* over);
  void ApplySize();

  Window* m_window;
  const DialogMetrics* m_metrics;
  std::vector<std::unique_ptr<ControlView>> m_views;  // template order
  std::unordered_map<const Window*, ControlView*> m_byWindow;
  int m_applying = 0;
  int m_dispatching = 0;
  bool m_placed = false;
  bool m_activeWhenHidden = false;
  const Window* m_grid = nullptr;  // the grid of a table editor
  QSize m_growth;                  // beyond the template's size, pixels
};

}  // namespace uikit::qt
