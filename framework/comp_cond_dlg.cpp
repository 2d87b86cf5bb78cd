// The option dialog of a number column's display condition.
#include "comp_cond_dlg.h"

// The condition travels from m_cond into the controls through LoadCond when the dialog opens or is
// reset, and back through SaveCond on OK. List positions and radio numbers are translated to
// CCompCond codes on the way. Each change of comparison 1 or of the AND/OR choice runs
// UpdateEnable, which opens comparison 2 only once all three are set.
BEGIN_MESSAGE_MAP(CCompCondDlg, CDialog)
  ON_CBN_SELCHANGE(CCompCondDlg::kComp1Id, &CCompCondDlg::OnChangeCond)
  ON_CBN_SELCHANGE(CCompCondDlg::kValue1Id, &CCompCondDlg::OnChangeCond)
  ON_BN_CLICKED(CCompCondDlg::kAndId, &CCompCondDlg::OnChangeCond)
  ON_BN_CLICKED(CCompCondDlg::kOrId, &CCompCondDlg::OnChangeCond)
  ON_BN_CLICKED(CCompCondDlg::kResetId, &CCompCondDlg::OnReset)
END_MESSAGE_MAP()

namespace {

// Operator codes by list position ("=", "<>", ">=", "<=", ">", "<").
constexpr int kCodeOfIndex[CCompCondDlg::kOperatorCount] = {0, 5, 1, 3, 2, 4};

}  // namespace

// The value list is kept as a pointer, so it must outlive the dialog; null is accepted and leaves
// the value lists empty.
CCompCondDlg::CCompCondDlg(CString title, CStringList* values, CWnd* parent)
    : CDialog(kTemplateId, parent), m_pValues(values), m_strTitle(std::move(title)) {}

CCompCondDlg::~CCompCondDlg() = default;

// Position 2 (">=") gives code 1; no selection (-1) gives kNone.
int CCompCondDlg::IndexToComp(int index) {
  return index >= 0 && index < kOperatorCount ? kCodeOfIndex[index] : CCompCond::kNone;
}

// Code 4 ("<") gives position 5; kNone is not in the table and gives -1, which clears the
// selection.
int CCompCondDlg::CompToIndex(int code) {
  for (int i = 0; i < kOperatorCount; ++i)
    if (kCodeOfIndex[i] == code) return i;
  return -1;
}

int CCompCondDlg::RadioToAndOr(int radio) {
  return radio == 0 ? CCompCond::kAnd : radio == 1 ? CCompCond::kOr : CCompCond::kFirstOnly;
}

int CCompCondDlg::AndOrToRadio(int andOr) {
  return andOr == CCompCond::kAnd ? 0 : andOr == CCompCond::kOr ? 1 : -1;
}

void CCompCondDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTitleId, m_btnTitle);
  DDX_Control(dx, kComp2Id, m_cmbComp2);
  DDX_Control(dx, kComp1Id, m_cmbComp1);
  DDX_Control(dx, kValue2Id, m_cmbValue2);
  DDX_Control(dx, kValue1Id, m_cmbValue1);
  DDX_Radio(dx, kAndId, m_nAndOrRadio);
}

BOOL CCompCondDlg::OnInitDialog() {
  // The base call comes first because it runs the data exchange that attaches the combo box
  // members used below.
  CDialog::OnInitDialog();
  m_btnTitle.SetWindowText(m_strTitle);
  // The operator lists are part of the dialog, in the order of the maps.
  for (CComboBox* comp : {&m_cmbComp1, &m_cmbComp2}) {
    comp->ResetContent();
    for (const char* op : kOperators) comp->AddString(op);
  }
  m_cmbValue1.ResetContent();
  m_cmbValue2.ResetContent();
  if (m_pValues) {
    for (const CString& text : m_pValues->items()) {
      m_cmbValue1.AddString(text);
      m_cmbValue2.AddString(text);
    }
  }
  LoadCond();
  UpdateEnable();
  return TRUE;
}

void CCompCondDlg::LoadCond() {
  m_nAndOrRadio = AndOrToRadio(m_cond.m_nAndOr);
  LoadOneCond(m_cmbComp1, m_cmbValue1, m_cond.m_nComp1, m_cond.m_dValue1);
  LoadOneCond(m_cmbComp2, m_cmbValue2, m_cond.m_nComp2, m_cond.m_dValue2);
  // The radio number must reach the buttons before UpdateEnable, which reads them back and would
  // otherwise overwrite it with their old state.
  UpdateData(FALSE);
  UpdateEnable();
}

// Texts are compared as numbers, so 6 selects "6.0", and the first of several equal values wins. A
// reference not in the list leaves no selection, and SaveOneCond then stores that comparison as
// empty.
void CCompCondDlg::LoadOneCond(CComboBox& comp, CComboBox& value, int code, double reference) {
  comp.SetCurSel(CompToIndex(code));
  int found = -1;
  if (m_pValues) {
    int index = 0;
    for (const CString& text : m_pValues->items()) {
      if (CellNumber(text) == reference) {
        found = index;
        break;
      }
      ++index;
    }
  }
  value.SetCurSel(found);
}

void CCompCondDlg::SaveCond() {
  UpdateData(TRUE);
  m_cond.m_nAndOr = RadioToAndOr(m_nAndOrRadio);
  SaveOneCond(m_cmbComp1, m_cmbValue1, &m_cond.m_nComp1, &m_cond.m_dValue1);
  SaveOneCond(m_cmbComp2, m_cmbValue2, &m_cond.m_nComp2, &m_cond.m_dValue2);
}

void CCompCondDlg::SaveOneCond(CComboBox& comp, CComboBox& value, int* code, double* reference) {
  const int op = comp.GetCurSel();
  const int item = value.GetCurSel();
  // A comparison needs both parts: an operator without a value, or the reverse, is stored as none.
  if (op == CB_ERR || item == CB_ERR) {
    *reference = CCompCond::kNoValue;
    *code = CCompCond::kNone;
    return;
  }
  CString text;
  value.GetLBText(item, text);
  *reference = CellNumber(text);
  *code = IndexToComp(op);
}

// Disabling comparison 2 does not clear it, so SaveCond still stores its selections; without a
// radio choice, CCompCond::Check returns the first result alone.
void CCompCondDlg::UpdateEnable() {
  UpdateData(TRUE);
  const BOOL enable =
      (m_cmbComp1.GetCurSel() != CB_ERR && m_cmbValue1.GetCurSel() != CB_ERR && m_nAndOrRadio != -1) ? TRUE : FALSE;
  m_cmbComp2.EnableWindow(enable);
  m_cmbValue2.EnableWindow(enable);
}

// This empties m_cond at once, without waiting for OK.
void CCompCondDlg::OnReset() {
  m_cond.Reset();
  LoadCond();
}

void CCompCondDlg::OnOK() {
  // The selections are read before the dialog ends, while its controls still exist.
  SaveCond();
  EndDialog(IDOK);
}
