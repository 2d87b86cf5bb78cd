// CWnd: the handle to a window object, its message path and default
// processing; the application object.
#include "uikit/wnd.h"

#include "internal.h"
#include "uikit/backend.h"
#include "uikit/cp932.h"
#include "uikit/data_exchange.h"
#include "uikit/grid_control.h"
#include "uikit/message_box.h"
#include "uikit/module.h"
#include "uikit/styles.h"
#include "uikit/window.h"

namespace uikit::internal {

// Gives dialogs and controls their CWnd interface over uikit::Window, which holds the state. Many
// methods fetch their window with Bound, which reports an unbound object and returns null, and
// then fall back to FALSE, 0, null or no action. SendMessage goes to the object attached to the
// window, whose WindowProc tries the message map through OnWndMsg and leaves the rest to
// DefWindowProc. Commands take a side path through OnCommand, and an OK click in a dialog first
// has its numeric edits committed.
Window* Bound(const CWnd* wnd, const char* operation) {
  if (wnd && wnd->m_hWnd) return wnd->m_hWnd;
  ReportError(std::string(operation) + ": the object is bound to no window");
  return nullptr;
}

// Also refuses a window of another kind, so the caller gets null after a report in both cases.
Window* BoundKind(const CWnd* wnd, ControlKind kind, const char* operation) {
  Window* window = Bound(wnd, operation);
  if (window && window->kind() != kind) {
    ReportError(std::string(operation) + ": " + window->Describe() + " is no " + ControlKindName(kind));
    return nullptr;
  }
  return window;
}

std::string Quoted(std::string_view cp932) { return "\"" + Cp932ToUtf8(cp932) + "\""; }

}  // namespace uikit::internal

using uikit::internal::Bound;

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::~CWnd() {
  // A wrapper made by Window::Handle also points to the window without being its attached object,
  // so it must not clear another object's attachment.
  if (m_hWnd && m_hWnd->attached() == this) m_hWnd->SetAttached(nullptr);
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND window) { return window ? window->Handle() : nullptr; }

// Pairs one object with one window: a null window, an object already bound or a window already
// attached is refused with FALSE. A wrapper handed out earlier is no obstacle.
BOOL CWnd::Attach(HWND window) {
  if (!window || m_hWnd || window->attached()) return FALSE;
  window->SetAttached(this);
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window && window->attached() == this) window->SetAttached(nullptr);
  m_hWnd = nullptr;
  return window;
}

int CWnd::GetDlgCtrlID() const {
  uikit::Window* w = Bound(this, "CWnd::GetDlgCtrlID");
  return w ? w->id() : 0;
}

CWnd* CWnd::GetDlgItem(int id) const {
  uikit::Window* w = Bound(this, "CWnd::GetDlgItem");
  uikit::Window* child = w ? w->FindChild(id) : nullptr;
  return child ? child->Handle() : nullptr;
}

CWnd* CWnd::GetParent() const {
  uikit::Window* w = Bound(this, "CWnd::GetParent");
  return w && w->parent() ? w->parent()->Handle() : nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
  if (uikit::Window* w = Bound(this, "CWnd::SetWindowText")) uikit::internal::SetControlText(*w, text ? text : "");
}

void CWnd::GetWindowText(CString& text) const {
  uikit::Window* w = Bound(this, "CWnd::GetWindowText");
  text = w ? w->text().c_str() : "";
}

int CWnd::GetWindowTextLength() const {
  uikit::Window* w = Bound(this, "CWnd::GetWindowTextLength");
  return w ? int(w->text().size()) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
  if (CWnd* item = GetDlgItem(id)) {
    item->SetWindowText(text);
  } else if (m_hWnd) {
    // GetDlgItem has already reported an unbound object, so only a missing control is reported
    // here.
    uikit::ReportError("SetDlgItemText: " + m_hWnd->Describe() + " has no control " + std::to_string(id));
  }
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) {
    item->GetWindowText(text);
  } else if (m_hWnd) {
    uikit::ReportError("GetDlgItemText: " + m_hWnd->Describe() + " has no control " + std::to_string(id));
  }
  return text.GetLength();
}

