// A dialog's two directions: the model's state set on the native controls,
// and the user's input handed to the model through input.h.
//
// Sections: building | the model's changes | input.
#include "dialog_bridge.h"

#include "dialog_plan.h"
#include "grid_mirror.h"
#include "uikit/grid_control.h"
#include "uikit/input.h"
#include "uikit/label.h"
#include "uikit/messages.h"
#include "uikit/styles.h"
#include "uikit/vel_edit.h"
#include "uikit/wnd.h"
#include "win32_backend.h"

namespace uikit::win32 {
namespace {

// The notifications of the native controls, as the system numbers them.
constexpr unsigned kEditChanged = 0x0300;    // EN_CHANGE
constexpr unsigned kEditLostFocus = 0x0200;  // EN_KILLFOCUS
// The codes overlap between kinds of control and mean something only together with the kind, which
// is why Command switches on the kind first.
constexpr unsigned kButtonClicked = 0;       // BN_CLICKED
constexpr unsigned kListSelected = 1;        // LBN_SELCHANGE, CBN_SELCHANGE
constexpr unsigned kListDoubleClicked = 2;   // LBN_DBLCLK

}  // namespace

// ---------------------------------------------------------------- building

DialogBridge::DialogBridge(Window& top, Win32Backend& backend) : m_top(&top), m_backend(&backend) {
  // A control's index is its position among the children. PlanOf walks the same children in the
  // same order, so one number serves m_controls, m_grids, the plan and the native window's calls.
  // Changing the order in one place would send input to the wrong control.
  for (const auto& child : top.children()) {
    m_index[child.get()] = int(m_controls.size());
    m_controls.push_back(child.get());
  }
  // Has to exist before the grid mirrors, which are handed a reference to it.
  m_native = std::make_unique<native::DialogWindow>(PlanOf(top), *this);
  // One slot per control, so a control's index can be used here without a search; a null slot
  // marks a control that is no grid.
  m_grids.resize(m_controls.size());
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (m_controls[i]->grid()) m_grids[i] = std::make_unique<GridMirror>(*m_controls[i], *m_native, int(i));
}

DialogBridge::~DialogBridge() {
  // The mirrors refer to the native window and must go first. Left to the compiler, members would
  // be destroyed in reverse order of declaration, with m_native before m_grids.
  m_grids.clear();
  m_native.reset();
}

// Can run in the middle of Deliver, when a handler destroys the dialog. Clearing m_top makes the
// event functions return early from then on, also for events raised by Destroy, which is why
// Destroy comes last. Only the native window is closed; the m_native object stays until the
// destructor.
void DialogBridge::Detach() {
  m_grids.clear();  // each lets go of its grid model
  m_top = nullptr;
  m_controls.clear();
  m_index.clear();
  if (m_native) m_native->Destroy();
}

int DialogBridge::IndexOf(const Window& control) const {
  const auto found = m_index.find(&control);
  // The -1 is used by callers: Apply and ApplyFocus skip such a window, and ApplyDefaultLook
  // passes -1 on when there is no default button.
  return found == m_index.end() ? -1 : found->second;
}

// State goes first and focus second, since a disabled or hidden native control is no place for the
// focus. This also brings in model changes made since the constructor, which Apply ignored while
// there was no window.
void DialogBridge::Created() {
  ApplyAll();
  ApplyFocus();
}

void DialogBridge::ApplyAll() {
  if (!m_top) return;
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    Window& control = *m_controls[i];
    const int index = int(i);
    m_native->SetEnabled(index, control.enabled());
    m_native->SetVisible(index, control.visible());
    if (control.kind() == ControlKind::ListBox || control.kind() == ControlKind::ComboBox) {
      // Items before selection, because the selection is an index into them.
      m_native->SetItems(index, control.items());
      m_native->SetSelection(index, control.selection());
    } else if (control.kind() == ControlKind::Button) {
      m_native->SetCheck(index, control.check());
    } else if (m_grids[i]) {
      m_grids[i]->ApplyAll();
    } else {
      m_native->SetText(index, control.text());
    }
    if (!control.refusal().empty()) m_native->SetRefusal(index, control.refusal());
  }
}

// ---------------------------------------------------------------- the model's changes

