// User input as a control on screen takes it, told to the dialog through
// the same messages as real input.
#include "uikit/input.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "internal.h"
#include "uikit/backend.h"
#include "uikit/cp932.h"
#include "uikit/grid_control.h"
#include "uikit/message_map.h"
#include "uikit/spreadsheet.h"
#include "uikit/styles.h"
#include "uikit/vel_edit.h"

namespace uikit::input {
namespace {

// A control a person can reach: shown and enabled, in a dialog that is enabled.
bool Reachable(const Window& control) {
  // The walk starts at the control itself and goes up through its parents, so one disabled
  // ancestor is enough to make the control unreachable.
  if (!control.IsShownOnScreen()) return false;
  for (const Window* w = &control; w; w = w->parent())
    if (!w->enabled()) return false;
  return true;
}

void Notify(Window& control, UINT code) {
  // SendMessage returns only after the dialog's handler has run. Callers therefore put the control
  // into its new state first and notify last. A window without a parent notifies nobody.
  if (Window* dialog = control.parent())
    dialog->Handle()->SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(control.id()), code), reinterpret_cast<LPARAM>(&control));
}

void RaiseEvent(Window& control, UINT event, long a, long b) {
  // The arguments live on this stack frame and the message carries only their address, so the
  // event has to be sent, never posted.
  EventArgs args;
  args.values[0] = a;
  args.values[1] = b;
  if (Window* dialog = control.parent())
    dialog->Handle()->SendMessage(WM_CONTROL_EVENT, MAKEWPARAM(unsigned(control.id()), event), reinterpret_cast<LPARAM>(&args));
}

void Focus(Window& control) { control.topLevel().SetFocus(&control); }

// The characters of a text as keystrokes: a double-byte character is one.
std::vector<std::string_view> Keystrokes(std::string_view text) {
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte at the very end of the text has no partner and counts as one keystroke. The
    // bytes 82 A0 31 give two keys: the pair 82 A0, then "1".
    const std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    keys.push_back(text.substr(i, width));
    i += width;
  }
  return keys;
}

// A push button, also one that draws itself (the editors' column-header
// buttons): Enter on it, focused, presses it rather than the default button.
bool IsPushButton(const Window& control) {
  const DWORD type = control.buttonType();
  return control.kind() == ControlKind::Button &&
         (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

// A text's keystrokes as a list is searched by typing: leading blanks
// (half- and full-width) dropped, full-width digits as a numeric edit takes
// them, ASCII letters in lower case. Walked in place, allocating nothing.
class SearchedKeys {
 public:
  explicit SearchedKeys(std::string_view text) : m_rest(internal::WithoutLeadingBlanks(text)) {}
  bool done() const { return m_rest.empty(); }
  std::string_view Next() {
    const unsigned char b = static_cast<unsigned char>(m_rest[0]);
    const std::size_t width = IsCp932LeadByte(b) && m_rest.size() > 1 ? 2 : 1;
    std::string_view key = m_rest.substr(0, width);
    m_rest.remove_prefix(width);
    m_folded = width == 2 ? internal::NumericHalfWidth(b, static_cast<unsigned char>(key[1])) : char(b);
    if (m_folded >= 'A' && m_folded <= 'Z') m_folded = char(m_folded - 'A' + 'a');
    return m_folded ? std::string_view(&m_folded, 1) : key;
  }

 private:
  std::string_view m_rest;
  char m_folded = 0;
};

// Whether a text, searched as above, begins with what was typed. A lone
// lead byte typed last still matches the character it begins.
bool BeginsAsTyped(std::string_view text, std::string_view typed) {
  SearchedKeys have(text), wanted(typed);
  while (!wanted.done()) {
    if (have.done()) return false;
    const std::string_view key = wanted.Next();
    if (have.Next().compare(0, key.size(), key) != 0) return false;
  }
  return true;
}

std::string_view WithoutPadding(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Scrolls the grid so that row shows, as a person would before clicking it.
void ScrollIntoView(Window& window, GridControl& grid, long row) { grid.ScrollIntoView(row, window.rect().Height()); }

// The keys a focused grid keeps rather than the dialog.
bool GridKeepsKey(WPARAM key) {
  switch (key) {
    case VK_RETURN:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
  }
}

// The point of a control where a menu asked from the keyboard opens: a
// grid's active cell (scrolled into sight), else the control's centre.
CPoint KeyboardMenuPoint(Window& control) {
  if (GridControl* grid = control.grid()) {
    const long row = grid->activeRow;
    if (grid->IsDataCell(grid->activeColumn, row)) {
      ScrollIntoView(control, *grid, row);
      const CRect cell = grid->CellRect(grid->activeColumn, row);
      return CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    }
    return CPoint(0, 0);  // no cell: the grid's corner
  }
  return CPoint(control.rect().Width() / 2, control.rect().Height() / 2);
}

bool ContextMenuAt(Window& control, CPoint client) {
  CWnd* wnd = control.Handle();
  // WM_CONTEXTMENU carries screen coordinates, while the callers work in the control's own, so the
  // point is converted first.
  CPoint screen = client;
  wnd->ClientToScreen(&screen);
  wnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&control), MAKELPARAM(screen.x, screen.y));
  return true;
}

}  // namespace

