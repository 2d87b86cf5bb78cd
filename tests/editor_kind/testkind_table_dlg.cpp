// The test kind's main dialog.
#include "testkind_table_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "editor_ids.h"
#include "entry_rules.h"
#include "sel_cond.h"
#include "testkind_edit_dlg.h"
#include "text_helpers.h"

// Shows the current pattern's entries in a grid and turns clicks, menu commands and imported lines
// into changes to the table object. The table is reached through a plain pointer and must outlive
// the dialog. For an add or a change, a CTestKindEditDlg carries the record in its m_data, and the
// shared rule functions apply it to the table. FillGrid then rewrites the rows from the table and
// runs the filters again. A column's filter is spread over its condition or mark text, its list
// index and its header's pushed state, which have to agree.
BEGIN_MESSAGE_MAP(CTestKindTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(testkind::kPatternCombo, &CTestKindTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(testkind::kRename, &CTestKindTableDlg::OnPatternNames)
  ON_BN_CLICKED(testkind::kVersion, &CTestKindTableDlg::OnVersion)
  ON_BN_CLICKED(testkind::kAdd, &CTestKindTableDlg::OnAdd)
  ON_BN_CLICKED(testkind::kChange, &CTestKindTableDlg::OnChange)
  ON_BN_CLICKED(testkind::kDelete, &CTestKindTableDlg::OnDelete)
  ON_BN_CLICKED(testkind::kImport, &CTestKindTableDlg::OnImport)
  ON_BN_CLICKED(testkind::kExport, &CTestKindTableDlg::OnExport)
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
  // Relies on the header ids being consecutive: column 1 is kFirstHeader, column 4 is kFirstHeader
  // + 3.
  for (int c = 0; c < testkind::kColumns; ++c) DDX_Control(dx, testkind::kFirstHeader + c, m_header[c]);
}

BOOL CTestKindTableDlg::OnInitDialog() {
  CListBaseDlg::OnInitDialog();
  // Must follow the base call, which attaches m_header to the window's buttons through
  // DoDataExchange.
  for (CFilterButton& header : m_header) header.MakeOwnerDraw();
  return TRUE;
}

UINT CTestKindTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CTestKindTableDlg::OnContextMenuCommand(UINT command) {
  // Only add and change are passed in, since these two need this kind's own entry dialog.
  RunEntryMenuCommand(command, [this] { OnAdd(); }, [this] { OnChange(); });
}

namespace {

constexpr const char* kCaptions[testkind::kColumns] = {"幅", "厚さ", "等級", "記号"};

// Rounds to 0.1 mm and stays in mm: 12.34 becomes 123 tenths, then 12.3. The function of the same
// name in the table class returns the count of tenths instead.
double Tenths(double mm) { return std::round(mm * 10.0) / 10.0; }

}  // namespace

void CTestKindTableDlg::FilterColumn(int col, char* visible) {
  if (col < 1 || col > testkind::kColumns) return;
  if (col != testkind::kMarkColumn) {
    FilterNumericColumn(&m_cond[col - 1], visible);
    return;
  }
  if (m_strMarkFilter.IsEmpty()) return;
  const long rows = m_grid.GetMaxRows();
  for (long row = 1; row <= rows; ++row) {
    m_grid.SetRow(row);
    // Flags are only cleared, never set, so a row hidden by another column stays hidden and the
    // filters combine as "and". With marks X, Y, Y and the filter "Y", visible[1] becomes 0 and
    // the others keep their value. Rows count from 1, so visible[0] is not touched.
    if (m_grid.GetText() != m_strMarkFilter) visible[row] = 0;
  }
}

void CTestKindTableDlg::SetFilterListIndex(int col, int index) {
  if (col >= 1 && col <= testkind::kColumns) m_nListIndex[col - 1] = index;
}

int CTestKindTableDlg::GetFilterListIndex(int col) {
  return col >= 1 && col <= testkind::kColumns ? m_nListIndex[col - 1] : 0;
}

void CTestKindTableDlg::ResetFilters() {
  // Condition, list index and mark text are cleared together; a list index left behind would no
  // longer match the filter in force.
  for (CCompCond& cond : m_cond) cond.Reset();
  for (int& index : m_nListIndex) index = 0;
  m_strMarkFilter.Empty();
}

void CTestKindTableDlg::UpdateFilterIndicators() {
  for (int c = 1; c <= testkind::kColumns; ++c)
    m_header[c - 1].SetPushed(c == testkind::kMarkColumn ? !m_strMarkFilter.IsEmpty() : !m_cond[c - 1].IsEmpty());
}

void CTestKindTableDlg::OnHeader(int col) {
  if (col == testkind::kMarkColumn)
    SelectStringFilter(&m_strMarkFilter, col, kCaptions[col - 1], CSelCond::kTextFlags);
  else
    SelectNumericFilter(&m_cond[col - 1], col, kCaptions[col - 1], CSelCond::kNumberFlags);
}

// Width, thickness and grade as numbers, then the mark: the rest of the line.
bool CTestKindTableDlg::ImportCsvLine(int, const char* line) {
  if (CountCsvSeparators(line) != testkind::kCsvFields - 1) return false;
  TestKindRecord record{};
  int pos = 0;
  if (!ParseCsvDouble(&record.width, &pos, line) || !ParseCsvDouble(&record.thickness, &pos, line) ||
      !ParseCsvInt(&record.grade, &pos, line))
    return false;
  const CString mark = Trim(line + pos);
  if (mark.GetLength() > testkind::kMaxMarkBytes) return false;
  std::memcpy(record.mark, mark.GetString(), std::size_t(mark.GetLength()));
  record.width = Tenths(record.width);
  record.thickness = Tenths(record.thickness);
  return ImportByRule(*m_pKikaku, record);
}

bool CTestKindTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  // The cast holds because OnAdd and OnChange pass in a CTestKindEditDlg; another dialog type here
  // would be undefined behaviour.
  const TestKindRecord record = static_cast<CTestKindEditDlg*>(dialog)->m_data;
  return AddByRule(*this, *m_pKikaku, record, row);
}

bool CTestKindTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const TestKindRecord record = static_cast<CTestKindEditDlg*>(dialog)->m_data;
  return ChangeByRule(*this, *m_pKikaku, record, row);
}

void CTestKindTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  TestKindRecord record;
  // A grid row number serves directly as the 1-based entry number. That works because FillGrid
  // writes one row per entry in table order and filters hide rows without removing them.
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
  // Has to come after the rows are written, because the mark filter compares the text in the grid.
  ApplyFilters();
}

void CTestKindTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange}); }

void CTestKindTableDlg::RefreshView() {
  EnableButtons();
  CListBaseDlg::RefreshView();
}

void CTestKindTableDlg::OnAdd() {
  // A new dialog for each add starts from the empty record, so nothing carries over from the
  // previous entry.
  CTestKindEditDlg dialog;
  AddEntry(&dialog);
}

void CTestKindTableDlg::OnChange() {
  CTestKindEditDlg dialog;
  ChangeEntry(&dialog);
}

void CTestKindTableDlg::OnGridDblClick(long, long) { OnChange(); }
