// One dialog window made by the dialog manager from the in-memory template,
// and its two directions: the model's state set on the controls, and what
// the user does to them reported to DialogEvents. Every control is
// subclassed, so that the keys uikit's key path decides (Enter, Esc, the
// grid's moving keys, the Menu key) reach the model rather than the dialog
// manager, whether they come through the modal loop or are sent to the
// control directly.
//
// Sections: the window's state | the dialog procedure | the controls' procedure | runs | the model's state.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "native/activation.h"
#include "native/balloon_tip.h"
#include "native/dialog_template.h"
#include "native/grid_list.h"
#include "native/native.h"
#include "native/owner_drawn.h"
#include "native/text_room.h"
#include "native/wide.h"

namespace uikit::win32::native {

// ---------------------------------------------------------------- the window's state

struct DialogWindow::Native {
  std::vector<HWND> controls;                   // template order
  std::vector<RECT> placed;                     // as made, in the client area (pixels)
  std::vector<std::string> refusals;            // a numeric edit's refusal, "" for none
  std::vector<std::vector<std::string>> items;  // what a list or combo box shows
  std::vector<GridList> grids;                  // one per control; used by grids only
  BalloonTip tip;                               // the refusal of the field marked last
  std::wstring typed;                           // a list box's type-to-find text so far
  int findControl = -1;
  DWORD findAt = 0;
  int defaultButton = -1;  // the push button drawn as the default one
  SIZE client{};           // the client area as made
  SIZE smallest{};         // the window as made: it grows only
  bool modal = false;
};

class DialogWindow::ApplyingScope {
 public:
  explicit ApplyingScope(DialogWindow& dialog) : m_dialog(dialog) { ++m_dialog.m_applying; }
  ~ApplyingScope() { --m_dialog.m_applying; }
  ApplyingScope(const ApplyingScope&) = delete;
  ApplyingScope& operator=(const ApplyingScope&) = delete;

 private:
  DialogWindow& m_dialog;
};

namespace {

// Posted to the dialog: the default button's look set again once the dialog
// manager has moved it its own way (after a focus change it handles).
constexpr UINT kApplyDefaultLook = WM_APP + 0x75;

DialogWindow* DialogOf(HWND hwnd) { return reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER)); }

int IndexOf(DialogWindow& dialog, HWND control) {
  const auto& controls = dialog.native().controls;
  const auto at = std::find(controls.begin(), controls.end(), control);
  return at == controls.end() ? -1 : int(at - controls.begin());
}

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// The keys uikit's key path decides for the control that has the focus: a
// grid's all but Tab, which the dialog manager keeps (it leaves the grid).
bool IsDialogKey(ControlClass cls, WPARAM key) {
  if (key == VK_RETURN || key == VK_ESCAPE || key == VK_APPS) return true;
  if (key == VK_F10 && ShiftDown()) return true;
  return cls == ControlClass::Grid && key != VK_TAB;
}

bool ControlDown() { return GetKeyState(VK_CONTROL) < 0; }

void PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* at = GlobalLock(memory)) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(at));
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

// Keys typed into a list box within this long of each other make one search.
constexpr DWORD kTypeToFindMs = 1000;

void PaintRefusalFrame(HWND edit) {
  HDC dc = GetWindowDC(edit);
  RECT frame;
  GetWindowRect(edit, &frame);
  OffsetRect(&frame, -frame.left, -frame.top);
  HBRUSH red = CreateSolidBrush(RGB(0xD0, 0, 0));
  FrameRect(dc, &frame, red);
  InflateRect(&frame, -1, -1);
  FrameRect(dc, &frame, red);
  DeleteObject(red);
  ReleaseDC(edit, dc);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data);

}  // namespace

// ---------------------------------------------------------------- the dialog procedure

