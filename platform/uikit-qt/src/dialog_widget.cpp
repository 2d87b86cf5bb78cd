// A dialog's widget: built from the window model, placed, shown and painted,
// and the keys and the close box handed to the model.
//
// Sections: building | the model's changes | showing | input.
#include "dialog_widget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "control_views.h"
#include "qt_backend.h"
#include "text.h"
#include "uikit/input.h"
#include "uikit/messages.h"
#include "uikit/styles.h"
#include "uikit/wnd.h"

namespace uikit::qt {
namespace {

const DialogMetrics& MetricsOf(const Window& window) {
  const DialogTemplate* dialog = window.dialogTemplate();
  return MetricsFor(dialog ? dialog->font : DialogFont{nullptr, 9});
}

Qt::WindowFlags FlagsFor(DWORD style, bool grows) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (grows) flags |= Qt::WindowMaximizeButtonHint;
  if ((style & WS_CAPTION) == WS_CAPTION)
    flags |= Qt::WindowTitleHint;
  else
    flags |= Qt::FramelessWindowHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  return flags;
}

}  // namespace

// ---------------------------------------------------------------- building

DialogWidget::DialogWidget(Window& window) : QDialog(nullptr), m_window(&window), m_metrics(&MetricsOf(window)) {
  ApplyingScope applying(*this);
  for (const auto& child : window.children())
    if (child->kind() == ControlKind::Grid) {
      m_grid = child.get();
      break;
    }
  setWindowFlags(FlagsFor(window.style(), Grows()));
  setFont(m_metrics->font);
  setWindowTitle(FromCp932(window.text()));
  ApplySize();
  setSizeGripEnabled(false);
  setObjectName(QString::number(window.id()));
  BuildViews();
  setEnabled(window.enabled());
}

DialogWidget::~DialogWidget() { Detach(); }

void DialogWidget::BuildViews() {
  for (const auto& child : m_window->children()) {
    std::unique_ptr<ControlView> view = MakeControlView(*child, *this);
    view->widget()->setObjectName(QString::number(child->id()));  // found by its id
    view->widget()->installEventFilter(this);
    m_byWindow[child.get()] = view.get();
    m_views.push_back(std::move(view));
  }
  for (const auto& view : m_views) view->ApplyAll();
  LinkLabels();
  RestoreOrder();
  RestoreStacking();
  ApplyDefaultLook();
}

ControlView* DialogWidget::ViewOf(const Window& control) const {
  auto found = m_byWindow.find(&control);
  return found == m_byWindow.end() ? nullptr : found->second;
}

// A static text's mnemonic moves the focus to the control after it that takes it.
void DialogWidget::LinkLabels() {
  for (std::size_t i = 0; i < m_views.size(); ++i) {
    if (!m_views[i]->WantsBuddy()) continue;
    for (std::size_t j = i + 1; j < m_views.size(); ++j) {
      if (m_views[j]->window().style() & WS_TABSTOP) {
        m_views[i]->SetBuddy(m_views[j]->widget());
        break;
      }
    }
  }
}

