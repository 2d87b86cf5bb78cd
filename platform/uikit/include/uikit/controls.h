#pragma once
// The standard controls: static texts (and the label control), buttons
// (push buttons, check boxes, radio buttons), list boxes and combo boxes.
// Each is a CWnd bound to a template's control by DDX_Control; a call on a
// control bound to nothing reports an error and answers its failure value.
#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/wnd.h"

// A static text, or a label control (whose caption keeps its "{^2}" marks).
class UIKIT_API CStatic : public CWnd {
 public:
  bool AcceptsControl(uikit::ControlKind kind) const override;
};

class UIKIT_API CButton : public CWnd {
 public:
  int GetCheck() const;  // BST_UNCHECKED, BST_CHECKED
  void SetCheck(int check);
  UINT GetButtonStyle() const;  // the button's type (BS_*)
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  bool AcceptsControl(uikit::ControlKind kind) const override;
};

// The items of list and combo boxes are texts in order; indexes from 0;
// LB_ERR / CB_ERR (-1) for "none" and for failures.
class UIKIT_API CListBox : public CWnd {
 public:
  int AddString(LPCTSTR text);               // its index (sorted boxes insert in order)
  int InsertString(int index, LPCTSTR text);  // -1: at the end
  int DeleteString(UINT index);              // the count left
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // -1 clears the selection
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  bool AcceptsControl(uikit::ControlKind kind) const override;
};

class UIKIT_API CComboBox : public CWnd {
 public:
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  bool AcceptsControl(uikit::ControlKind kind) const override;
};