namespace {

void Collect(DialogWindow& dialog, HWND hwnd, const DialogPlan& plan) {
  DialogWindow::Native& native = dialog.native();
  // The dialog manager makes the controls in template order, each below the
  // ones before it.
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    native.controls.push_back(child);
  native.controls.resize(plan.controls.size(), nullptr);
  native.placed.resize(plan.controls.size());
  native.refusals.resize(plan.controls.size());
  native.items.resize(plan.controls.size());
  native.grids.resize(plan.controls.size());
  for (std::size_t i = 0; i < native.controls.size(); ++i) {
    HWND control = native.controls[i];
    if (!control) continue;
    GetWindowRect(control, &native.placed[i]);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&native.placed[i]), 2);
    // The control's index as the subclass id: no search on every message.
    SetWindowSubclass(control, ControlProc, i, reinterpret_cast<DWORD_PTR>(&dialog));
    if (plan.controls[i].cls == ControlClass::Grid) native.grids[i].Attach(control);
    if (plan.controls[i].ownFont) {
      // A control with a font of its own (the pipe editor's unit labels).
      HDC dc = GetDC(hwnd);
      const int height = -MulDiv(plan.controls[i].font.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
      ReleaseDC(hwnd, dc);
      HFONT font =
          CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Wide(plan.controls[i].font.face).c_str());
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      SetPropW(control, L"uikit.font", font);  // deleted with the control
    }
  }
  WidenCutTexts(hwnd, plan, native.controls, native.placed);
  RECT client;
  GetClientRect(hwnd, &client);
  native.client = {client.right, client.bottom};
  RECT window;
  GetWindowRect(hwnd, &window);
  native.smallest = {window.right - window.left, window.bottom - window.top};
}

