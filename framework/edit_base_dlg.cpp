// The entry dialog base: the empty-field test and the order of the kind's
// operations.
#include "edit_base_dlg.h"

#include "text_helpers.h"
#include "uikit/message_box.h"

// Tests an entry dialog's edits for missing values and moves its data in and out. IsAllNotNull and
// IsNullCtrl share TestEmpty, which chooses the getter by the edit's data type text; they differ
// in how they treat an unknown type. OnOK checks the values before they reach the data block.
const char kEmptyFieldText[] = "空の項目があります。入力してください。";

CEditBaseDlg::CEditBaseDlg(UINT template_id, CWnd* parent) : CDialog(template_id, parent) {}

CEditBaseDlg::~CEditBaseDlg() = default;

bool CEditBaseDlg::IsNullString(CString text) { return Trim(text).IsEmpty(); }

namespace {

enum class EmptyTest { Empty, Filled, UnknownType };

// The empty-field test of one numeric edit, by its data type.
EmptyTest TestEmpty(const CVel_Edit& edit, CString* type) {
  *type = edit.GetDataType();
  // The value -1 stands for no entry, so a control reading 0 is filled.
  if (*type == "int") return edit.GetLong() == -1 ? EmptyTest::Empty : EmptyTest::Filled;
  if (*type == "double") return edit.GetDouble() == -1.0 ? EmptyTest::Empty : EmptyTest::Filled;
  if (*type == "CString") return CEditBaseDlg::IsNullString(edit.GetText()) ? EmptyTest::Empty : EmptyTest::Filled;
  return EmptyTest::UnknownType;
}

}  // namespace

bool CEditBaseDlg::IsAllNotNull() {
  for (CVel_Edit* control : m_lstCheck) {
    CString type;
    switch (TestEmpty(*control, &type)) {
      case EmptyTest::Empty:
        control->SetFocus();
        return false;
      case EmptyTest::UnknownType:
        AfxMessageBox(CString("CEditBaseDlg::IsAllNotNull 作って！") + type, MB_OK);
        break;
      case EmptyTest::Filled:
        break;
    }
  }
  return true;
}

bool CEditBaseDlg::IsNullCtrl(CWnd* control) {
  // The cast also gives null for a null pointer, so a missing control counts as empty too.
  const CVel_Edit* edit = dynamic_cast<const CVel_Edit*>(control);
  if (edit == nullptr) return true;
  CString type;
  return TestEmpty(*edit, &type) != EmptyTest::Filled;
}

BOOL CEditBaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  DataToCtrl();
  return TRUE;
}

void CEditBaseDlg::OnOK() {
  if (!CheckData()) return;  // the kind's message has been shown
  CtrlToData();
  CDialog::OnOK();
}

void CEditBaseDlg::OkWhenAllFilled(const char* empty_field_text) {
  if (!IsAllNotNull()) {
    MessageBox(empty_field_text, "ERROR", MB_OK | MB_ICONSTOP);
    return;
  }
  // The qualified name bypasses virtual dispatch: a derived OnOK that calls this helper would
  // otherwise be entered again without end.
  CEditBaseDlg::OnOK();
}