void DialogBridge::Apply(Window& changed, WindowChange what) {
  // Changes made before the native window exists can be dropped: Created sets the whole state once
  // it does.
  if (!m_top || !Shown()) return;
  if (&changed == m_top) {
    switch (what) {
      case WindowChange::Text: m_native->SetTitle(m_top->text()); break;
      case WindowChange::Enabled: m_native->SetDialogEnabled(m_top->enabled()); break;
      case WindowChange::Shown:
      case WindowChange::Hidden: m_native->SetDialogVisible(m_top->visible()); break;  // a run's dialog steps aside
      case WindowChange::Focus: ApplyFocus(); break;
      case WindowChange::Invalidated: m_native->Repaint(-1); break;
      default: break;
    }
    return;
  }
  const int index = IndexOf(changed);
  // A window that is not a direct child of this dialog has no index, and its changes are ignored.
  if (index >= 0) ApplyControl(index, what);
}

// The index must be valid, as there is no bounds check here; Apply has made sure of it.
void DialogBridge::ApplyControl(int index, WindowChange what) {
  Window& control = *m_controls[std::size_t(index)];
  GridMirror* grid = m_grids[std::size_t(index)].get();
  switch (what) {
    case WindowChange::Shown:
    case WindowChange::Hidden: m_native->SetVisible(index, control.visible()); break;
    case WindowChange::Enabled:
      m_native->SetEnabled(index, control.enabled());
      // Enabling or disabling a button can change which one Enter would press, so the default look
      // is worked out again. The same goes for a change of style below.
      ApplyDefaultLook();
      break;
    case WindowChange::Text: m_native->SetText(index, control.text()); break;
    case WindowChange::Style:
      m_native->SetButtonStyle(index, control.style());
      m_native->SetText(index, control.text());
      ApplyDefaultLook();
      break;
    case WindowChange::Check: m_native->SetCheck(index, control.check()); break;
    case WindowChange::Items:
      m_native->SetItems(index, control.items());
      // Set again after the items, so that it refers to the new list.
      m_native->SetSelection(index, control.selection());
      break;
    case WindowChange::Selection: m_native->SetSelection(index, control.selection()); break;
    case WindowChange::Refusal: m_native->SetRefusal(index, control.refusal()); break;
    case WindowChange::SelectAll: m_native->SelectAll(index); break;
    case WindowChange::Redraw: m_native->SetRedraw(index, control.redraw()); break;
    case WindowChange::Invalidated:
      if (grid)
        grid->ShowActiveCell();
      else
        m_native->Repaint(index);
      break;
    default: break;
  }
}

void DialogBridge::ApplyFocus() {
  Window* focus = m_top ? m_top->focus() : nullptr;
  const int index = focus ? IndexOf(*focus) : -1;
  // Without a focused control in the model the native focus stays where it is; only the default
  // look is renewed.
  if (index >= 0) m_native->SetFocus(index);
  ApplyDefaultLook();
}

// The look follows the focus, as Enter does: a focused push button, also an
// owner-drawn header button, is the default one while it has the focus.
void DialogBridge::ApplyDefaultLook() {
  if (!m_top) return;
  const Window* button = input::DefaultButton(*m_top);
  m_native->SetDefaultButton(button ? IndexOf(*button) : -1);
}

// The centre of the control: left 10 and width 50 give x = 35. The outputs first hold dialog units
// and are then overwritten with screen coordinates.
void DialogBridge::KeyboardMenuPoint(const Window& control, int* x, int* y) const {
  // The model's point, in dialog units from the dialog's client origin.
  *x = control.rect().left + control.rect().Width() / 2;
  *y = control.rect().top + control.rect().Height() / 2;
  m_native->ClientDialogUnitsToScreen(*x, *y, x, y);
}

// ---------------------------------------------------------------- input

void DialogBridge::Deliver(const std::function<void()>& input, int from) {
  // Setting a native control makes it send notifications as if the user had acted. Dropping them
  // while Applying() holds keeps the model's own changes from coming back as input.
  if (!m_top || m_native->Applying()) return;
  // A counter and not a flag, because deliveries nest: a handler may open something modal, and
  // further input then arrives before this call returns. Dispatching() stays true until the
  // outermost one is done.
  ++m_dispatching;
  // Leaving a numeric edit settles it: its change event, or its refusal mark.
  for (std::size_t i = 0; i < m_controls.size() && m_top; ++i)
    if (int(i) != from && m_controls[i]->kind() == ControlKind::NumericEdit && m_controls[i]->changePending())
      input::LeaveEdit(*m_controls[i]);
  // Settling an edit may have run a handler that destroyed the dialog. The input functions hold
  // references to its controls and must not run after that.
  if (m_top) input();
  --m_dispatching;
}

bool DialogBridge::TypedText(int control, const Window& window, std::string* typed) {
  if (m_native->TextOf(control, typed)) return true;
  native::Beep();
  // The caller then skips Deliver, so the model never sees the refused text and the control shows
  // the model's again.
  m_native->SetText(control, window.text());
  return false;
}

