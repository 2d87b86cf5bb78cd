// The CSV import's input range of the reinforcing-bar table: the limits of
// the entry dialog's two numeric edits, read once from a hidden dialog.
#include "bar_edit_dlg.h"
#include "rebar_ids.h"
#include "rebar_kikaku.h"

void CBarKikaku::LoadInputLimits() {
  if (m_dMinYobina != -1.0) return;
  CBarEditDlg dialog;
  if (!dialog.Create(rebar::kEditDialog, nullptr)) return;  // reported; the next call tries again
  m_dMinYobina = dialog.MinYobina();
  m_dMaxYobina = dialog.MaxYobina();
  m_dMinDiameter = dialog.MinDiameter();
  m_dMaxDiameter = dialog.MaxDiameter();
  dialog.DestroyWindow();
}

bool CBarKikaku::IsInInputRange(const BarRecord& rec) {
  LoadInputLimits();
  return m_dMinYobina <= rec.yobina && rec.yobina <= m_dMaxYobina && m_dMinDiameter <= rec.d &&
         rec.d <= m_dMaxDiameter;
}
