// The grid editor's filter pass: which rows the columns' display filters
// hide. The kinds decide per column (FilterColumn); the pass collects one
// visibility byte per row first, so that each row is hidden or shown once.
#include <vector>

#include "list_base_dlg.h"
#include "uikit/wait_cursor.h"

void CListBaseDlg::ApplyFilters() {
  CWaitCursor wait_cursor;
  m_pGrid->SendMessage(WM_SETREDRAW, FALSE);
  const long rows = m_pGrid->GetMaxRows();
  const long cols = m_pGrid->GetMaxCols();
  // Byte 0 stands for no row; rows count from 1.
  std::vector<char> visible(std::size_t(rows < 0 ? 0 : rows) + 1, char(0xFF));
  for (long col = 1; col <= cols; ++col) {
    m_pGrid->SetCol(col);
    FilterColumn(int(col), visible.data());
  }
  for (long row = 1; row <= rows; ++row) {
    m_pGrid->SetRow(row);
    m_pGrid->SetRowHidden(visible[std::size_t(row)] == 0 ? TRUE : FALSE);
  }
  m_pGrid->SendMessage(WM_SETREDRAW, TRUE);
  Invalidate(TRUE);
  m_pGrid->Refresh();
}
