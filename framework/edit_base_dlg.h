#pragma once
// CEditBaseDlg: the base of every library's entry dialog, the modal dialog
// that edits one table entry. It keeps the numeric edit controls that must
// not be left empty, tests them, and runs the kind's four operations in a
// fixed order over one modal run:
//
//   constructor (the kind's: controls, m_lstCheck, ClearData)
//   [the caller loads an entry into the data block]
//   DoModal -> OnInitDialog -> DataToCtrl
//   OK -> [the kind's OnOK: IsAllNotNull] -> CheckData -> CtrlToData -> IDOK
//   the caller reads the data block
//
// Esc, Cancel and the close box end the run with IDCANCEL, running neither
// CheckData nor CtrlToData, so the data block stays as it was.
#include <vector>

#include "uikit/cstring.h"
#include "uikit/vel_edit.h"
#include "uikit/wnd.h"

class CEditBaseDlg : public CDialog {
 public:
  CEditBaseDlg(UINT template_id, CWnd* parent);
  ~CEditBaseDlg() override;

  // True when every control of m_lstCheck holds a value; otherwise the first
  // empty one in list order gets the keyboard focus and the result is false.
  // A data type other than "int", "double" and "CString" is reported in a
  // box and counts as filled.
  bool IsAllNotNull();
  // True when that control is empty: "int" -1, "double" exactly -1.0,
  // "CString" nothing but white space; any other control or data type
  // counts as empty.
  bool IsNullCtrl(CWnd* control);
  static bool IsNullString(CString text);  // empty once trimmed

  // The kind's operations on its data block (the entry's values in table units).
  virtual bool CheckData() = 0;  // the values in the controls are acceptable; otherwise a message and the focus
  virtual void CtrlToData() = 0;  // controls into the data block, just before the run ends with IDOK
  virtual void DataToCtrl() = 0;  // the data block into the controls; an empty value leaves its control empty
  virtual void ClearData() = 0;   // the data block to the kind's empty values (the kind's constructor calls it last)

  BOOL OnInitDialog() override;  // the class library's start, then DataToCtrl; TRUE
  // CheckData, then CtrlToData and the class library's OK; a failed check
  // keeps the dialog open.
  void OnOK() override;

 protected:
  // The OK of the entry dialogs that need every checked field: an empty one
  // is named in a box owned by the dialog (the focus is on it already) and
  // the dialog stays open; otherwise CEditBaseDlg::OnOK.
  void OkWhenAllFilled(const char* empty_field_text);

  // The controls that must hold a value, in the order they are tested (which
  // also decides which empty one gets the focus). Not owned: members of the
  // derived dialog, appended by its constructor.
  std::vector<CVel_Edit*> m_lstCheck;
};

// The empty-field text of the entry dialogs of hbeamtab, pipetab and the
// PC-steel libraries (rebartab has its own).
extern const char kEmptyFieldText[];
