// The PC-steel main dialog.
#include "pcsteel_table_dlg.h"

#include <cstdio>

#include "editor_ids.h"
#include "entry_rules.h"
#include "number_conversion.h"
#include "numfmt.h"
#include "pcsteel_edit_dlg.h"
#include "pcsteel_ids.h"
#include "text_helpers.h"
#include "uikit/wait_cursor.h"

using namespace pcsteel_ids;

// IDOK and IDCANCEL have no entry here, so those clicks go on to the handlers of the base class.
BEGIN_MESSAGE_MAP(CPCSteelTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(kPatternCombo, &CPCSteelTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(kRename, &CPCSteelTableDlg::OnPatternNames)
  ON_BN_CLICKED(kAdd, &CPCSteelTableDlg::OnAdd)
  ON_BN_CLICKED(kChange, &CPCSteelTableDlg::OnChange)
  ON_BN_CLICKED(kDelete, &CPCSteelTableDlg::OnDelete)
  ON_BN_CLICKED(kVersion, &CPCSteelTableDlg::OnVersion)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &CPCSteelTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

CPCSteelTableDlg::CPCSteelTableDlg(CString caption, CPCSteelKikaku* table, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, table->GetPattranList(), kMainDialog, parent),
      m_pKikaku(table),
      m_strCaption(caption) {}

CPCSteelTableDlg::~CPCSteelTableDlg() = default;

// The constructor gave the base the addresses of m_cmbPattern and m_grid before these members were
// even constructed. They get their windows only here, so nothing may use them as controls earlier.
void CPCSteelTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, kPatternCombo, m_cmbPattern);
  DDX_Control(dx, kDelete, m_btnDelete);
  DDX_Control(dx, kChange, m_btnChange);
  DDX_Control(dx, kGrid, m_grid);
}

BOOL CPCSteelTableDlg::OnInitDialog() {
  // Comes first because the base's initialization runs the data exchange that attaches the
  // controls.
  CListBaseDlg::OnInitDialog();
  SetWindowText((m_strCaption + "の規格").GetString());
  // TRUE leaves the initial focus to the dialog manager; FALSE would mean that this method had set
  // it.
  return TRUE;
}

UINT CPCSteelTableDlg::GetContextMenuId() { return kPCSteelMenuId; }

void CPCSteelTableDlg::OnContextMenuCommand(UINT command) {
  switch (command) {
    case kPCSteelMenuAdd: OnAdd(); break;
    case kPCSteelMenuDelete: OnDelete(); break;
    case kPCSteelMenuChange: OnChange(); break;
    default: break;
  }
}

void CPCSteelTableDlg::FilterColumn(int, char*) {}
int CPCSteelTableDlg::GetFilterListIndex(int) { return 0; }
void CPCSteelTableDlg::ResetFilters() {}
void CPCSteelTableDlg::GetRowTexts(CStringList*) {}
bool CPCSteelTableDlg::ImportCsvLine(int, const char*) { return true; }
void CPCSteelTableDlg::UpdateFilterIndicators() {}

bool CPCSteelTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  // The cast is unchecked. It holds because OnAdd and OnChange pass a CPCSteelEditDlg to the
  // base's AddEntry and ChangeEntry.
  const PCSteelRecord rec = static_cast<CPCSteelEditDlg*>(dialog)->m_rec;
  if (m_pKikaku->IsKikakuExist(&rec)) {
    ShowEntryExists(*this);
    return false;
  }
  m_pKikaku->AddKikaku(&rec);  // AddEntry has made sure that it fits
  CWaitCursor wait_cursor;
  // Sorting can move the new entry away from the end, so its row is looked up afterwards by the
  // same record.
  m_pKikaku->SortKikaku();
  *row = m_pKikaku->FindKikaku(&rec);
  return true;
}

bool CPCSteelTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const PCSteelRecord rec = static_cast<CPCSteelEditDlg*>(dialog)->m_rec;
  const int found = m_pKikaku->FindKikaku(&rec);
  // Finding the entry itself is no duplicate: with row 3 being changed, a match at 3 is stored, so
  // A or a load can be corrected under the same name, while a match at 5 is refused before
  // anything is written.
  if (found >= 1 && found != *row) {
    ShowEntryExists(*this);
    return false;
  }
  // Rows and FindKikaku's results count from 1, the storage from 0: row 3 is written to index 2.
  m_pKikaku->SetKikaku(*row - 1, &rec);
  CWaitCursor wait_cursor;
  m_pKikaku->SortKikaku();
  *row = m_pKikaku->FindKikaku(&rec);
  return true;
}

void CPCSteelTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  PCSteelRecord rec;
  m_pKikaku->GetAncData(row - 1, &rec);
  static_cast<CPCSteelEditDlg*>(dialog)->m_rec = rec;
}

void CPCSteelTableDlg::FillGrid() {
  // Redrawing stays off until all rows are filled, so the grid is not repainted for every cell;
  // each path out must turn it on again.
  m_grid.SetReDraw(FALSE);
  const int count = m_pKikaku->GetCount();
  m_grid.SetMaxRows(count);
  for (int row = 1; row <= count; ++row) {
    PCSteelRecord rec;
    m_pKikaku->GetAncData(row - 1, &rec);
    m_grid.SetText(1, row, NameText(rec));
    char text[NUMFMT_TEXT_MAX];
    AdjustPointNum(rec.A, 7, 2, text);
    m_grid.SetText(2, row, text);
    // "%7d" needs an int, and a plain cast of a double beyond the int range is undefined. The
    // width pads but never cuts: 1234 gets three leading spaces, and eight digits take eight
    // places.
    std::snprintf(text, sizeof text, "%7d", SaturatingToInt(rec.Tus));
    m_grid.SetText(3, row, text);
    std::snprintf(text, sizeof text, "%7d", SaturatingToInt(rec.Tys));
    m_grid.SetText(4, row, text);
  }
  m_grid.SetReDraw(TRUE);
}

void CPCSteelTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange}); }

void CPCSteelTableDlg::RefreshView() {
  EnableButtons();
  FillGrid();
}

void CPCSteelTableDlg::OnAdd() {
  CPCSteelEditDlg dialog(m_strCaption, nullptr);
  AddEntry(&dialog);
}

// Serves the button, the menu and the grid's double-click. The double-click's cell position is
// dropped, so ChangeEntry has to determine the row itself.
void CPCSteelTableDlg::OnChange() {
  CPCSteelEditDlg dialog(m_strCaption, nullptr);
  ChangeEntry(&dialog);
}