void DialogBridge::Command(int control, unsigned code) {
  // The cast turns a negative control into a huge number, so one comparison rejects both ends of
  // the range. The other event functions rely on the same test.
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  Window& window = *m_controls[std::size_t(control)];
  switch (window.kind()) {
    case ControlKind::Button:
      // A click may close the dialog and destroy window, so its check state is read back only
      // while m_top is still set.
      if (code == kButtonClicked) Deliver([&window] { input::Click(window); });
      // The model says whether a box stays checked.
      if (m_top) m_native->SetCheck(control, window.check());
      break;
    case ControlKind::Edit:
      if (code == kEditChanged) {
        std::string typed;
        if (!TypedText(control, window, &typed)) break;
        // The text is captured by value. Passing control keeps Deliver from settling the edit
        // being typed in.
        Deliver([&window, typed] { input::TypeText(window, typed); }, control);
        // The model may have stored something other than what was typed; the control shows what
        // was stored.
        if (m_top) m_native->SetText(control, window.text());
      }
      break;
    case ControlKind::NumericEdit:
      if (code == kEditChanged) {
        // Each keystroke through the control's rule: a numeric control keeps
        // it (full-width digits folded), a "CString" one may refuse it.
        std::string typed;
        if (!TypedText(control, window, &typed)) break;
        // Starts as true so that an input Deliver drops is not taken for a refusal and shows no
        // tip.
        bool kept = true;
        Deliver([&window, typed, &kept] { kept = input::TypeKeys(window, typed); }, control);
        if (!m_top) break;
        m_native->SetText(control, window.text());
        // A "CString" field that refused the keystroke at its byte limit says so.
        const VelEditProperties* rules = window.editProperties();
        // The limit counts bytes, and a full-width character takes two in code page 932. With
        // maxLength 5, three of them make 6 bytes and bring the tip; a refusal at 4 bytes has
        // another cause and brings none.
        if (!kept && rules && rules->maxLength > 0 && typed.size() > std::size_t(rules->maxLength))
          m_native->ShowTip(control, input::ByteLimitTip(*rules));
      } else if (code == kEditLostFocus) {
        // Naming this edit as the source keeps Deliver's own loop from settling it first, so
        // LeaveEdit runs once for it.
        Deliver([&window] { input::LeaveEdit(window); }, control);
      }
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox: {
      if (code != kListSelected && code != kListDoubleClicked) break;
      // Read before Deliver, since handlers that run there may change the native selection.
      const int chosen = m_native->SelectionOf(control);
      if (code == kListDoubleClicked && window.kind() == ControlKind::ListBox)
        Deliver([&window, chosen] { input::DoubleClickItem(window, chosen); });
      else if (chosen >= 0 && chosen != window.selection())
        Deliver([&window, chosen] { input::SelectItem(window, chosen); });
      // The model has the last word: if it kept or moved the selection, the native list is brought
      // back in line.
      if (m_top) m_native->SetSelection(control, window.selection());
      break;
    }
    default: break;
  }
}

// Returns whether the model took the key. The menu key counts as taken in any case while the
// dialog exists. A control outside the range means no control has the focus.
bool DialogBridge::Key(int control, unsigned key) {
  if (!m_top) return false;
  Window* focus = control >= 0 && std::size_t(control) < m_controls.size() ? m_controls[std::size_t(control)] : nullptr;
  bool taken = false;
  if (key == VK_APPS) {
    // The model's focus is brought to the native one first, because the key press goes to the
    // dialog and not to a named control.
    if (focus && m_top->focus() != focus) focus->Handle()->SetFocus();
    // The grid's menu opens at its active cell as the list view shows it,
    // another control's at its centre.
    int cellX = 0, cellY = 0;
    if (focus && m_grids[std::size_t(control)]) {
      if (m_grids[std::size_t(control)]->ActiveCellCenter(&cellX, &cellY)) m_backend->SetPopupPoint(cellX, cellY);
    } else if (focus) {
      int x = 0, y = 0;
      KeyboardMenuPoint(*focus, &x, &y);
      m_backend->SetPopupPoint(x, y);
    }
    Deliver([this, &taken] { taken = input::PressKey(*m_top, VK_APPS); });
    // The point holds for this one key press; left set, it would place a later menu too.
    m_backend->ClearPopupPoint();
    return true;
  }
  // No source control is given, so even the numeric edit being typed in is settled before the key
  // arrives. Enter thus acts on finished values.
  Deliver([this, key, &taken] { taken = input::PressKey(*m_top, WPARAM(key)); });
  return taken;
}

