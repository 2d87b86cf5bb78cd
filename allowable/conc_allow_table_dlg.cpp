// The concrete allowable-stress main dialog.
#include "conc_allow_table_dlg.h"

#include "conc_allow_edit_dlg.h"
#include "numfmt.h"

// Connects the table object with the grid and the row dialog. FillGrid writes the rows of the
// current pattern into the grid; OnChange hands a row dialog to ChangeEntry, and LoadIntoDialog
// and ChangeFromDialog carry the record out of the table and back. Grid rows count from 1 and
// table rows from 0, so each crossing subtracts 1.
CConcAllowTableDlg::CConcAllowTableDlg(CConcAllowKikaku* table, CWnd* parent)
    : CAllowTableDlg(table, table->GetPattranList(), parent), m_pKikaku(table) {}

CConcAllowTableDlg::~CConcAllowTableDlg() = default;

namespace {

// 0 means no value entered: an empty cell; otherwise the text to the unit.
CString FormatOrEmpty(double value, double unit) {
  if (value == 0.0) return CString();
  char text[NUMFMT_TEXT_MAX];
  NumToStr(value, unit, text);
  return CString(text);
}

}  // namespace

void CConcAllowTableDlg::FillGrid() {
  // Drawing stays off while the cells are filled and must be switched on again at the end.
  m_grid.SetReDraw(FALSE);
  m_grid.SetMaxRows(m_pKikaku->GetMaxKikakuSu());
  const int count = m_pKikaku->GetCount();
  for (int row = 1; row <= count; ++row) {
    ConcAllowRecord rec;
    // GetKyoyou writes every field whether it succeeds or fails, so rec needs no initial value.
    m_pKikaku->GetKyoyou(row - 1, &rec);
    m_grid.SetText(1, row, FormatOrEmpty(rec.sigmaCa, 0.1));
    m_grid.SetText(2, row, FormatOrEmpty(rec.tauCa, 0.001));
    m_grid.SetText(3, row, FormatOrEmpty(rec.tauOa, 0.001));
    m_grid.SetText(4, row, FormatOrEmpty(rec.sigmaSa, 1));
    m_grid.SetText(5, row, FormatOrEmpty(rec.youngEc, 0.01));
  }
  m_grid.SetReDraw(TRUE);
  ApplyFilters();
}

void CConcAllowTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  ConcAllowRecord rec;
  m_pKikaku->GetKyoyou(row - 1, &rec);
  // The cast holds because OnChange passes a CConcAllowEditDlg to ChangeEntry.
  static_cast<CConcAllowEditDlg*>(dialog)->m_rec = rec;
}

bool CConcAllowTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const ConcAllowRecord rec = static_cast<CConcAllowEditDlg*>(dialog)->m_rec;
  m_pKikaku->SetKikaku(*row - 1, &rec);
  return true;
}

void CConcAllowTableDlg::OnChange() {
  CConcAllowEditDlg dialog(nullptr);
  ChangeEntry(&dialog);
}