// Returns whether the window was disabled before the call, not whether the call worked.
BOOL CWnd::EnableWindow(BOOL enable) {
  uikit::Window* w = Bound(this, "CWnd::EnableWindow");
  if (!w) return FALSE;
  const BOOL was_disabled = w->enabled() ? FALSE : TRUE;
  w->SetEnabled(enable != FALSE);
  return was_disabled;
}

BOOL CWnd::IsWindowEnabled() const {
  uikit::Window* w = Bound(this, "CWnd::IsWindowEnabled");
  return w && w->enabled() ? TRUE : FALSE;
}

// Any command but SW_HIDE shows the window. WM_SHOWWINDOW is sent after the flag is set and only
// if it changed; the result is the window's own earlier flag, whatever the state of its parents.
BOOL CWnd::ShowWindow(int command) {
  uikit::Window* w = Bound(this, "CWnd::ShowWindow");
  if (!w) return FALSE;
  const bool was_visible = w->visible();
  const bool show = command != SW_HIDE;
  if (show != was_visible) {
    w->SetVisible(show);
    SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  return was_visible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
  uikit::Window* w = Bound(this, "CWnd::IsWindowVisible");
  return w && w->IsShownOnScreen() ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
  uikit::Window* w = Bound(this, "CWnd::SetFocus");
  if (!w) return nullptr;
  uikit::Window& top = w->topLevel();
  uikit::Window* previous = top.focus();
  // The dialog itself is stored as null, so focus() names a control or nothing.
  top.SetFocus(w == &top ? nullptr : w);
  return previous ? previous->Handle() : nullptr;
}

CWnd* CWnd::GetFocus() {
  // The active window: the top-most modal dialog, else the newest window shown.
  uikit::Window* active = nullptr;
  if (CDialog* top = uikit::TopModalDialog()) active = top->m_hWnd;
  if (!active) {
    for (uikit::Window* w : uikit::TopLevelWindows())
      if (w->visible()) active = w;
  }
  return active && active->focus() ? active->focus()->Handle() : nullptr;
}

DWORD CWnd::GetStyle() const {
  uikit::Window* w = Bound(this, "CWnd::GetStyle");
  return w ? w->style() : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  uikit::Window* w = Bound(this, "CWnd::ModifyStyle");
  if (!w) return FALSE;
  // Bits in both masks end up set, since adding comes last: style 5 with remove 1 and add 1 stays
  // 5, and FALSE is returned for no change.
  const DWORD style = (w->style() & ~remove) | add;
  if (style == w->style()) return FALSE;
  w->SetStyle(style);
  return TRUE;
}

namespace {
// Where a window's client origin lies on the screen, in dialog units.
CPoint ScreenOrigin(const uikit::Window& window) {
  CPoint origin;
  // Positions are relative to the parent, so they add up: a control at (5, 7) in a dialog at (10,
  // 20) starts at (15, 27).
  for (const uikit::Window* w = &window; w; w = w->parent()) {
    origin.x += w->rect().left;
    origin.y += w->rect().top;
  }
  return origin;
}
}  // namespace

void CWnd::GetWindowRect(LPRECT rect) const {
  uikit::Window* w = Bound(this, "CWnd::GetWindowRect");
  if (!w || !rect) return;
  const CPoint origin = ScreenOrigin(*w);
  *rect = CRect(origin.x, origin.y, origin.x + w->rect().Width(), origin.y + w->rect().Height());
}

// The client area has the full window size; no border or title bar is taken off.
void CWnd::GetClientRect(LPRECT rect) const {
  uikit::Window* w = Bound(this, "CWnd::GetClientRect");
  if (!w || !rect) return;
  *rect = CRect(0, 0, w->rect().Width(), w->rect().Height());
}

void CWnd::ClientToScreen(LPPOINT point) const {
  uikit::Window* w = Bound(this, "CWnd::ClientToScreen");
  if (!w || !point) return;
  const CPoint origin = ScreenOrigin(*w);
  point->x += origin.x;
  point->y += origin.y;
}

void CWnd::ScreenToClient(LPPOINT point) const {
  uikit::Window* w = Bound(this, "CWnd::ScreenToClient");
  if (!w || !point) return;
  const CPoint origin = ScreenOrigin(*w);
  point->x -= origin.x;
  point->y -= origin.y;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
  if (uikit::Window* w = Bound(this, "CWnd::MoveWindow")) w->Move(CRect(x, y, x + width, y + height));
}

void CWnd::Invalidate(BOOL) {
  if (uikit::Window* w = Bound(this, "CWnd::Invalidate")) w->Invalidate();
}

namespace {
uikit::Window* ButtonOf(const CWnd* dialog, int id, const char* operation) {
  uikit::Window* w = Bound(dialog, operation);
  uikit::Window* button = w ? w->FindChild(id) : nullptr;
  // Bound has already reported a missing window, so this report is for a missing control or one of
  // another kind.
  if (w && (!button || button->kind() != uikit::ControlKind::Button))
    uikit::ReportError(std::string(operation) + ": " + w->Describe() + " has no button " + std::to_string(id));
  return button && button->kind() == uikit::ControlKind::Button ? button : nullptr;
}
}  // namespace

void CWnd::CheckDlgButton(int id, UINT check) {
  if (uikit::Window* button = ButtonOf(this, id, "CWnd::CheckDlgButton")) button->SetCheck(int(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  uikit::Window* button = ButtonOf(this, id, "CWnd::IsDlgButtonChecked");
  return button ? UINT(button->check()) : 0;
}

// Checks one radio button and unchecks the others whose ids lie in the range, ends included. A
// check id outside the range therefore leaves all of them unchecked.
void CWnd::CheckRadioButton(int first, int last, int check) {
  uikit::Window* w = Bound(this, "CWnd::CheckRadioButton");
  if (!w) return;
  for (const auto& child : w->children())
    if (child->id() >= first && child->id() <= last && child->IsRadioButton())
      child->SetCheck(child->id() == check ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  uikit::Window* w = Bound(this, "CWnd::GetCheckedRadioButton");
  if (!w) return 0;
  for (const auto& child : w->children())
    if (child->id() >= first && child->id() <= last && child->IsRadioButton() && child->check() == BST_CHECKED)
      return child->id();
  return 0;
}

// An unbound object gives 0 without a report. Going through FromHandle lets a plain wrapper reach
// the handlers of the attached object.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  return FromHandle(m_hWnd)->WindowProc(message, wParam, lParam);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  const uikit::Module* module = uikit::CurrentModule();
  if (!caption) caption = module ? module->name().c_str() : "";
  return ::MessageBox(this, text, caption, type);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  if (!Bound(this, "CWnd::UpdateData")) return FALSE;
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return dx.m_bFailed ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::DestroyWindow() { return FALSE; }  // controls live as long as their dialog

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

bool CWnd::AcceptsControl(uikit::ControlKind) const { return true; }

// Ends the chain of message maps with a null base and a single blank entry. Both are static, so
// the returned pointer stays valid.
const uikit::MessageMap* CWnd::GetThisMessageMap() {
  static const uikit::MessageMapEntry entries[] = {uikit::MessageMapEntry{}};
  static const uikit::MessageMap map{nullptr, entries};
  return &map;
}

const uikit::MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// Returns true when the message is dealt with, so WindowProc skips the default processing. A
// refused OK counts as dealt with. The results of command handlers are dropped, and *result keeps
// the 0 set by WindowProc.
bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // OK is where a dialog reads its fields: a numeric edit holding a text it
    // refuses stops the command, visibly, before any handler reads a value.
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED && m_hWnd &&
        m_hWnd->kind() == uikit::ControlKind::Dialog && !uikit::internal::CommitDialogEdits(*m_hWnd))
      return true;
    return OnCommand(wParam, lParam) != FALSE;
  }
  UINT code = 0;
  int id = 0;
  // Control events carry an id and a code that pick the handler: wParam 0x000203E9 means id 1001,
  // code 2. For other messages both stay 0.
  if (message == WM_CONTROL_EVENT) {
    id = int(LOWORD(wParam));
    code = HIWORD(wParam);
  }
  const uikit::MessageMapEntry* entry = uikit::FindHandler(GetMessageMap(), message, code, id);
  if (!entry) return false;
  *result = entry->thunk(this, wParam, lParam);
  return true;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const uikit::MessageMapEntry* entry =
      uikit::FindHandler(GetMessageMap(), WM_COMMAND, HIWORD(wParam), int(LOWORD(wParam)));
  if (!entry) return FALSE;
  entry->thunk(this, wParam, lParam);
  return TRUE;
}

void CWnd::OnShowWindow(BOOL, UINT) {}

// Packs the arguments back into message form, so an unanswered menu request still goes on to the
// parent.
void CWnd::OnContextMenu(CWnd* window, CPoint point) {
  DefWindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window ? window->m_hWnd : nullptr),
                MAKELPARAM(point.x, point.y));
}

