// The window model: dialog trees built from templates, their state and the
// backend's change notifications, and the list of top-level windows.
#include "uikit/window.h"

#include <algorithm>

#include "internal.h"
#include "uikit/backend.h"
#include "uikit/cp932.h"
#include "uikit/grid_control.h"
#include "uikit/module.h"
#include "uikit/styles.h"

namespace uikit {
namespace {

// Builds a dialog and its controls as one tree of Window objects and keeps their state.
// CreateDialogTree makes the tree from a template and adds its root to the list below; the root's
// destructor takes it out again. Setters store a value and then call Changed, which passes the
// change to the backend once the root is live. The template, module, focus and live flag are read
// from the root, so a child reaches them through topLevel().
std::vector<Window*>& TopLevels() {
  static std::vector<Window*> windows;
  return windows;
}

CRect RectOf(int x, int y, int cx, int cy) { return CRect(x, y, x + cx, y + cy); }

}  // namespace

std::vector<Window*> TopLevelWindows() { return TopLevels(); }

// The caller owns the returned root, and the root owns its children. The tree keeps pointers to
// the template, its controls and the module, so these must outlive it. Null titles and captions
// become empty text.
std::unique_ptr<Window> Window::CreateDialogTree(const DialogTemplate& dialog, const Module* module) {
  std::unique_ptr<Window> top(new Window());
  top->m_kind = ControlKind::Dialog;
  top->m_id = int(dialog.id);
  top->m_text = dialog.title ? dialog.title : "";
  top->m_style = dialog.style;
  top->m_enabled = (dialog.style & WS_DISABLED) == 0;
  top->m_rect = RectOf(dialog.x, dialog.y, dialog.cx, dialog.cy);
  top->m_template = &dialog;
  top->m_module = module;
  for (const ControlTemplate& c : dialog.controls) {
    std::unique_ptr<Window> child(new Window());
    child->m_kind = c.kind;
    child->m_id = c.id;
    child->m_text = c.caption ? c.caption : "";
    child->m_style = c.style | WS_CHILD;
    child->m_enabled = (c.style & WS_DISABLED) == 0;
    child->m_visible = true;  // controls are created visible
    child->m_rect = RectOf(c.x, c.y, c.cx, c.cy);
    child->m_parent = top.get();
    child->m_control = &c;
    if (c.kind == ControlKind::NumericEdit) {
      if (!c.edit) ReportError(child->Describe() + ": a numeric edit without its saved properties");
      child->m_edit = std::make_unique<VelEditProperties>(c.edit ? *c.edit : VelEditProperties{});
      child->m_text.clear();  // the initial value -1: empty
    } else if (c.kind == ControlKind::Grid) {
      if (!c.grid) ReportError(child->Describe() + ": a grid without its saved properties");
      child->m_grid = std::make_unique<GridControl>(c.grid);
    }
    top->m_children.push_back(std::move(child));
  }
  TopLevels().push_back(top.get());
  // Set only after the whole tree is built and listed, so the backend first hears of it through
  // Created, with all the children in place.
  top->m_live = true;
  CurrentBackend().WindowChanged(*top, WindowChange::Created);
  return top;
}

Window::~Window() {
  if (!m_parent) {
    // Sent before anything is torn down, so the backend can still read the children and texts.
    // Only a root announces this; its children go with it.
    if (m_live) CurrentBackend().WindowChanged(*this, WindowChange::Destroyed);
    auto& windows = TopLevels();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  }
  m_focus = nullptr;
  m_children.clear();
  // A CWnd object may outlive its window. With the handle cleared, later calls through Bound
  // report an unbound object instead of using a dead pointer.
  if (m_attached) m_attached->m_hWnd = nullptr;
  if (m_wrapper) m_wrapper->m_hWnd = nullptr;
}

void Window::Changed(WindowChange what) {
  Window& top = topLevel();
  if (top.m_live) CurrentBackend().WindowChanged(*this, what);
}

bool Window::IsShownOnScreen() const {
  for (const Window* w = this; w; w = w->m_parent)
    if (!w->m_visible) return false;
  return true;
}

Window& Window::topLevel() {
  Window* w = this;
  while (w->m_parent) w = w->m_parent;
  return *w;
}

// Looks at direct children only; if two share an id, the first one created wins.
Window* Window::FindChild(int id) const {
  for (const auto& child : m_children)
    if (child->m_id == id) return child.get();
  return nullptr;
}

const DialogTemplate* Window::dialogTemplate() const { return const_cast<Window*>(this)->topLevel().m_template; }

const Module* Window::module() const { return const_cast<Window*>(this)->topLevel().m_module; }

std::string Window::Describe() const {
  const Window& top = const_cast<Window*>(this)->topLevel();
  std::string dialog = "dialog " + std::to_string(top.m_id) + " " + internal::Quoted(top.m_text);
  if (this == &top) return dialog;
  return std::string(ControlKindName(m_kind)) + " " + std::to_string(m_id) + " of " + dialog;
}

void Window::SetText(std::string_view text) {
  if (m_text == text) return;
  m_text.assign(text.data(), text.size());
  Changed(WindowChange::Text);
}

void Window::SetStyle(DWORD style) {
  if (m_style == style) return;
  m_style = style;
  Changed(WindowChange::Style);
}

void Window::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Changed(WindowChange::Enabled);
}

