// The grid editor base: construction, the first fill, the pattern combo,
// pattern switching, the saves, the context menu and the version dialog.
#include "list_base_dlg.h"

#include "messages.h"
#include "uikit/menu.h"
#include "uikit/wait_cursor.h"
#include "version_dlg.h"
#include "wait_dlg.h"

BEGIN_MESSAGE_MAP(CListBaseDlg, CDialog)
  ON_WM_SHOWWINDOW()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CListBaseDlg::CListBaseDlg(CKikakuBase* table, CComboBox* combo, CSpreadSheet* grid, CPattranList* names,
                           UINT template_id, CWnd* parent)
    : CDialog(template_id, parent), m_pPatternCombo(combo), m_pGrid(grid), m_pPattranList(names), m_pTable(table) {}

CListBaseDlg::~CListBaseDlg() = default;

void CListBaseDlg::SetFilterListIndex(int, int) {}

int CListBaseDlg::GetFilterListIndex(int) { return -1; }

void CListBaseDlg::GetRowTexts(CStringList* texts) {
  const long cols = m_pGrid->GetMaxCols();
  for (long col = 1; col <= cols; ++col) {
    m_pGrid->SetCol(col);
    texts->AddTail(m_pGrid->GetText());
  }
}

void CListBaseDlg::RefreshView() { FillGrid(); }

BOOL CListBaseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillPatternCombo();  // nothing selected yet: the first name
  return TRUE;
}

void CListBaseDlg::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  // The steps below are the dialog's first fill. The rest of the editor
  // relies on their having run once before the user's first command; run
  // again on a later show they would drop the filters and the grid's
  // selection, and on the hide that ends a run they would only cost time.
  if (!show || m_bFilled) return;
  m_bFilled = true;
  CWaitCursor wait_cursor;
  CWaitDlg notice;
  m_pPatternCombo->SetCurSel(m_pTable->GetPatan());
  UpdateData(FALSE);
  FillPatternCombo();
  RefreshView();
  ResetFilters();
  UpdateFilterIndicators();
}

void CListBaseDlg::FillPatternCombo() {
  const int selected = m_pPatternCombo->GetCurSel();
  m_pPatternCombo->ResetContent();
  const int count = m_pPattranList->GetCount();
  for (int i = 0; i < count; ++i) m_pPatternCombo->AddString(m_pPattranList->GetName(i));
  m_pPatternCombo->SetCurSel(selected == CB_ERR ? 0 : selected);
}

void CListBaseDlg::OnSelchangePattern() {
  if (m_pPatternCombo->GetCurSel() == CB_ERR) return;
  CWaitCursor wait_cursor;
  // The table still holds the pattern being left: the question names it and
  // a save writes its file.
  if (!SaveIfModified()) {
    // The save failed: the changes are only in memory, so the editor stays
    // on their pattern, and the combo says so again.
    m_pPatternCombo->SetCurSel(m_pTable->GetPatan());
    return;
  }
  m_pTable->SetPatan(m_pPatternCombo->GetCurSel());
  m_bModified = false;
  ResetFilters();
  UpdateFilterIndicators();
  RefreshView();
}

void CListBaseDlg::EditPatternNames() {
  if (m_pPattranList->DoModal() == IDOK) FillPatternCombo();  // the list saved the names itself
}

bool CListBaseDlg::SaveIfModified() {
  if (!m_bModified) return true;
  if (!AskSaveChanges(m_pPattranList->GetName(m_pTable->GetPatan()))) return true;  // No: the changes may go
  return WriteCurrentPattern();  // a failure is reported by the write
}

bool CListBaseDlg::WriteCurrentPattern() {
  bool replaced = false;
  const bool written = m_pTable->WritePatan(&replaced);
  if (replaced) m_bSaved = true;
  if (written) m_bModified = false;
  return written;
}

void CListBaseDlg::OnOK() {
  if (!m_bModified) {
    CDialog::OnCancel();  // nothing to write, nothing asked
    return;
  }
  // A write that failed has said so; the dialog stays open with the changes,
  // so that the user can try again or decide on Cancel.
  if (!WriteCurrentPattern()) return;
  CDialog::OnOK();
}

void CListBaseDlg::OnCancel() {
  // Yes to the question with a save that failed keeps the dialog open: the
  // user asked for the changes to be kept, and closing would drop them.
  if (m_bModified && !SaveIfModified()) return;
  CDialog::OnCancel();
}

void CListBaseDlg::OnContextMenu(CWnd* window, CPoint point) {
  if (window == nullptr || window != m_pGrid) return;
  // A press at the pointer makes the cell under it the active cell, so that
  // the menu's commands act on the row the user right-clicked.
  CPoint client = point;
  m_pGrid->ScreenToClient(&client);
  m_pGrid->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(client.x, client.y));
  m_pGrid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  CMenu menu;
  if (!menu.LoadMenu(GetContextMenuId())) return;  // reported by the load
  CMenu* popup = menu.GetSubMenu(0);
  const UINT command =
      popup ? UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, int(point.x), int(point.y), this))
            : 0;
  if (command != 0) OnContextMenuCommand(command);
  menu.DestroyMenu();
}

BOOL CListBaseDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE && m_pGrid && msg->hwnd == m_pGrid->m_hWnd &&
      IsDataRow(m_pGrid->GetActiveRow())) {
    if (const UINT command = DeleteCommand()) {
      OnContextMenuCommand(command);
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

UINT CListBaseDlg::DeleteCommand() {
  CMenu menu;
  if (!menu.LoadMenu(GetContextMenuId())) return 0;
  UINT found = 0;
  if (CMenu* popup = menu.GetSubMenu(0))
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
      const UINT command = popup->GetMenuItemID(i);
      if (command == kEntryMenuDelete || command == kPCSteelMenuDelete) found = command;
    }
  menu.DestroyMenu();
  return found;
}

void CListBaseDlg::ShowVersion() {
  CVersionDlg dialog(AfxGetInstanceHandle(), nullptr);  // the module of the library whose export runs
  dialog.DoModal();
}

void CListBaseDlg::EnableEntryButtons(std::initializer_list<CWnd*> controls) {
  const BOOL enable = m_pTable->GetKikakuSu() != 0 ? TRUE : FALSE;
  for (CWnd* control : controls) control->EnableWindow(enable);
}

bool CListBaseDlg::IsDataRow(long row) const { return row >= 1 && row <= m_pGrid->GetMaxRows(); }
