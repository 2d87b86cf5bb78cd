// The test kind's main dialog.
#include "testkind_table_dlg.h"

#include <cstdio>

#include "editor_ids.h"
#include "entry_rules.h"
#include "testkind_edit_dlg.h"

BEGIN_MESSAGE_MAP(CTestKindTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(testkind::kPatternCombo, &CTestKindTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(testkind::kRename, &CTestKindTableDlg::OnPatternNames)
  ON_BN_CLICKED(testkind::kVersion, &CTestKindTableDlg::OnVersion)
  ON_BN_CLICKED(testkind::kAdd, &CTestKindTableDlg::OnAdd)
  ON_BN_CLICKED(testkind::kChange, &CTestKindTableDlg::OnChange)
  ON_BN_CLICKED(testkind::kDelete, &CTestKindTableDlg::OnDelete)
  ON_BN_CLICKED(testkind::kFirstHeader, &CTestKindTableDlg::OnHeader1)
  ON_BN_CLICKED(testkind::kFirstHeader + 1, &CTestKindTableDlg::OnHeader2)
  ON_BN_CLICKED(testkind::kFirstHeader + 2, &CTestKindTableDlg::OnHeader3)
  ON_BN_CLICKED(testkind::kFirstHeader + 3, &CTestKindTableDlg::OnHeader4)
  ON_EVENT(testkind::kGrid, CSpreadSheet::kDblClickEvent, &CTestKindTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

CTestKindTableDlg::CTestKindTableDlg(CTestKindKikaku* table, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, table->GetPattranList(), testkind::kMainDialog, parent),
      m_pKikaku(table) {}

CTestKindTableDlg::~CTestKindTableDlg() = default;

void CTestKindTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, testkind::kPatternCombo, m_cmbPattern);
  DDX_Control(dx, testkind::kGrid, m_grid);
  DDX_Control(dx, testkind::kChange, m_btnChange);
  DDX_Control(dx, testkind::kDelete, m_btnDelete);
  for (int c = 0; c < testkind::kColumns; ++c) DDX_Control(dx, testkind::kFirstHeader + c, m_header[c]);
}

BOOL CTestKindTableDlg::OnInitDialog() {
  CListBaseDlg::OnInitDialog();
  for (CFilterButton& header : m_header) header.MakeOwnerDraw();
  return TRUE;
}

UINT CTestKindTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CTestKindTableDlg::OnContextMenuCommand(UINT command) {
  switch (command) {
    case kEntryMenuAdd: OnAdd(); break;
    case kEntryMenuChange: OnChange(); break;
    case kEntryMenuDelete: OnDelete(); break;
    case kEntryMenuShowAll:
      ResetFilters();
      UpdateFilterIndicators();
      ApplyFilters();
      break;
    default: break;
  }
}

void CTestKindTableDlg::FilterColumn(int col, char* visible) {
  const CString& filter = m_strFilter[col - 1];
  if (filter.IsEmpty()) return;
  const long rows = m_grid.GetMaxRows();
  for (long row = 1; row <= rows; ++row) {
    m_grid.SetRow(row);
    if (m_grid.GetText() != filter) visible[row] = 0;
  }
}

void CTestKindTableDlg::ResetFilters() {
  for (CString& filter : m_strFilter) filter.Empty();
}

void CTestKindTableDlg::UpdateFilterIndicators() {
  for (int c = 0; c < testkind::kColumns; ++c) m_header[c].SetPushed(!m_strFilter[c].IsEmpty());
}

void CTestKindTableDlg::OnHeader(int col) {
  CString& filter = m_strFilter[col - 1];
  if (!filter.IsEmpty()) {
    filter.Empty();
  } else {
    if (!IsDataRow(m_grid.GetActiveRow())) return;
    m_grid.SetCol(col);
    m_grid.SetRow(m_grid.GetActiveRow());
    filter = m_grid.GetText();
  }
  ApplyFilters();
  UpdateFilterIndicators();
}

bool CTestKindTableDlg::ImportCsvLine(int, const char*) { return false; }  // the test kind has no import

bool CTestKindTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  const TestKindRecord record = static_cast<CTestKindEditDlg*>(dialog)->m_data;
  return AddByRule(*this, *m_pKikaku, record, row);
}

bool CTestKindTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const TestKindRecord record = static_cast<CTestKindEditDlg*>(dialog)->m_data;
  return ChangeByRule(*this, *m_pKikaku, record, row);
}

void CTestKindTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  TestKindRecord record;
  m_pKikaku->GetKikakuData(row, &record);
  static_cast<CTestKindEditDlg*>(dialog)->m_data = record;
}

void CTestKindTableDlg::FillGrid() {
  m_grid.SetReDraw(FALSE);
  const int count = m_pKikaku->GetCount();
  m_grid.SetMaxRows(count);
  for (int row = 1; row <= count; ++row) {
    TestKindRecord record;
    m_pKikaku->GetKikakuData(row, &record);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", record.width);
    m_grid.SetText(1, row, text);
    std::snprintf(text, sizeof text, "%.1f", record.thickness);
    m_grid.SetText(2, row, text);
    std::snprintf(text, sizeof text, "%d", record.grade);
    m_grid.SetText(3, row, text);
    m_grid.SetText(4, row, record.mark);
  }
  m_grid.SetReDraw(TRUE);
  ApplyFilters();
}

void CTestKindTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange}); }

void CTestKindTableDlg::RefreshView() {
  EnableButtons();
  CListBaseDlg::RefreshView();
}

void CTestKindTableDlg::OnAdd() {
  CTestKindEditDlg dialog;
  AddEntry(&dialog);
}

void CTestKindTableDlg::OnChange() {
  CTestKindEditDlg dialog;
  ChangeEntry(&dialog);
}

void CTestKindTableDlg::OnGridDblClick(long, long) { OnChange(); }