// A table editor grows with its window: the grid right and down, what
// stands right of it follows the right edge, what stands below it the bottom.
void Layout(DialogWindow& dialog, HWND hwnd, const DialogPlan& plan) {
  DialogWindow::Native& native = dialog.native();
  if (plan.growingGrid < 0 || native.controls.empty()) return;
  RECT client;
  GetClientRect(hwnd, &client);
  const int dx = std::max(0L, client.right - native.client.cx);
  const int dy = std::max(0L, client.bottom - native.client.cy);
  const ControlPlan& grid = plan.controls[std::size_t(plan.growingGrid)];
  HDWP moves = BeginDeferWindowPos(int(native.controls.size()));
  for (std::size_t i = 0; i < native.controls.size() && moves; ++i) {
    HWND control = native.controls[i];
    if (!control) continue;
    const RECT& at = native.placed[i];
    if (int(i) == plan.growingGrid) {
      moves = DeferWindowPos(moves, control, nullptr, at.left, at.top, at.right - at.left + dx, at.bottom - at.top + dy,
                             SWP_NOZORDER | SWP_NOACTIVATE);
      continue;
    }
    const ControlPlan& entry = plan.controls[i];
    const int right = entry.x >= grid.x + grid.cx ? dx : 0;
    const int down = entry.y >= grid.y + grid.cy ? dy : 0;
    // Whatever dx and dy are: back at the original size it returns to its place.
    const bool followsEdge = entry.x >= grid.x + grid.cx || entry.y >= grid.y + grid.cy;
    if (followsEdge)
      moves = DeferWindowPos(moves, control, nullptr, at.left + right, at.top + down, 0, 0,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  if (moves) EndDeferWindowPos(moves);
  InvalidateRect(hwnd, nullptr, TRUE);
}

INT_PTR Answer(HWND hwnd, LRESULT result) {
  SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

struct DialogAccess {
  static DialogEvents& Events(DialogWindow& dialog) { return dialog.m_events; }
  static const DialogPlan& Plan(DialogWindow& dialog) { return dialog.m_plan; }
  static void SetHandle(DialogWindow& dialog, HWND hwnd) { dialog.m_hwnd = hwnd; }
};

INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<DialogWindow*>(lparam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    DialogAccess::SetHandle(*dialog, hwnd);
    Collect(*dialog, hwnd, DialogAccess::Plan(*dialog));
    DialogAccess::Events(*dialog).Created();
    return FALSE;  // the model set the focus
  }
  DialogWindow* dialog = DialogOf(hwnd);
  if (!dialog) return FALSE;
  DialogEvents& events = DialogAccess::Events(*dialog);
  const DialogPlan& plan = DialogAccess::Plan(*dialog);
  switch (message) {
    case WM_COMMAND: {
      if (dialog->Applying()) return TRUE;
      const HWND from = reinterpret_cast<HWND>(lparam);
      if (!from) {
        // The dialog manager's own Enter and Esc (no control had the focus).
        const WORD id = LOWORD(wparam);
        if (id == IDOK || id == IDCANCEL) events.Key(-1, id == IDOK ? VK_RETURN : VK_ESCAPE);
        return TRUE;
      }
      const int index = IndexOf(*dialog, from);
      if (index >= 0) events.Command(index, HIWORD(wparam));
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      const int index = IndexOf(*dialog, header->hwndFrom);
      if (index < 0 || plan.controls[std::size_t(index)].cls != ControlClass::Grid) return FALSE;
      LRESULT result = 0;
      if (!HandleGridNotify(dialog->native().grids[std::size_t(index)], events, index, header, dialog->Applying(),
                            &result))
        return FALSE;
      return Answer(hwnd, result);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      const int index = IndexOf(*dialog, item->hwndItem);
      if (index < 0) return FALSE;
      const Drawing drawing = events.DrawingOf(index);
      if (item->CtlType == ODT_STATIC)
        DrawLabel(*item, drawing, plan.controls[std::size_t(index)].style);
      else
        DrawPushButton(*item, drawing);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      // A static without text frames the texts placed inside it (the PC
      // steel editor's column headings): it paints no background over them.
      const HWND control = reinterpret_cast<HWND>(lparam);
      const int index = IndexOf(*dialog, control);
      if (index < 0 || plan.controls[std::size_t(index)].cls != ControlClass::Static ||
          !plan.controls[std::size_t(index)].text.empty())
        return FALSE;
      SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
      return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    }
    case kApplyDefaultLook: dialog->SetDefaultButton(dialog->native().defaultButton); return TRUE;
    case WM_CLOSE:
      if (!dialog->Applying()) events.Close();
      return TRUE;  // the model ends the dialog, or does not
    case WM_SIZE: Layout(*dialog, hwnd, plan); return FALSE;
    case WM_GETMINMAXINFO:
      if (plan.growingGrid >= 0 && dialog->native().smallest.cx > 0) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
        limits->ptMinTrackSize = {dialog->native().smallest.cx, dialog->native().smallest.cy};
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // The controls are destroyed after this, without our procedure (it
      // tells the model, which is gone by then): their own fonts go here.
      for (std::size_t i = 0; i < dialog->native().controls.size(); ++i) {
        HWND control = dialog->native().controls[i];
        if (!control) continue;
        RemoveWindowSubclass(control, ControlProc, i);
        if (HANDLE font = RemovePropW(control, L"uikit.font")) {
          SendMessageW(control, WM_SETFONT, 0, FALSE);
          DeleteObject(font);
        }
      }
      events.Destroyed();
      DialogAccess::SetHandle(*dialog, nullptr);
      SetWindowLongPtrW(hwnd, DWLP_USER, 0);
      return FALSE;
    default: return FALSE;
  }
}

// ---------------------------------------------------------------- the controls' procedure

namespace {

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR data) {
  auto* dialog = reinterpret_cast<DialogWindow*>(data);
  const int index = int(id);
  DialogEvents& events = DialogAccess::Events(*dialog);
  const ControlPlan& plan = DialogAccess::Plan(*dialog).controls[std::size_t(index)];
  switch (message) {
    case WM_GETDLGCODE: {
      const LRESULT code = DefSubclassProc(hwnd, message, wparam, lparam);
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && IsDialogKey(plan.cls, msg->wParam))
        return code | DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (dialog->Applying()) break;
      if (plan.cls == ControlClass::Grid && wparam == 'C' && ControlDown()) {
        const std::string copied = events.CopiedText(index);
        if (!copied.empty()) PutOnClipboard(hwnd, Wide(copied));
        return 0;
      }
      if (IsDialogKey(plan.cls, wparam) && events.Key(index, wparam == VK_F10 ? VK_APPS : unsigned(wparam))) return 0;
      if (plan.cls != ControlClass::Grid && IsDialogKey(plan.cls, wparam)) return 0;
      break;
    case WM_CHAR:
      if (wparam == L'\r' || wparam == 0x1B) return 0;  // taken as keys already
      if (plan.cls == ControlClass::Grid) return 0;     // no search of the list's own
      if (plan.cls == ControlClass::ListBox && wparam >= 0x20) {
        // The model finds the item (blanks and full-width digits aside).
        DialogWindow::Native& native = dialog->native();
        const DWORD now = GetTickCount();
        if (native.findControl != index || now - native.findAt > kTypeToFindMs) native.typed.clear();
        native.typed += wchar_t(wparam);
        native.findControl = index;
        native.findAt = now;
        if (!dialog->Applying()) events.TypedToFind(index, Cp932(native.typed));
        return 0;
      }
      // Typing into a refused field: the balloon has been read (the red
      // frame stays until the field holds a value it takes).
      if (dialog->native().tip.field() == hwnd) dialog->native().tip.Hide();
      break;
    case WM_CONTEXTMENU: {
      if (dialog->Applying()) return 0;
      const int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
      if (x == -1 && y == -1) {
        events.Key(index, VK_APPS);
      } else {
        int item = -1, column = -1;
        if (plan.cls == ControlClass::Grid) dialog->native().grids[std::size_t(index)].HitTest(x, y, &item, &column);
        events.RightClick(index, x, y, item, column);
      }
      return 0;
    }
    case WM_SETFOCUS: {
      const LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
      if (!dialog->Applying()) events.FocusIn(index);
      return result;
    }
    case WM_NCPAINT:
    case WM_PAINT:
      if (!dialog->native().refusals[std::size_t(index)].empty()) {
        const LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
        PaintRefusalFrame(hwnd);
        return result;
      }
      break;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYUP:
      if (plan.cls == ControlClass::Grid) {
        const LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
        if (!dialog->Applying()) events.GridScrolled(index, dialog->native().grids[std::size_t(index)].TopItem());
        return result;
      }
      break;
    case WM_NCDESTROY:
      if (HANDLE font = RemovePropW(hwnd, L"uikit.font")) DeleteObject(font);
      RemoveWindowSubclass(hwnd, ControlProc, id);
      break;
    default: break;
  }
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

// ---------------------------------------------------------------- runs

DialogWindow::DialogWindow(const DialogPlan& plan, DialogEvents& events)
    : m_events(events), m_plan(plan), m_native(new Native) {}

DialogWindow::~DialogWindow() {
  Destroy();
  delete m_native;
}

int DialogWindow::RunModal(WindowHandle owner) {
  const std::vector<WORD> words = BuildDialogTemplate(m_plan, false);
  m_native->modal = true;
  ActivationScope controls6;
  return int(DialogBoxIndirectParamW(BackendModule(), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                     static_cast<HWND>(owner), DialogProcedure, reinterpret_cast<LPARAM>(this)));
}

bool DialogWindow::CreateModeless(WindowHandle owner) {
  const std::vector<WORD> words = BuildDialogTemplate(m_plan, true);
  ActivationScope controls6;
  HWND hwnd = CreateDialogIndirectParamW(BackendModule(), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                         static_cast<HWND>(owner), DialogProcedure, reinterpret_cast<LPARAM>(this));
  if (!hwnd) return false;
  // A notice: shown without taking the focus, painted before the work it
  // announces goes on without a message loop.
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd);
  return true;
}

void DialogWindow::End(int result) {
  if (m_hwnd && m_native->modal) EndDialog(static_cast<HWND>(m_hwnd), result);
}

void DialogWindow::Destroy() {
  if (!m_hwnd) return;
  HWND hwnd = static_cast<HWND>(m_hwnd);
  if (m_native->modal)
    EndDialog(hwnd, IDCANCEL);  // the run ends and its loop destroys the window
  else
    DestroyWindow(hwnd);
}

WindowHandle DialogWindow::ControlHandle(int control) const {
  return control >= 0 && std::size_t(control) < m_native->controls.size() ? m_native->controls[std::size_t(control)]
                                                                          : nullptr;
}

// ---------------------------------------------------------------- the model's state

namespace {
HWND Control(const DialogWindow& dialog, int control) { return static_cast<HWND>(dialog.ControlHandle(control)); }
}  // namespace

void DialogWindow::SetTitle(const std::string& text) {
  ApplyingScope applying(*this);
  if (m_hwnd) SetWindowTextW(static_cast<HWND>(m_hwnd), Wide(text).c_str());
}

void DialogWindow::SetDialogEnabled(bool enabled) {
  ApplyingScope applying(*this);
  if (m_hwnd) EnableWindow(static_cast<HWND>(m_hwnd), enabled);
}

void DialogWindow::SetDialogVisible(bool visible) {
  ApplyingScope applying(*this);
  if (m_hwnd) ShowWindow(static_cast<HWND>(m_hwnd), visible ? SW_SHOW : SW_HIDE);
}

void DialogWindow::SetText(int control, const std::string& text) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  ApplyingScope applying(*this);
  const ControlClass cls = m_plan.controls[std::size_t(control)].cls;
  if (cls == ControlClass::Label || cls == ControlClass::Grid) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  const std::wstring wide = Wide(text);
  if (WindowTextOf(hwnd) == wide) return;  // the user's own typing: the caret stays
  SetWindowTextW(hwnd, wide.c_str());
  // The user typing into it (a keystroke refused or folded): the caret at the end.
  if ((cls == ControlClass::Edit || cls == ControlClass::NumericEdit) && GetFocus() == hwnd)
    SendMessageW(hwnd, EM_SETSEL, wide.size(), wide.size());
}

void DialogWindow::SetButtonStyle(int control, std::uint32_t style) {
  HWND hwnd = Control(*this, control);
  if (!hwnd || m_plan.controls[std::size_t(control)].cls != ControlClass::Button) return;
  ControlPlan changed = m_plan.controls[std::size_t(control)];
  changed.style = style;
  const DWORD type = NativeStyle(changed) & BS_TYPEMASK;
  if ((GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) == type) return;
  ApplyingScope applying(*this);
  SendMessageW(hwnd, BM_SETSTYLE, type, TRUE);
}

void DialogWindow::SetEnabled(int control, bool enabled) {
  ApplyingScope applying(*this);
  if (HWND hwnd = Control(*this, control)) EnableWindow(hwnd, enabled);
}

void DialogWindow::SetVisible(int control, bool visible) {
  ApplyingScope applying(*this);
  if (HWND hwnd = Control(*this, control)) ShowWindow(hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void DialogWindow::SetCheck(int control, int check) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  ApplyingScope applying(*this);
  if ((GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW)
    InvalidateRect(hwnd, nullptr, TRUE);  // drawn pushed or not
  else
    SendMessageW(hwnd, BM_SETCHECK, WPARAM(check), 0);
}

void DialogWindow::SetItems(int control, const std::vector<std::string>& items) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  ApplyingScope applying(*this);
  const bool combo = m_plan.controls[std::size_t(control)].cls == ControlClass::ComboBox;
  std::vector<std::string>& shown = m_native->items[std::size_t(control)];
  // A program fills its lists item by item: only what was appended is
  // added, or a fill of 50 names would rebuild the list 50 times.
  const bool appended = items.size() >= shown.size() && std::equal(shown.begin(), shown.end(), items.begin());
  if (!appended) {
    SendMessageW(hwnd, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    shown.clear();
  }
  for (std::size_t i = shown.size(); i < items.size(); ++i) {
    SendMessageW(hwnd, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(items[i]).c_str()));
    shown.push_back(items[i]);
  }
}

void DialogWindow::SetSelection(int control, int selection) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  ApplyingScope applying(*this);
  const bool combo = m_plan.controls[std::size_t(control)].cls == ControlClass::ComboBox;
  SendMessageW(hwnd, combo ? CB_SETCURSEL : LB_SETCURSEL, WPARAM(selection), 0);
}

void DialogWindow::SetFocus(int control) {
  HWND hwnd = Control(*this, control);
  // The control's own style, not IsWindowVisible: a modal dialog is not shown
  // yet while it is made, and the model gives its first focus then.
  if (!hwnd || !m_hwnd || GetFocus() == hwnd || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE)) return;
  ApplyingScope applying(*this);
  // Through the dialog manager, which moves the default button's mark too.
  SendMessageW(static_cast<HWND>(m_hwnd), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hwnd), TRUE);
}