// Calls DefWindowProc directly: sending WM_CLOSE would search the message map again and could come
// back here.
void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  uikit::Window* w = m_hWnd;
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE:
      // A dialog's close box is its Cancel.
      if (w->kind() == uikit::ControlKind::Dialog) {
        // The command is sent even if the dialog has no Cancel button, then with a null lParam. As
        // it is not IDOK, it skips the check of numeric edits, so a refused text does not stop the
        // closing.
        uikit::Window* cancel = w->FindChild(IDCANCEL);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      }
      return 0;
    // Climbs one parent at a time until a handler answers or the root is reached; wParam and
    // lParam go along unchanged.
    case WM_CONTEXTMENU:
      // Unanswered by a control: its parent may show a menu.
      if (w->parent()) return FromHandle(w->parent())->WindowProc(message, wParam, lParam);
      return 0;
    case WM_SETREDRAW:
      w->SetRedraw(wParam != 0);
      // Rows hidden meanwhile: the active cell leaves a hidden row now.
      if (wParam != 0)
        if (uikit::GridControl* grid = w->grid()) grid->KeepActiveCellShown();
      return 0;
    case BM_SETSTYLE:
      // Swaps the low 16 bits, which hold the button's own style, and keeps the window bits:
      // 0x50010000 with wParam 0x000B becomes 0x5001000B.
      if (w->kind() == uikit::ControlKind::Button) w->SetStyle((w->style() & ~DWORD(0xFFFF)) | DWORD(wParam & 0xFFFF));
      return 0;
    case BM_GETCHECK:
      return w->kind() == uikit::ControlKind::Button ? w->check() : 0;
    case BM_SETCHECK:
      if (w->kind() == uikit::ControlKind::Button) w->SetCheck(int(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      // A press on a grid cell makes it the active cell; one on a row's
      // heading makes its row the active one, in the same column.
      if (uikit::GridControl* grid = w->grid()) {
        long col = 0, row = 0;
        // Row 0 is the column heading and is left alone. Column 0 is the row heading: a press at
        // column 0, row 3 sets the active row to 3 and keeps the column.
        if (grid->CellAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), &col, &row) && row >= 1) {
          if (col >= 1) grid->activeColumn = col;
          grid->activeRow = row;
          w->Invalidate();
        }
      }
      return 0;
    case WM_KEYDOWN:
      // A grid's keys move its active cell, which then shows.
      if (uikit::GridControl* grid = w->grid()) {
        // The result tells the sender whether the grid used the key: 0 when the cell did not move,
        // 1 after a move.
        if (!grid->MoveActiveCell(wParam, grid->RowsShown(w->rect().Height()))) return 0;
        grid->ScrollIntoView(grid->activeRow, w->rect().Height());
        w->Invalidate();
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- CWinApp

CWinApp::CWinApp(const char*) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }

void AfxEnableControlContainer() {}

// The current module's pointer serves as the instance handle.
HINSTANCE AfxGetInstanceHandle() { return uikit::CurrentModule(); }
