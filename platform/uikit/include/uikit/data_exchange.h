#pragma once
// Dialog data exchange: DoDataExchange lists, per control, how a member and a
// control meet; UpdateData(FALSE) runs it towards the controls,
// UpdateData(TRUE) back into the members. Binding a member to its control
// (DDX_Control) happens on the first exchange of a window.
#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/types.h"

class CWnd;

namespace uikit {
class Window;
}

class UIKIT_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls -> members
  CWnd* m_pDlgWnd;
  bool m_bFailed = false;   // an exchange failed (and was reported)

  // The dialog's control with that id; null (after reporting it) when there is none.
  uikit::Window* PrepareCtrl(int id, const char* exchange);
};

// Binds control (a member of the dialog) to the template's control id.
UIKIT_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The text of an edit, a numeric edit or a static.
UIKIT_API void DDX_Text(CDataExchange* dx, int id, CString& value);
// A check box: BST_UNCHECKED or BST_CHECKED.
UIKIT_API void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group starting at id (the first button of the group): the index of
// the checked button, -1 when none.
UIKIT_API void DDX_Radio(CDataExchange* dx, int id, int& value);
