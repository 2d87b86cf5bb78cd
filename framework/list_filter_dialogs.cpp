// The column filters of the grid editor: a number column's condition test,
// the selection dialog of a column, and the column's distinct texts.
#include <set>

#include "list_base_dlg.h"
#include "sel_cond.h"
#include "uikit/cp932.h"
#include "uikit/wait_cursor.h"

// Expects the column to be selected already, as ApplyFilters does before FilterColumn. Bytes are
// only cleared, never set back, so a row stays visible only if every column's filter accepts it.
void CListBaseDlg::FilterNumericColumn(CCompCond* condition, char* visible) {
  const long rows = m_pGrid->GetMaxRows();
  for (long row = 1; row <= rows; ++row) {
    m_pGrid->SetRow(row);
    if (!condition->Check(CellNumber(m_pGrid->GetText()))) visible[row] = 0;
  }
}

void CListBaseDlg::CollectColumnValues(int column, CStringList* out) {
  struct Cp932Less {
    bool operator()(const CString& a, const CString& b) const { return uikit::Cp932Compare(a, b) < 0; }
  };
  // The set both sorts and removes duplicates: texts that Cp932Compare finds equal give one entry,
  // the first one met.
  std::set<CString, Cp932Less> values;
  m_pGrid->SetCol(column);
  // Rows hidden by a filter are walked too, so the dialog also offers values that are not on
  // screen now.
  const long rows = m_pGrid->GetMaxRows();
  for (long row = 1; row <= rows; ++row) {
    m_pGrid->SetRow(row);
    values.insert(m_pGrid->GetText());
  }
  for (const CString& text : values) out->AddTail(text);
}

void CListBaseDlg::SelectNumericFilter(CCompCond* condition, int column, const char* caption, int flags) {
  CSelCond dialog(nullptr);
  CWaitCursor wait_cursor;
  dialog.m_selIndex = GetFilterListIndex(column);
  dialog.m_flags = flags;
  // The dialog edits a copy; leaving it without OK returns before the caller's condition or the
  // column's index changes.
  dialog.m_cond = *condition;
  dialog.SetCaption(caption);
  CollectColumnValues(column, &dialog.m_values);
  if (dialog.DoModal() != IDOK) return;
  SetFilterListIndex(column, dialog.m_selIndex);
  *condition = dialog.m_cond;
  ApplyFilters();
  m_pGrid->Refresh();
  UpdateFilterIndicators();
}

void CListBaseDlg::SelectStringFilter(CString* text, int column, const char* caption, int flags) {
  CSelCond dialog(nullptr);
  CWaitCursor wait_cursor;
  dialog.m_selIndex = GetFilterListIndex(column);
  dialog.m_flags = flags;
  dialog.SetCaption(caption);
  CollectColumnValues(column, &dialog.m_values);
  if (dialog.DoModal() != IDOK) return;
  // Index and text are stored before ApplyFilters, which takes no arguments and so can only work
  // from stored state.
  SetFilterListIndex(column, dialog.m_selIndex);
  *text = dialog.GetSelText();
  ApplyFilters();
  m_pGrid->Refresh();
  UpdateFilterIndicators();
}
