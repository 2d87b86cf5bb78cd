#pragma once
// Windows, dialogs and the application object of a library. A CWnd is a
// handle to a window that uikit owns (uikit::Window, window.h); a CDialog is
// built from a dialog template of the current module's resources, runs
// modally (DoModal, nested runs allowed) or modeless (Create), and reaches
// its handlers through its message map (message_map.h).
//
// Sections: CWnd | CDialog | the modal dialogs | CWinApp.
#include <memory>
#include <vector>

#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/geometry.h"
#include "uikit/message_map.h"
#include "uikit/messages.h"
#include "uikit/object.h"
#include "uikit/resources.h"
#include "uikit/types.h"

class CDataExchange;

// ---------------------------------------------------------------- CWnd

class UIKIT_API CWnd : public CObject {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  ~CWnd() override;  // detaches from its window; the window stays with its owner
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The window this handle is attached to (null: none). Set by DDX_Control,
  // Attach, DoModal and Create; cleared when the window is destroyed.
  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The object attached to a window, else the window's own plain handle.
  static CWnd* FromHandle(HWND window);
  BOOL Attach(HWND window);  // FALSE when this or the window is attached already
  HWND Detach();

  int GetDlgCtrlID() const;
  CWnd* GetDlgItem(int id) const;  // null when there is no such child
  CWnd* GetParent() const;
  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  BOOL EnableWindow(BOOL enable = TRUE);  // whether it was disabled before
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);           // SW_SHOW, SW_HIDE; whether it was visible before
  BOOL IsWindowVisible() const;           // it and its parents
  CWnd* SetFocus();                       // the window that had the focus
  static CWnd* GetFocus();                // in the active dialog; null when none
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  void GetWindowRect(LPRECT rect) const;  // on the screen
  void GetClientRect(LPRECT rect) const;  // from (0, 0)
  void ClientToScreen(LPPOINT point) const;
  void ScreenToClient(LPPOINT point) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void Invalidate(BOOL erase = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first, int last, int check);
  int GetCheckedRadioButton(int first, int last) const;  // 0 when none

  // Sends a message to the window's object now and returns its answer (0
  // without a window).
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // A message box owned by this window; caption null: the module's name.
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

  // Data exchange between the controls and the members (DoDataExchange).
  // FALSE: the exchange failed (an error was reported).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual BOOL DestroyWindow();

  // The message path: keyboard messages pass PreTranslateMessage first (TRUE:
  // taken); WindowProc runs the message map, then the default processing.
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);  // TRUE: a handler took it
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Whether this class can be bound to a control of that kind (DDX_Control).
  virtual bool AcceptsControl(uikit::ControlKind kind) const;

 protected:
  virtual void DoDataExchange(CDataExchange* dx);

  static const uikit::MessageMap* GetThisMessageMap();
  virtual const uikit::MessageMap* GetMessageMap() const;

  // Default processing of the messages that message maps take.
  void OnShowWindow(BOOL show, UINT status);
  void OnContextMenu(CWnd* window, CPoint point);
  void OnClose();

 private:
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

namespace uikit::detail {
template <auto F>
LRESULT ContextMenuThunk(CWnd* target, WPARAM wParam, LPARAM lParam) {
  (Self<F>(target)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
  return 0;
}
}  // namespace uikit::detail

// ---------------------------------------------------------------- CDialog

class UIKIT_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();  // for Create
  CDialog(UINT template_id, CWnd* parent = nullptr);
  ~CDialog() override;  // destroys a window still open

  UINT GetTemplateId() const { return m_nIDTemplate; }

  // Builds the window tree from the template in the current module, binds
  // the members (OnInitDialog), shows the dialog and lets the backend run the
  // modal loop until EndDialog; returns the result, -1 when the dialog could
  // not be made (an error was reported), and destroys the windows.
  virtual INT_PTR DoModal();
  // A modeless (or hidden) dialog: the tree and OnInitDialog; shown at once
  // when the template has WS_VISIBLE. Lives until DestroyWindow.
  BOOL Create(UINT template_id, CWnd* parent = nullptr);
  BOOL DestroyWindow() override;
  // Ends the modal run with result (a modeless dialog is hidden).
  void EndDialog(int result);

  virtual BOOL OnInitDialog();  // UpdateData(FALSE); TRUE: focus on the first tab stop
  virtual void OnOK();          // UpdateData(TRUE), then EndDialog(IDOK) when it succeeded
  virtual void OnCancel();      // EndDialog(IDCANCEL)

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool AcceptsControl(uikit::ControlKind kind) const override;

  // The state of a modal run, for backends.
  bool IsModal() const { return m_bModal; }
  bool HasEnded() const { return m_bEnded; }
  int GetResult() const { return m_nResult; }

 protected:
  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  bool BuildWindow(UINT template_id, const char* how);
  void Initialise();
  void DestroyTree();

  std::unique_ptr<uikit::Window> m_tree;  // the window tree while the dialog is open
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nResult = IDCANCEL;
};

// ---------------------------------------------------------------- the modal dialogs

namespace uikit {
// The dialogs in modal runs, the outermost first; the last one gets the input.
UIKIT_API std::vector<CDialog*> ModalDialogs();
UIKIT_API CDialog* TopModalDialog();  // null when none runs
}  // namespace uikit

// ---------------------------------------------------------------- CWinApp

// The application object of a library: one per library, constructed at load.
class UIKIT_API CWinApp : public CObject {
 public:
  explicit CWinApp(const char* app_name = nullptr);
  ~CWinApp() override;
  virtual BOOL InitInstance();
};

// Lets the current module host controls. uikit hosts its controls itself, so
// there is nothing to switch on; kept so that a library starts as it always has.
UIKIT_API void AfxEnableControlContainer();

// The module of the current module state: the library's own module inside
// its exports (null in the host).
UIKIT_API HINSTANCE AfxGetInstanceHandle();
