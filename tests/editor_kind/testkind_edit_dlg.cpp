// The test kind's entry dialog.
#include "testkind_edit_dlg.h"

#include <algorithm>
#include <cstring>

#include "testkind_ids.h"

// Carries one plate between m_data and four edit controls, and holds OK back until the fields are
// filled. The caller loads m_data before the dialog runs and reads it back afterwards; a new
// dialog starts from the empty record. m_lstCheck points at member controls, and its order is the
// check order, so it need not follow the screen.
CTestKindEditDlg::CTestKindEditDlg() : CEditBaseDlg(testkind::kEditDialog, nullptr) {
  m_lstCheck.push_back(&m_editWidth);
  m_lstCheck.push_back(&m_editThickness);
  m_lstCheck.push_back(&m_editGrade);
  m_lstCheck.push_back(&m_editMark);
  ClearData();
}

CTestKindEditDlg::~CTestKindEditDlg() = default;

void CTestKindEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, testkind::kMarkEdit, m_editMark);
  DDX_Control(dx, testkind::kWidthEdit, m_editWidth);
  DDX_Control(dx, testkind::kThicknessEdit, m_editThickness);
  DDX_Control(dx, testkind::kGradeEdit, m_editGrade);
}

bool CTestKindEditDlg::CheckData() {
  // Compared only when both hold a value, as the kinds' checks do.
  if (IsNullCtrl(&m_editWidth) || IsNullCtrl(&m_editThickness)) return true;
  // Equal values pass: width 6.0 with thickness 6.0 is accepted, 6.1 is not.
  if (m_editThickness.GetDouble() > m_editWidth.GetDouble()) {
    MessageBox("厚さは幅以下にして下さい。", "ERROR", MB_OK | MB_ICONSTOP);
    m_editThickness.SetFocus();
    return false;
  }
  return true;
}

void CTestKindEditDlg::CtrlToData() {
  if (!IsAllNotNull()) return;
  m_data.width = m_editWidth.GetDouble();
  m_data.thickness = m_editThickness.GetDouble();
  m_data.grade = int(m_editGrade.GetLong());
  // The control takes at most 15 bytes; the field keeps its terminator whatever it holds.
  const CString mark = m_editMark.GetText();
  const std::size_t length = std::min(std::size_t(mark.GetLength()), sizeof m_data.mark - 1);
  // The table writes records to file as raw bytes, so the tail must not keep bytes of a longer
  // earlier mark.
  std::memset(m_data.mark, 0, sizeof m_data.mark);
  std::memcpy(m_data.mark, mark.GetString(), length);
}

void CTestKindEditDlg::DataToCtrl() {
  m_editWidth.SetDouble(m_data.width);
  m_editThickness.SetDouble(m_data.thickness);
  m_editGrade.SetLong(m_data.grade);
  m_editMark.SetText(m_data.mark);
}

// -1 lies below every input range (minimum 1, 0.1 and 1), so it cannot be mistaken for an entered
// value.
void CTestKindEditDlg::ClearData() { m_data = TestKindRecord{-1.0, -1.0, -1, {}}; }

void CTestKindEditDlg::OnOK() { OkWhenAllFilled(kEmptyFieldText); }
