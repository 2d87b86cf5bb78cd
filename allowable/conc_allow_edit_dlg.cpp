// The concrete row dialog.
#include "conc_allow_edit_dlg.h"

#include <cstdio>

#include "allow_ids.h"
#include "number_conversion.h"

using namespace allow_ids;

// Carries one row between m_rec and the inputs. The caller fills m_rec, DataToCtrl shows it, and
// CtrlToData reads the inputs back into the same record for the caller to collect. Both directions
// treat a stored 0 and an empty input as the same thing. sigmaCk is only displayed, so it leaves
// the dialog as it came in.
CConcAllowEditDlg::CConcAllowEditDlg(CWnd* parent) : CEditBaseDlg(kEditDialog, parent) { ClearData(); }

CConcAllowEditDlg::~CConcAllowEditDlg() = default;

void CConcAllowEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, kEcEdit, m_editEc);
  DDX_Control(dx, kSigmaCaEdit, m_editSigmaCa);
  DDX_Control(dx, kSigmaSaEdit, m_editSigmaSa);
  DDX_Control(dx, kTauCaEdit, m_editTauCa);
  DDX_Control(dx, kTauOaEdit, m_editTauOa);
  DDX_Text(dx, kRowLabel, m_strLabel);
}

bool CConcAllowEditDlg::CheckData() { return true; }

namespace {

// 0 stands for "no value": an empty input.
void SetDoubleOrEmpty(CVel_Edit& edit, double value) {
  if (value != 0.0)
    edit.SetDouble(value);
  else
    edit.SetText("");
}

// The control's empty value (-1) is stored as 0.
double ZeroWhenEmpty(double value) { return value == -1.0 ? 0.0 : value; }

}  // namespace

void CConcAllowEditDlg::DataToCtrl() {
  char label[16];
  // The strength is a double but is shown without decimals: 24.0 gives "24".
  std::snprintf(label, sizeof label, "%d", SaturatingToInt(m_rec.sigmaCk));
  m_strLabel = label;
  // Sends m_strLabel to the static through DDX_Text, so the label must be set first.
  UpdateData(FALSE);
  SetDoubleOrEmpty(m_editSigmaCa, m_rec.sigmaCa);
  SetDoubleOrEmpty(m_editTauCa, m_rec.tauCa);
  SetDoubleOrEmpty(m_editTauOa, m_rec.tauOa);
  SetDoubleOrEmpty(m_editEc, m_rec.youngEc);
  if (m_rec.sigmaSa != 0.0)
    m_editSigmaSa.SetLong(SaturatingToInt(m_rec.sigmaSa));
  else
    m_editSigmaSa.SetText("");
}

void CConcAllowEditDlg::CtrlToData() {
  m_rec.sigmaCa = ZeroWhenEmpty(m_editSigmaCa.GetDouble());
  m_rec.tauCa = ZeroWhenEmpty(m_editTauCa.GetDouble());
  m_rec.tauOa = ZeroWhenEmpty(m_editTauOa.GetDouble());
  // An empty input gives the long -1, which converts exactly to -1.0, so the shared test still
  // matches.
  m_rec.sigmaSa = ZeroWhenEmpty(double(m_editSigmaSa.GetLong()));
  m_rec.youngEc = ZeroWhenEmpty(m_editEc.GetDouble());
}

void CConcAllowEditDlg::ClearData() { m_rec.sigmaCa = m_rec.tauCa = m_rec.tauOa = m_rec.sigmaSa = m_rec.youngEc = 0.0; }