// Template order is the tab order.
void DialogWidget::RestoreOrder() {
  QWidget* previous = nullptr;
  for (const auto& view : m_views) {
    QWidget* widget = view->widget();
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

// As in a dialog of the platform, the first control of the template lies on
// top (header buttons over the grid they touch); group boxes, which only
// frame, lie under everything.
void DialogWidget::RestoreStacking() {
  for (auto view = m_views.rbegin(); view != m_views.rend(); ++view) (*view)->widget()->raise();
  for (const auto& view : m_views)
    if (view->IsFrame()) view->widget()->lower();
}

QRect DialogWidget::Widened(const ControlView& text, const QRect& rect, int width, Qt::Alignment alignment) const {
  if (width <= rect.width()) return rect;
  int leftmost = 0, rightmost = this->width();  // the room: [leftmost, rightmost)
  for (const auto& view : m_views) {
    if (view.get() == &text || view->IsFrame() || !view->window().visible()) continue;
    const QRect other = view->Footprint();
    if (other.bottom() < rect.top() || other.top() > rect.bottom()) continue;  // not beside it
    if (other.left() > rect.right())
      rightmost = std::min(rightmost, other.left());
    else if (other.right() < rect.left())
      leftmost = std::max(leftmost, other.right() + 1);
  }
  int left = rect.left(), right = rect.left() + rect.width();  // [left, right)
  const int more = width - rect.width();
  if (alignment & Qt::AlignRight) {
    left = std::max(leftmost, left - more);
  } else if (alignment & Qt::AlignHCenter) {
    left = std::max(leftmost, left - more / 2);
    right = std::min(rightmost, left + width);
  } else {
    right = std::min(rightmost, right + more);
  }
  return QRect(left, rect.top(), std::max(right - left, rect.width()), rect.height());
}

void DialogWidget::Rebuild(Window& control) {
  auto at = std::find_if(m_views.begin(), m_views.end(), [&](const auto& v) { return &v->window() == &control; });
  if (at == m_views.end()) return;
  std::unique_ptr<ControlView> view = MakeControlView(control, *this);
  QWidget* old = (*at)->widget();
  view->widget()->stackUnder(old);
  view->widget()->setObjectName(old->objectName());
  view->widget()->installEventFilter(this);
  const bool focused = old->hasFocus();
  m_byWindow[&control] = view.get();
  std::swap(*at, view);  // the old view goes at the end of this scope
  (*at)->ApplyAll();
  if (focused) (*at)->widget()->setFocus();
  LinkLabels();
  RestoreOrder();
  RestoreStacking();
  ApplyDefaultLook();
}

// The template's size; a table editor may grow from it (nothing of it is
// kept: each run opens at the template's size).
void DialogWidget::ApplySize() {
  const QSize size = m_metrics->Size(m_window->rect().Width(), m_window->rect().Height());
  if (!Grows()) {
    setFixedSize(size);
    return;
  }
  setMinimumSize(size);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(isVisible() ? size.expandedTo(this->size()) : size);
}

QRect DialogWidget::Anchored(const Window& control, const QRect& place) const {
  if (!m_grid || m_growth.isNull()) return place;
  if (&control == m_grid) return place.adjusted(0, 0, m_growth.width(), m_growth.height());
  const CRect& grid = m_grid->rect();
  const CRect& at = control.rect();
  const int dx = at.left >= grid.right ? m_growth.width() : 0;
  const int dy = at.top >= grid.bottom ? m_growth.height() : 0;
  return place.translated(dx, dy);
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!m_window || !Grows()) return;
  const QSize growth =
      (size() - m_metrics->Size(m_window->rect().Width(), m_window->rect().Height())).expandedTo(QSize(0, 0));
  if (growth == m_growth) return;
  m_growth = growth;
  ApplyingScope applying(*this);
  for (const auto& view : m_views) view->widget()->setGeometry(view->Placement());
}

void DialogWidget::Detach() {
  if (!m_window) return;
  ApplyingScope applying(*this);
  hide();
  m_byWindow.clear();
  m_views.clear();  // each view lets go of its window (a grid of its model)
  m_window = nullptr;
}

// ---------------------------------------------------------------- the model's changes

void DialogWidget::Apply(Window& changed, WindowChange what) {
  if (!m_window) return;
  ApplyingScope applying(*this);
  if (&changed != m_window) {
    ControlView* view = ViewOf(changed);
    if (!view) return;
    if (what == WindowChange::Style && view->NeedsRebuild(view->builtStyle())) {
      Rebuild(changed);
      return;
    }
    view->Apply(what);
    if (what == WindowChange::Style || what == WindowChange::Enabled) ApplyDefaultLook();
    return;
  }
  switch (what) {
    case WindowChange::Hidden:
      m_activeWhenHidden = isActiveWindow();
      hide();
      break;
    case WindowChange::Text: setWindowTitle(FromCp932(m_window->text())); break;
    case WindowChange::Enabled: setEnabled(m_window->enabled()); break;
    case WindowChange::Focus: ApplyFocus(); break;
    case WindowChange::Moved: ApplySize(); break;
    case WindowChange::Invalidated:
      update();
      for (const auto& view : m_views) view->Apply(WindowChange::Invalidated);
      break;
    case WindowChange::Redraw: setUpdatesEnabled(m_window->redraw()); break;
    default: break;
  }
}

void DialogWidget::ApplyFocus() {
  Window* focus = m_window ? m_window->focus() : nullptr;
  ControlView* view = focus ? ViewOf(*focus) : nullptr;
  if (view && view->widget()->isVisibleTo(this) && !view->widget()->hasFocus()) view->widget()->setFocus();
  ApplyDefaultLook();
}

// The default-button look follows the focus, as Enter does (input::DefaultButton).
void DialogWidget::ApplyDefaultLook() {
  if (!m_window) return;
  const Window* default_button = input::DefaultButton(*m_window);
  for (const auto& view : m_views) view->SetDefaultLook(&view->window() == default_button);
}

// ---------------------------------------------------------------- showing

void DialogWidget::Place(QWidget* over) {
  if (m_placed) return;
  m_placed = true;
  QRect area;
  if (over && over->isVisible())
    area = over->frameGeometry();
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  if (!area.isEmpty()) move(area.center() - QPoint(width() / 2, height() / 2));
  if (over) {
    winId();  // the native window, to be told its owner
    if (windowHandle() && over->windowHandle()) windowHandle()->setTransientParent(over->windowHandle());
  }
}

void DialogWidget::ShowOnScreen(bool modal, QWidget* over) {
  if (!m_window) return;
  ApplyingScope applying(*this);
  setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  // A notice without input (the busy notice) leaves the focus where it is.
  setAttribute(Qt::WA_ShowWithoutActivating, !modal);
  m_activeWhenHidden = false;
  const bool opening = !m_placed;
  Place(over);
  show();
  if (CanRaise()) raise();
  if (modal) activateWindow();
  ApplyFocus();
  // The field that has the focus as the dialog opens has its text selected,
  // so that typing replaces it (Tab selects as the line edit focuses).
  if (opening && modal && m_window->focus())
    if (ControlView* view = ViewOf(*m_window->focus())) view->Apply(WindowChange::SelectAll);
  // A modal dialog is painted by its run; a modeless one (the busy notice)
  // comes just before work during which nothing is painted, so it is
  // painted now.
  if (!modal) PaintNow();
}

// Qt's platforms without a window manager say that they cannot raise.
bool DialogWidget::CanRaise() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// As a splash screen is painted: once the window system has exposed the
// window (which takes its events, none of the user's, no timers), then at once.
void DialogWidget::PaintNow() {
  QElapsedTimer waited;
  waited.start();
  constexpr int kExposeWaitMs = 1000;
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < kExposeWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers, 10);
  repaint();
  FlushWindowSystem();
}