bool Click(Window& button) {
  // A group box is also of kind Button, so it has to be refused by name here.
  if (button.kind() != ControlKind::Button || button.IsGroupBox() || !Reachable(button)) return false;
  Focus(button);
  switch (button.buttonType()) {
    case BS_AUTOCHECKBOX:
      // Any state other than checked, including an indeterminate one, turns into checked.
      button.SetCheck(button.check() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTORADIOBUTTON: {
      // The group: the radio buttons around this one up to WS_GROUP marks.
      const auto& siblings = button.parent()->children();
      std::size_t at = 0;
      while (siblings[at].get() != &button) ++at;
      // Walking back stops at a button that carries WS_GROUP or has no radio button before it.
      // Take A (WS_GROUP), B, C, D (WS_GROUP) and a click on C: first goes from 2 to 0, and the
      // loop below sets A, B and C and breaks at D.
      std::size_t first = at;
      while (first > 0 && !(siblings[first]->style() & WS_GROUP) && siblings[first - 1]->IsRadioButton()) --first;
      for (std::size_t i = first; i < siblings.size(); ++i) {
        Window& other = *siblings[i];
        // The first button is exempt, since its own WS_GROUP mark opens the group rather than
        // ending it.
        if (i > first && ((other.style() & WS_GROUP) || !other.IsRadioButton())) break;
        other.SetCheck(&other == &button ? BST_CHECKED : BST_UNCHECKED);
      }
      break;
    }
    default:
      break;
  }
  // Push buttons have no state to change and come straight here. The check marks are already set,
  // so the handler reads the new ones.
  Notify(button, BN_CLICKED);
  return true;
}

bool SetCheck(Window& checkBox, bool checked) {
  if (!checkBox.IsCheckBox() || !Reachable(checkBox)) return false;
  // A box already in the wanted state is left alone: no focus change, no BN_CLICKED, yet success.
  if ((checkBox.check() == BST_CHECKED) == checked) return true;
  return Click(checkBox);
}

bool SelectItem(Window& list, int index) {
  const bool combo = list.kind() == ControlKind::ComboBox;
  if ((!combo && list.kind() != ControlKind::ListBox) || !Reachable(list)) return false;
  if (index < 0 || index >= int(list.items().size())) return false;
  Focus(list);
  // The selection is set before the message so that the handler reads the new item. Selecting the
  // current item again still notifies.
  list.SetSelection(index);
  if (combo)
    Notify(list, CBN_SELCHANGE);
  else if (list.style() & LBS_NOTIFY)
    Notify(list, LBN_SELCHANGE);
  return true;
}

bool DoubleClickItem(Window& list, int index) {
  // The kind is tested first so that a combo box is refused before its selection moves. SelectItem
  // then sends LBN_SELCHANGE ahead of the double-click, as a real first click does.
  if (list.kind() != ControlKind::ListBox || !SelectItem(list, index)) return false;
  if (list.style() & LBS_NOTIFY) Notify(list, LBN_DBLCLK);
  return true;
}

bool TypeToFind(Window& list, std::string_view typed) {
  if (list.kind() != ControlKind::ListBox || !Reachable(list) || typed.empty()) return false;
  const auto& items = list.items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (BeginsAsTyped(items[i], typed)) return SelectItem(list, int(i));
  return false;
}

bool TypeText(Window& edit, std::string_view text) {
  if ((edit.kind() != ControlKind::Edit && edit.kind() != ControlKind::NumericEdit) || !Reachable(edit)) return false;
  Focus(edit);
  // The old text is selected whole: the first keystroke the control takes
  // replaces it, refused keystrokes leave it; typing nothing deletes it.
  const std::string before = edit.text();
  const VelEditProperties* rules = edit.editProperties();
  std::string typed;
  bool replaced = text.empty();
  for (std::string_view key : Keystrokes(text)) {
    std::string candidate = (replaced ? typed : std::string()) + std::string(key);
    std::optional<std::string> kept;
    if (rules)
      kept = VelTypedText(*rules, candidate);
    else if (static_cast<unsigned char>(key[0]) >= 0x20)
      kept = std::move(candidate);
    if (!kept) {
      if (rules) Beep();
      continue;
    }
    typed = std::move(*kept);
    replaced = true;
  }
  if (!replaced) typed = before;
  if (typed != before) {
    edit.SetText(typed);
    if (rules) {
      edit.SetTypedByUser(true);
      edit.SetChangePending(true);
    } else {
      Notify(edit, EN_CHANGE);
    }
  }
  if (rules) LeaveEdit(edit);
  return true;
}

bool TypeKeys(Window& edit, std::string_view text) {
  const VelEditProperties* rules = edit.editProperties();
  if (edit.kind() != ControlKind::NumericEdit || !rules || !Reachable(edit)) return false;
  std::optional<std::string> kept = VelTypedText(*rules, text);
  if (!kept) {
    Beep();
    return false;
  }
  Focus(edit);
  if (*kept == edit.text()) return true;
  edit.SetText(*kept);
  edit.SetTypedByUser(true);
  edit.SetChangePending(true);
  return true;
}

bool LeaveEdit(Window& edit) {
  const VelEditProperties* rules = edit.editProperties();
  if (edit.kind() != ControlKind::NumericEdit || !rules) return false;
  // What the user typed is judged at once: a refused text is marked, and
  // its change event waits until the field holds a value the control takes.
  if (edit.typedByUser()) {
    const VelVerdict verdict = JudgeVelEditText(*rules, edit.text(), true);
    edit.SetRefusal(VelRefusalText(*rules, verdict));
    if (verdict != VelVerdict::Acceptable) return false;
  }
  if (!edit.changePending()) return false;
  edit.SetChangePending(false);
  RaiseEvent(edit, CVel_Edit::kChangeEvent, 0, 0);
  return true;
}

bool PressKey(Window& dialog, WPARAM key) {
  if (dialog.kind() != ControlKind::Dialog || !dialog.visible() || !dialog.enabled()) return false;
  MSG msg;
  msg.hwnd = dialog.focus() ? dialog.focus() : &dialog;
  msg.message = WM_KEYDOWN;
  msg.wParam = key;
  // From the focus up to the dialog, each object may take the key first.
  for (Window* w = msg.hwnd; w; w = w->parent())
    if (w->attached() && w->attached()->PreTranslateMessage(&msg)) return true;
  Window* focus = dialog.focus();
  // A grid keeps Enter and its moving keys, as a spreadsheet does: the
  // default button takes Enter only from the dialog's other controls.
  if (focus && focus->grid() && GridKeepsKey(key) && Reachable(*focus)) {
    focus->Handle()->SendMessage(WM_KEYDOWN, key, 0);
    return true;
  }
  if (key == VK_APPS) {
    if (!focus || !Reachable(*focus)) return false;
    return ContextMenuAt(*focus, KeyboardMenuPoint(*focus));
  }
  // Enter presses the default button (a focused push button is the default
  // while it has the focus); with none, the dialog still gets IDOK.
  Window* button = nullptr;
  int id = 0;
  if (key == VK_RETURN) {
    button = DefaultButton(dialog);
    if (!button) button = dialog.FindChild(IDOK);
    id = button ? button->id() : IDOK;
  } else if (key == VK_ESCAPE) {
    button = dialog.FindChild(IDCANCEL);
    id = IDCANCEL;
  } else {
    return false;
  }
  if (button && !Reachable(*button)) return false;  // a disabled default button takes no Enter
  dialog.Handle()->SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return true;
}

Window* DefaultButton(Window& dialog) {
  if (Window* focus = dialog.focus(); focus && IsPushButton(*focus) && Reachable(*focus)) return focus;
  Window* found = nullptr;
  for (const auto& child : dialog.children())
    if (child->kind() == ControlKind::Button && child->buttonType() == BS_DEFPUSHBUTTON) found = child.get();
  if (found) return found;
  Window* ok = dialog.FindChild(IDOK);
  return ok && IsPushButton(*ok) ? ok : nullptr;
}

bool CloseBox(Window& dialog) {
  if (dialog.kind() != ControlKind::Dialog || !(dialog.style() & WS_SYSMENU) || !dialog.visible()) return false;
  dialog.Handle()->SendMessage(WM_CLOSE, 0, 0);
  return true;
}

bool ClickCell(Window& grid, long col, long row) {
  GridControl* control = grid.grid();
  if (!control || !Reachable(grid) || !control->IsRowCell(col, row)) return false;
  Focus(grid);
  ScrollIntoView(grid, *control, row);
  // The press at the cell's place, as the grid takes a press.
  const CRect cell = control->CellRect(col, row);
  grid.Handle()->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  grid.Handle()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  return true;
}

bool DoubleClickCell(Window& grid, long col, long row) {
  if (!ClickCell(grid, col, row)) return false;
  // The press and release have been handled by now, so the event's handler finds the grid as the
  // click left it.
  RaiseEvent(grid, CSpreadSheet::kDblClickEvent, col, row);
  return true;
}

bool RightClickCell(Window& grid, long col, long row) {
  GridControl* control = grid.grid();
  if (!control || !Reachable(grid) || !control->IsRowCell(col, row)) return false;
  ScrollIntoView(grid, *control, row);
  const CRect cell = control->CellRect(col, row);
  return ContextMenuAt(grid, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
}

bool RightClickGridSpace(Window& grid) {
  GridControl* control = grid.grid();
  if (!control || !Reachable(grid)) return false;
  // Just right of the last column, on the first row's line: in no cell.
  const CRect last = control->CellRect(control->model().columnCount(), 0);
  return ContextMenuAt(grid, CPoint(last.right, control->HeaderHeight()));
}

bool RightClick(Window& control) {
  if (!Reachable(control)) return false;
  // The point is the middle of the control: 80 by 20 gives (40, 10).
  return ContextMenuAt(control, CPoint(control.rect().Width() / 2, control.rect().Height() / 2));
}

std::string CopiedRow(const Window& grid) {
  const GridControl* control = grid.grid();
  if (!control || !control->IsDataCell(1, control->activeRow)) return {};
  const GridModel& model = control->model();
  const long row = control->activeRow;
  std::string copied;
  long first = 1;
  if (control->HasRowHeadings() && !model.data(row, 0).empty()) first = 0;
  for (long col = first; col <= model.columnCount(); ++col) {
    if (col > first) copied += '\t';
    copied += WithoutPadding(model.data(row, col));
  }
  return copied;
}

std::string ByteLimitTip(const VelEditProperties& rules) {
  if (rules.dataType != VelDataType::String || rules.maxLength <= 0) return {};
  char tip[64];
  std::snprintf(tip, sizeof tip, "%dバイトまでです", rules.maxLength);
  return tip;
}

}  // namespace uikit::input
