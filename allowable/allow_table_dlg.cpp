// The allowable-stress main dialogs' shared part.
#include "allow_table_dlg.h"

#include "allow_ids.h"
#include "editor_ids.h"

using namespace allow_ids;

// Routes the pattern combo, the buttons and the grid's double-click to the handlers of the shared
// dialog. The change button, a double-click and the context menu all end in the virtual OnChange,
// so a kind writes its row editing once. The list operations that fixed rows have no use for are
// overridden here with empty bodies or neutral results.
BEGIN_MESSAGE_MAP(CAllowTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(kPatternCombo, &CAllowTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(kRename, &CAllowTableDlg::OnPatternNames)
  ON_BN_CLICKED(kVersion, &CAllowTableDlg::OnVersion)
  ON_BN_CLICKED(kChange, &CAllowTableDlg::OnChangeClicked)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &CAllowTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

CAllowTableDlg::CAllowTableDlg(CKikakuBase* table, CPattranList* names, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, names, kMainDialog, parent) {}

CAllowTableDlg::~CAllowTableDlg() = default;

void CAllowTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  // The constructor handed the addresses of m_cmbPattern and m_grid to CListBaseDlg; the exchange
  // attaches those same objects to their windows.
  DDX_Control(dx, kPatternCombo, m_cmbPattern);
  DDX_Control(dx, kChange, m_btnChange);
  DDX_Control(dx, kGrid, m_grid);
}

UINT CAllowTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CAllowTableDlg::OnContextMenuCommand(UINT command) {
  if (command == kEntryMenuChange) OnChange();
}

void CAllowTableDlg::FilterColumn(int, char*) {}
int CAllowTableDlg::GetFilterListIndex(int) { return 0; }
void CAllowTableDlg::ResetFilters() {}
void CAllowTableDlg::GetRowTexts(CStringList*) {}
bool CAllowTableDlg::ImportCsvLine(int, const char*) { return false; }
bool CAllowTableDlg::AddFromDialog(CEditBaseDlg*, int*) { return false; }
void CAllowTableDlg::UpdateFilterIndicators() {}