void DialogWindow::SelectAll(int control) {
  ApplyingScope applying(*this);
  if (HWND hwnd = Control(*this, control)) SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

void DialogWindow::SetRefusal(int control, const std::string& message) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  ApplyingScope applying(*this);
  m_native->refusals[std::size_t(control)] = message;
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  if (message.empty()) {
    if (m_native->tip.field() == hwnd) m_native->tip.Hide();
    return;
  }
  ActivationScope controls6;
  m_native->tip.Show(static_cast<HWND>(m_hwnd), hwnd, Wide(message));
}

void DialogWindow::ShowTip(int control, const std::string& text) {
  HWND hwnd = Control(*this, control);
  if (!hwnd || text.empty()) return;
  ActivationScope controls6;
  m_native->tip.Show(static_cast<HWND>(m_hwnd), hwnd, Wide(text));
}

void DialogWindow::HideTip() { m_native->tip.Hide(); }

void DialogWindow::SetDefaultButton(int control) {
  if (!m_hwnd) return;
  ApplyingScope applying(*this);
  const bool moved = m_native->defaultButton != control;
  m_native->defaultButton = control;
  for (std::size_t i = 0; i < m_native->controls.size(); ++i) {
    HWND hwnd = m_native->controls[i];
    if (!hwnd || m_plan.controls[i].cls != ControlClass::Button) continue;
    const DWORD type = GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    const bool isDefault = int(i) == control;
    if (type == BS_OWNERDRAW) {
      if (moved) InvalidateRect(hwnd, nullptr, FALSE);  // it draws the look itself
    } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
      const DWORD wanted = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      if (type != wanted) SendMessageW(hwnd, BM_SETSTYLE, wanted, TRUE);
    }
  }
  // The dialog manager sets the look by its own rule when it moves the focus
  // (Tab, WM_NEXTDLGCTL), after the focus has arrived: set ours again then.
  if (moved) PostMessageW(static_cast<HWND>(m_hwnd), kApplyDefaultLook, 0, 0);
}

