// The steel allowable-stress main dialog.
#include "steel_allow_table_dlg.h"

#include <cstdio>

#include "steel_allow_edit_dlg.h"

// Shows the table's records in a grid and carries one record at a time to and from an edit dialog.
// OnChange hands a row dialog to the inherited ChangeEntry, while LoadIntoDialog and
// ChangeFromDialog copy the record in and out. Grid rows count from 1 and table entries from 0, so
// every table access here subtracts 1.
CSteelAllowTableDlg::CSteelAllowTableDlg(CSteelAllowKikaku* table, CWnd* parent)
    : CAllowTableDlg(table, table->GetPattranList(), parent), m_pKikaku(table) {}

CSteelAllowTableDlg::~CSteelAllowTableDlg() = default;

void CSteelAllowTableDlg::DoDataExchange(CDataExchange* dx) {
  CAllowTableDlg::DoDataExchange(dx);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

namespace {

// 0 means no value entered: an empty cell.
CString IntOrEmpty(int32_t value) {
  if (value == 0) return CString();
  char text[16];
  // The longest value, -2147483648, takes 11 characters and a terminator, so 16 bytes are enough.
  std::snprintf(text, sizeof text, "%d", int(value));
  return CString(text);
}

}  // namespace

void CSteelAllowTableDlg::FillGrid() {
  m_grid.SetReDraw(FALSE);
  m_grid.SetMaxRows(m_pKikaku->GetMaxKikakuSu());
  const int count = m_pKikaku->GetCount();
  for (int row = 1; row <= count; ++row) {
    SteelAllowRecord rec;
    m_pKikaku->GetKyoyou(row - 1, &rec);
    m_grid.SetText(1, row, IntOrEmpty(rec.shortTauSa));
    m_grid.SetText(2, row, IntOrEmpty(rec.shortSigmaSa));
    m_grid.SetText(3, row, IntOrEmpty(rec.longTauSa));
    m_grid.SetText(4, row, IntOrEmpty(rec.longSigmaSa));
  }
  m_grid.SetReDraw(TRUE);
  ApplyFilters();
}

void CSteelAllowTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  // The cast is unchecked: the dialog must be a CSteelAllowEditDlg, like the one OnChange passes.
  auto* edit = static_cast<CSteelAllowEditDlg*>(dialog);
  SteelAllowRecord rec;
  m_pKikaku->GetKyoyou(row - 1, &rec);
  edit->m_rec = rec;
  m_grid.SetRow(row);
  // Column 0 is the row header, read through the grid's current cell.
  m_grid.SetCol(0);
  edit->SetRowName(m_grid.GetText());
}

bool CSteelAllowTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const SteelAllowRecord rec = static_cast<CSteelAllowEditDlg*>(dialog)->m_rec;
  m_pKikaku->SetKikaku(*row - 1, &rec);
  return true;
}

void CSteelAllowTableDlg::OnChange() {
  CSteelAllowEditDlg dialog(nullptr);
  ChangeEntry(&dialog);
}