void Window::SetVisible(bool visible) {
  if (m_visible == visible) return;
  m_visible = visible;
  Changed(visible ? WindowChange::Shown : WindowChange::Hidden);
}

void Window::Move(const CRect& rect) {
  m_rect = rect;
  Changed(WindowChange::Moved);
}

void Window::Invalidate() { Changed(WindowChange::Invalidated); }

void Window::SetRedraw(bool on) {
  if (m_redraw == on) return;
  m_redraw = on;
  Changed(WindowChange::Redraw);
}

bool Window::IsPushButton() const {
  if (m_kind != ControlKind::Button) return false;
  DWORD type = buttonType();
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

bool Window::IsCheckBox() const {
  return m_kind == ControlKind::Button && (buttonType() == BS_CHECKBOX || buttonType() == BS_AUTOCHECKBOX);
}

bool Window::IsRadioButton() const {
  return m_kind == ControlKind::Button && (buttonType() == BS_RADIOBUTTON || buttonType() == BS_AUTORADIOBUTTON);
}

bool Window::IsGroupBox() const { return m_kind == ControlKind::Button && buttonType() == BS_GROUPBOX; }

void Window::SetCheck(int check) {
  if (m_check == check) return;
  m_check = check;
  Changed(WindowChange::Check);
}

void Window::SetRefusal(std::string_view message) {
  if (m_refusal == message) return;
  m_refusal = std::string(message);
  Changed(WindowChange::Refusal);
}

void Window::SelectAllText() {
  if (m_kind == ControlKind::Edit || m_kind == ControlKind::NumericEdit) Changed(WindowChange::SelectAll);
}

// Returns the index the item got. A sorted list compares bytes and puts an equal text after those
// already there; otherwise the item goes last.
int Window::AddItem(std::string_view text) {
  const bool sorted = (m_kind == ControlKind::ListBox && (m_style & LBS_SORT)) ||
                      (m_kind == ControlKind::ComboBox && (m_style & CBS_SORT));
  auto at = m_items.end();
  if (sorted)
    at = std::upper_bound(m_items.begin(), m_items.end(), text,
                          [](std::string_view a, const std::string& b) { return a < std::string_view(b); });
  const int index = int(at - m_items.begin());
  m_items.insert(at, std::string(text));
  // Keeps the same item selected: with "A", "C" and selection 1, a sorted "B" goes in at 1 and the
  // selection becomes 2. With no selection, -1 is below every index and stays.
  if (m_selection >= index) ++m_selection;
  Changed(WindowChange::Items);
  return index;
}

// An index of -1 appends, and the sort styles are ignored here. Other indexes outside the list
// return -1 and change nothing.
int Window::InsertItem(int index, std::string_view text) {
  if (index < -1 || index > int(m_items.size())) return -1;
  if (index == -1) index = int(m_items.size());
  m_items.insert(m_items.begin() + index, std::string(text));
  if (m_selection >= index) ++m_selection;
  Changed(WindowChange::Items);
  return index;
}

bool Window::DeleteItem(int index) {
  if (index < 0 || index >= int(m_items.size())) return false;
  m_items.erase(m_items.begin() + index);
  if (m_selection == index)
    m_selection = -1;
  else if (m_selection > index)
    --m_selection;
  Changed(WindowChange::Items);
  return true;
}

void Window::ClearItems() {
  if (m_items.empty() && m_selection == -1) return;
  m_items.clear();
  m_selection = -1;
  Changed(WindowChange::Items);
}

// An index outside the list clears the selection. The return value tells whether the index was
// valid, not whether anything changed.
bool Window::SetSelection(int index) {
  const bool valid = index >= 0 && index < int(m_items.size());
  const int selection = valid ? index : -1;
  if (selection != m_selection) {
    m_selection = selection;
    Changed(WindowChange::Selection);
  }
  return valid;
}

// Focus is kept on the root whichever window this is called on; null means that no child has it.
void Window::SetFocus(Window* child) {
  Window& top = topLevel();
  if (top.m_focus == child) return;
  top.m_focus = child;
  top.Changed(WindowChange::Focus);
}

// An attached object comes first, so messages reach its class's message map. Otherwise one plain
// CWnd is made on first use and owned by the window, so repeated calls give the same pointer.
CWnd* Window::Handle() {
  if (m_attached) return m_attached;
  if (!m_wrapper) {
    m_wrapper = std::make_unique<CWnd>();
    m_wrapper->m_hWnd = this;
  }
  return m_wrapper.get();
}

}  // namespace uikit