std::string DialogBridge::CopiedText(int control) {
  // Empty for anything but a grid. Copying only reads, so it bypasses Deliver and settles no
  // pending edit.
  if (!m_top || std::size_t(control) >= m_controls.size() || !m_grids[std::size_t(control)]) return {};
  return input::CopiedRow(*m_controls[std::size_t(control)]);
}

void DialogBridge::TypedToFind(int control, const std::string& typed) {
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  Window& list = *m_controls[std::size_t(control)];
  Deliver([&list, typed] { input::TypeToFind(list, typed); });
  // Shows the item the model found, in case it differs from the one the native list moved to.
  if (m_top) m_native->SetSelection(control, list.selection());
}

void DialogBridge::Close() {
  // Closes nothing natively: the request goes to the model, whose own closing comes back through
  // Detach. Deliver checks m_top before the function dereferences it.
  Deliver([this] { input::CloseBox(*m_top); });
}

void DialogBridge::FocusIn(int control) {
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  Window* window = m_controls[std::size_t(control)];
  // Ends the round trip: a focus change in the model sets the native focus, which reports here,
  // and the two then agree.
  if (m_top->focus() != window) {
    // Counted by hand because Deliver is bypassed; focus handlers in the model may run during
    // SetFocus, and the bridge must not be deleted under them.
    ++m_dispatching;
    window->Handle()->SetFocus();  // the native focus is there already
    --m_dispatching;
  }
  ApplyDefaultLook();
}

void DialogBridge::RightClick(int control, int screenX, int screenY, int item, int column) {
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  Window& window = *m_controls[std::size_t(control)];
  // Set before the input is delivered, because the menu opens during that call, and cleared after
  // it.
  m_backend->SetPopupPoint(screenX, screenY);
  if (GridMirror* grid = m_grids[std::size_t(control)].get()) {
    const long row = grid->RowOf(item);
    const long col = column;
    // An item showing row 3, clicked in column 2, is a click on cell (2, 3). Column 0, or a place
    // with no row, counts as the grid's empty space, which can have a menu of its own.
    if (row > 0 && col >= 1)
      Deliver([&window, col, row] { input::RightClickCell(window, col, row); });
    else
      Deliver([&window] { input::RightClickGridSpace(window); });
  } else {
    Deliver([&window] { input::RightClick(window); });
  }
  m_backend->ClearPopupPoint();
}

void DialogBridge::CellClicked(int control, int item, int column, bool twice) {
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  GridMirror* grid = m_grids[std::size_t(control)].get();
  if (!grid) return;
  Window& window = *m_controls[std::size_t(control)];
  const long row = grid->RowOf(item);
  const long col = column;
  // A click that hits no row delivers nothing. Column 0 is let through here, unlike in RightClick.
  if (row <= 0) return;
  if (twice)
    Deliver([&window, col, row] { input::DoubleClickCell(window, col, row); });
  else
    Deliver([&window, col, row] { input::ClickCell(window, col, row); });
}

void DialogBridge::GridScrolled(int control, int topItem) {
  if (!m_top || std::size_t(control) >= m_controls.size()) return;
  GridMirror* grid = m_grids[std::size_t(control)].get();
  if (!grid) return;
  const long row = grid->RowOf(topItem);
  // Written straight into the grid model, without Deliver, so scrolling settles no pending edit.
  // The model's grid is there whenever a mirror is, as mirrors are made only for controls that
  // have one.
  if (row > 0) m_controls[std::size_t(control)]->grid()->topRow = row;
}

// Built from the model at each call, so the drawing follows its current state. Once the dialog is
// gone it is empty.
native::Drawing DialogBridge::DrawingOf(int control) {
  native::Drawing drawing;
  if (!m_top || std::size_t(control) >= m_controls.size()) return drawing;
  const Window& window = *m_controls[std::size_t(control)];
  if (window.kind() == ControlKind::Label) {
    for (const LabelRun& run : SplitLabelCaption(window.text())) drawing.runs.push_back({run.text, run.superscript});
  } else {
    std::string caption = window.text();
    drawing.runs.push_back({caption, false});
    drawing.pushed = window.check() == BST_CHECKED;  // a filtered column's header button
    drawing.isDefault = input::DefaultButton(*m_top) == &window;
  }
  return drawing;
}

native::CellView DialogBridge::CellOf(int control, int item, int column) {
  // Checked against m_grids itself, which Detach empties before m_controls; a control without a
  // mirror gives an empty cell.
  if (!m_top || std::size_t(control) >= m_grids.size() || !m_grids[std::size_t(control)]) return {};
  return m_grids[std::size_t(control)]->CellOf(item, column);
}

}  // namespace uikit::win32
