// The steel row dialog.
#include "steel_allow_edit_dlg.h"

#include "allow_ids.h"
#include "number_conversion.h"

using namespace allow_ids;

// Carries one row of four whole-number stresses between m_rec and the inputs. The caller sets the
// row name and m_rec, DataToCtrl shows them, and CtrlToData reads the inputs back into m_rec. A
// stored 0 and an empty input stand for each other in both directions. The name is for display and
// never enters the record.
CSteelAllowEditDlg::CSteelAllowEditDlg(CWnd* parent) : CEditBaseDlg(kEditDialog, parent) { ClearData(); }

CSteelAllowEditDlg::~CSteelAllowEditDlg() = default;

void CSteelAllowEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, kShortSigmaEdit, m_editShortSigma);
  DDX_Control(dx, kLongSigmaEdit, m_editLongSigma);
  DDX_Control(dx, kShortTauEdit, m_editShortTau);
  DDX_Control(dx, kLongTauEdit, m_editLongTau);
  DDX_Text(dx, kRowLabel, m_strLabel);
}

bool CSteelAllowEditDlg::CheckData() { return true; }

namespace {

// 0 stands for "no value": an empty input.
void SetLongOrEmpty(CVel_Edit& edit, int32_t value) {
  if (value != 0)
    edit.SetLong(value);
  else
    edit.SetText("");
}

// The control's empty value (-1) is stored as 0; the controls take 1 to 999,
// so the value fits the record's field.
int32_t ZeroWhenEmpty(long value) { return value == -1 ? 0 : SaturatingToInt(double(value)); }

}  // namespace

void CSteelAllowEditDlg::DataToCtrl() {
  // SetRowName has to come before this call, or the label shows the earlier name or nothing.
  m_strLabel = m_strRowName;
  // Moves the label text to its static; the four inputs are filled directly below.
  UpdateData(FALSE);
  SetLongOrEmpty(m_editShortTau, m_rec.shortTauSa);
  SetLongOrEmpty(m_editShortSigma, m_rec.shortSigmaSa);
  SetLongOrEmpty(m_editLongTau, m_rec.longTauSa);
  SetLongOrEmpty(m_editLongSigma, m_rec.longSigmaSa);
}

void CSteelAllowEditDlg::CtrlToData() {
  // An empty input gives -1 and is stored as 0, while 235 is stored as 235.
  m_rec.shortTauSa = ZeroWhenEmpty(m_editShortTau.GetLong());
  m_rec.shortSigmaSa = ZeroWhenEmpty(m_editShortSigma.GetLong());
  m_rec.longTauSa = ZeroWhenEmpty(m_editLongTau.GetLong());
  m_rec.longSigmaSa = ZeroWhenEmpty(m_editLongSigma.GetLong());
}

void CSteelAllowEditDlg::ClearData() { m_rec = SteelAllowRecord{0, 0, 0, 0}; }