// ---------------------------------------------------------------- input

void DialogWidget::Deliver(const std::function<void()>& input, ControlView* from) {
  if (!m_window || Applying()) return;
  ++m_dispatching;
  // Settling may reach the dialog's handlers, which may change its controls.
  std::vector<QPointer<ControlView>> views;
  for (const auto& view : m_views)
    if (view.get() != from) views.emplace_back(view.get());
  for (const QPointer<ControlView>& view : views)
    if (view && m_window) view->Settle();
  if (m_window) input();
  --m_dispatching;
}

// Enter presses the focused push button, else the default button, and Esc
// cancels, through the model's key path (PreTranslateMessage first), from
// whichever control has the focus.
bool DialogWidget::TakeDialogKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
      (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    TakeMenuKey();
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;
  WPARAM key = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    key = VK_RETURN;
  else if (event->key() == Qt::Key_Escape)
    key = VK_ESCAPE;
  else
    return false;
  Deliver([this, key] { input::PressKey(*m_window, key); });
  return true;
}

// The Menu key and Shift+F10: the focused control's context menu, opening
// where that control says (a grid's active cell).
void DialogWidget::TakeMenuKey() {
  if (!m_window) return;
  Window* focus = m_window->focus();
  ControlView* view = focus ? ViewOf(*focus) : nullptr;
  QtBackend* backend = QtBackend::Instance();
  if (backend && view) backend->SetPopupPoint(view->KeyboardMenuPoint());
  Deliver([this] { input::PressKey(*m_window, VK_APPS); });
  if (backend) backend->SetPopupPoint(std::nullopt);
}

// The model's focus is the control whose widget has Qt's: it moves when a
// widget gets the focus, and a key goes to the control it was sent to.
void DialogWidget::FollowFocus(QObject* widget) {
  if (!m_window || Applying()) return;
  for (const auto& view : m_views) {
    if (view->widget() != widget) continue;
    Window* control = &view->window();
    if (m_window->focus() != control) {
      // The focus is there already; the model's Focus change still brings
      // the default-button look along (ApplyFocus).
      ApplyingScope applying(*this);
      control->Handle()->SetFocus();
    }
    break;
  }
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    FollowFocus(watched);
    if (TakeDialogKey(static_cast<QKeyEvent*>(event))) return true;
  }
  if (event->type() == QEvent::FocusIn) FollowFocus(watched);
  return QDialog::eventFilter(watched, event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  if (!TakeDialogKey(event)) QDialog::keyPressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the model closes the dialog, or does not
  Deliver([this] { input::CloseBox(*m_window); });
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace uikit::qt
