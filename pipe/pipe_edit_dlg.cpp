// The steel-pipe entry dialog.
#include "pipe_edit_dlg.h"

#include "numfmt.h"
#include "pipe_formulas.h"
#include "pipe_ids.h"

namespace {
constexpr double kLeastArea = 0.1, kLeastMass = 0.1, kLeastI = 0.1, kLeastZ = 1.0;
constexpr double kStep = 0.1;  // mm, the stored precision of D and t
}  // namespace

CPipeEditDlg::CPipeEditDlg(CWnd* parent) : CEditBaseDlg(pipe::kEditDialog, parent) {
  m_lstCheck.push_back(&m_editD);
  m_lstCheck.push_back(&m_editT);
  ClearData();
}

CPipeEditDlg::~CPipeEditDlg() = default;

void CPipeEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, pipe::kDiameterEdit, m_editD);
  DDX_Control(dx, pipe::kThicknessEdit, m_editT);
  DDX_Check(dx, pipe::kGrade400, m_b400);
  DDX_Check(dx, pipe::kGrade490, m_b490);
  DDX_Check(dx, pipe::kGrade520, m_b520);
  DDX_Check(dx, pipe::kGrade570, m_b570);
}

// Both fields are tested before the message, so two empty fields give one message; the focus then
// ends on the thickness, whose SetFocus comes last.
bool CPipeEditDlg::CheckData() {
  bool empty = false;
  if (IsNullCtrl(&m_editD)) {
    m_editD.SetFocus();
    empty = true;
  }
  if (IsNullCtrl(&m_editT)) {
    m_editT.SetFocus();
    empty = true;
  }
  if (empty) {
    MessageBox("入力データが不足しています。", "ERROR", MB_OK | MB_ICONSTOP);
    return false;
  }
  const double D = m_editD.GetDouble(), t = m_editT.GetDouble();
  // With no allowances, a section without a wall gives -1.0 and fails. So can sizes within the
  // edits' limits: D = 10, t = 1 has I = 0.029 cm⁴, which rounds to 0 and is refused, while D =
  // 30, t = 2 gives I = 2 and Z = 1 and passes.
  if (CalcPipeArea(D, t, 0, 0) < kLeastArea || CalcPipeMass(D, t, 0, 0) < kLeastMass ||
      CalcPipeI(D, t, 0, 0) < kLeastI || CalcPipeZ(D, t, 0, 0) < kLeastZ) {
    MessageBox("規格のデータが不適当です。", "ERROR", MB_OK | MB_ICONSTOP);
    m_editD.SetFocus();
    return false;
  }
  return true;
}

void CPipeEditDlg::CtrlToData() {
  if (!IsAllNotNull()) return;
  m_data.D = f8_45(m_editD.GetDouble(), kStep);
  m_data.t = f8_45(m_editT.GetDouble(), kStep);
  // Must precede the four lines below, which would otherwise store the flags of the previous
  // exchange.
  UpdateData(TRUE);  // the check boxes into their values
  m_data.zaisithu400 = m_b400 ? 1 : 0;
  m_data.zaisithu490 = m_b490 ? 1 : 0;
  m_data.zaisithu520 = m_b520 ? 1 : 0;
  m_data.zaisithu570 = m_b570 ? 1 : 0;
}

void CPipeEditDlg::DataToCtrl() {
  m_editD.SetDouble(m_data.D);
  m_editT.SetDouble(m_data.t);
  // Any nonzero flag shows as checked and goes back as 1, so a stored 5 does not survive a pass
  // through the dialog.
  m_b400 = m_data.zaisithu400 != 0;
  m_b490 = m_data.zaisithu490 != 0;
  m_b520 = m_data.zaisithu520 != 0;
  m_b570 = m_data.zaisithu570 != 0;
  // Last, because it copies the four values just set into the check boxes.
  UpdateData(FALSE);
}

void CPipeEditDlg::ClearData() { m_data = PipeRecord{-1.0, -1.0, 0, 0, 0, 0}; }

void CPipeEditDlg::OnOK() { OkWhenAllFilled(kEmptyFieldText); }
