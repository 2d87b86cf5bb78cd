// The grid editor's add, change and delete: when the entry dialog runs, what
// happens to the grid afterwards and when the pattern counts as modified.
// How an entry is stored, tested for duplicates and ordered is the kind's
// (AddFromDialog, ChangeFromDialog, LoadIntoDialog).
#include "edit_base_dlg.h"
#include "list_base_dlg.h"

bool CListBaseDlg::CanAddEntry() {
  if (m_pTable->GetKikakuSu() < m_pTable->GetMaxKikakuSu()) return true;
  MessageBox("データをこれ以上追加できません", "ERROR", MB_OK | MB_ICONSTOP);
  return false;
}

void CListBaseDlg::AddEntry(CEditBaseDlg* dialog) {
  if (!CanAddEntry()) return;
  if (dialog->DoModal() != IDOK) return;
  int row = 0;
  if (!AddFromDialog(dialog, &row)) return;
  SelectNewRow(row);
}

void CListBaseDlg::SelectNewRow(int row) { SelectRow(row); }

void CListBaseDlg::ChangeEntry(CEditBaseDlg* dialog) {
  // A change on an empty table (a double click, "編集(&E)") adds instead.
  if (m_pTable->GetKikakuSu() == 0) {
    AddEntry(dialog);
    return;
  }
  const long active = m_pGrid->GetActiveRow();
  if (!IsDataRow(active)) return;
  int row = int(active);
  LoadIntoDialog(dialog, row);
  if (dialog->DoModal() != IDOK) return;
  if (!ChangeFromDialog(dialog, &row)) return;
  SelectChangedRow(row);
}

void CListBaseDlg::SelectChangedRow(int row) { SelectRow(row); }

void CListBaseDlg::SelectRow(int row) {
  RefreshView();
  if (IsDataRow(row)) {
    m_pGrid->SetCol(1);
    m_pGrid->SetRow(row);
    m_pGrid->SetAction(CSpreadSheet::kActionActivateCell);
  }
  m_bModified = true;
}

bool CListBaseDlg::DeleteSelectedRow() {
  // The question comes first, so it is asked even when no row is active.
  if (MessageBox("選択行を削除します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  const long row = m_pGrid->GetActiveRow();
  if (!IsDataRow(row)) return false;
  m_pGrid->SetRow(row);
  m_pGrid->SetAction(CSpreadSheet::kActionDeleteRow);
  m_pGrid->SetMaxRows(m_pGrid->GetMaxRows() - 1);
  m_pTable->DeleteKikaku(int(row) - 1);
  m_bModified = true;
  RefreshView();
  return true;
}