void DialogWindow::Repaint(int control) {
  HWND hwnd = control < 0 ? static_cast<HWND>(m_hwnd) : Control(*this, control);
  if (hwnd) InvalidateRect(hwnd, nullptr, TRUE);
}

void DialogWindow::SetRedraw(int control, bool on) {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return;
  SendMessageW(hwnd, WM_SETREDRAW, on, 0);
  if (on) InvalidateRect(hwnd, nullptr, TRUE);
}

void DialogWindow::SetGridColumns(int control, const std::vector<GridColumnPlan>& columns, bool headers) {
  if (!Control(*this, control)) return;
  ApplyingScope applying(*this);
  m_native->grids[std::size_t(control)].SetColumns(static_cast<HWND>(m_hwnd), columns, headers);
}

void DialogWindow::SetGridItems(int control, int count) {
  if (!Control(*this, control)) return;
  ApplyingScope applying(*this);
  m_native->grids[std::size_t(control)].SetItemCount(count);
}

void DialogWindow::ShowGridItem(int control, int item) {
  if (!Control(*this, control)) return;
  ApplyingScope applying(*this);
  m_native->grids[std::size_t(control)].EnsureVisible(item);
}

bool DialogWindow::GridCellCenter(int control, int item, int column, int* screenX, int* screenY) const {
  if (!Control(*this, control)) return false;
  return m_native->grids[std::size_t(control)].CellCenter(item, column, screenX, screenY);
}

void DialogWindow::ClientDialogUnitsToScreen(int x, int y, int* screenX, int* screenY) const {
  RECT at{x, y, x, y};
  HWND hwnd = static_cast<HWND>(m_hwnd);
  if (hwnd) MapDialogRect(hwnd, &at);
  POINT point{at.left, at.top};
  if (hwnd) ClientToScreen(hwnd, &point);
  *screenX = point.x;
  *screenY = point.y;
}

bool DialogWindow::TextOf(int control, std::string* text) const {
  text->clear();
  HWND hwnd = Control(*this, control);
  return !hwnd || ToCp932(WindowTextOf(hwnd), text);
}

int DialogWindow::SelectionOf(int control) const {
  HWND hwnd = Control(*this, control);
  if (!hwnd) return -1;
  const bool combo = m_plan.controls[std::size_t(control)].cls == ControlClass::ComboBox;
  return int(SendMessageW(hwnd, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

}  // namespace uikit::win32::native
