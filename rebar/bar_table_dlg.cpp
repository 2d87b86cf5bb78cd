// The reinforcing-bar table editor.
#include "bar_table_dlg.h"

#include <cstdio>

#include "bar_edit_dlg.h"
#include "editor_ids.h"
#include "entry_rules.h"
#include "number_conversion.h"
#include "numfmt.h"
#include "rebar_formulas.h"
#include "sel_cond.h"

using namespace rebar;

// Shows the bar table in a grid of five columns and lets the user add, change, import and filter
// its entries. FillGrid takes the nominal size and diameter from each record and works out
// perimeter, area and mass from the diameter. Each column has a filter condition, set by a click
// on its header button. Adding and changing use a CBarEditDlg, and AddFromDialog or
// ChangeFromDialog passes its record to the entry rules.
BEGIN_MESSAGE_MAP(CBarTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(kPatternCombo, &CBarTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(kRename, &CBarTableDlg::OnPatternNames)
  ON_BN_CLICKED(kVersion, &CBarTableDlg::OnVersion)
  ON_BN_CLICKED(kAdd, &CBarTableDlg::OnAdd)
  ON_BN_CLICKED(kChange, &CBarTableDlg::OnChange)
  ON_BN_CLICKED(kDelete, &CBarTableDlg::OnDelete)
  ON_BN_CLICKED(kImport, &CBarTableDlg::OnImport)
  ON_BN_CLICKED(kExport, &CBarTableDlg::OnExport)
  ON_BN_CLICKED(kFirstHeader, &CBarTableDlg::OnHeader1)
  ON_BN_CLICKED(kFirstHeader + 1, &CBarTableDlg::OnHeader2)
  ON_BN_CLICKED(kFirstHeader + 2, &CBarTableDlg::OnHeader3)
  ON_BN_CLICKED(kFirstHeader + 3, &CBarTableDlg::OnHeader4)
  ON_BN_CLICKED(kFirstHeader + 4, &CBarTableDlg::OnHeader5)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &CBarTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

namespace {

constexpr const char* kCaptions[kColumns] = {"呼び名", "公称直径", "公称周径", "公称断面積", "単位質量"};
constexpr int kTextBuffer = NUMFMT_TEXT_MAX;

}  // namespace

// The combo box and grid are members constructed after the base class, so the base constructor may
// keep their addresses but not use them yet. The table must not be null, as its list is fetched
// here.
CBarTableDlg::CBarTableDlg(CBarKikaku* table, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, table->GetPattranList(), kMainDialog, parent), m_pKikaku(table) {}

CBarTableDlg::~CBarTableDlg() = default;

void CBarTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, kPatternCombo, m_cmbPattern);
  for (int c = kColumns - 1; c >= 0; --c) DDX_Control(dx, kFirstHeader + c, m_header[c]);
  DDX_Control(dx, kDelete, m_btnDelete);
  DDX_Control(dx, kChange, m_btnChange);
  DDX_Control(dx, kExport, m_btnExport);
  DDX_Control(dx, kGrid, m_grid);
}

BOOL CBarTableDlg::OnInitDialog() {
  // Comes first, because the headers must be bound to their windows by DoDataExchange before they
  // can be made owner-drawn.
  CListBaseDlg::OnInitDialog();
  for (CFilterButton& header : m_header) header.MakeOwnerDraw();
  return TRUE;
}

UINT CBarTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CBarTableDlg::OnContextMenuCommand(UINT command) {
  RunEntryMenuCommand(command, [this] { OnAdd(); }, [this] { OnChange(); });
}

// Grid columns count from 1 and the arrays from 0, so column 5 uses m_cond[4]. For a column out of
// range, visible is left as it was.
void CBarTableDlg::FilterColumn(int col, char* visible) {
  if (col >= 1 && col <= kColumns) FilterNumericColumn(&m_cond[col - 1], visible);
}

void CBarTableDlg::SetFilterListIndex(int col, int index) {
  if (col >= 1 && col <= kColumns) m_nListIndex[col - 1] = index;
}

int CBarTableDlg::GetFilterListIndex(int col) { return col >= 1 && col <= kColumns ? m_nListIndex[col - 1] : 0; }

void CBarTableDlg::ResetFilters() {
  for (CCompCond& cond : m_cond) cond.Reset();
  for (int& index : m_nListIndex) index = 0;
}

void CBarTableDlg::UpdateFilterIndicators() {
  for (int c = 0; c < kColumns; ++c) m_header[c].SetPushed(!m_cond[c].IsEmpty());
}

void CBarTableDlg::OnHeader(int col) {
  SelectNumericFilter(&m_cond[col - 1], col, kCaptions[col - 1], CSelCond::kNumberFlags);
}

// Reads the current row, which the caller must have set; only the column moves here.
void CBarTableDlg::GetRowTexts(CStringList* texts) {
  for (long col = 1; col <= kCsvFields; ++col) {
    m_grid.SetCol(col);
    texts->AddTail(m_grid.GetText());
  }
}

bool CBarTableDlg::ImportCsvLine(int, const char* line) {
  if (CountCsvSeparators(line) != kCsvFields - 1) return false;
  BarRecord record{};
  int pos = 0;
  // Both calls share pos, so their order is the order of the fields in the line; the second is not
  // tried after a failure.
  if (!ParseCsvDouble(&record.yobina, &pos, line) || !ParseCsvDouble(&record.d, &pos, line)) return false;
  CBarKikaku::RoundData(record);
  return ImportByRule(*m_pKikaku, record);
}

// The cast is not checked at run time and needs a CBarEditDlg, the type that OnAdd and OnChange
// pass to the base class.
bool CBarTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  return AddByRule(*this, *m_pKikaku, static_cast<CBarEditDlg*>(dialog)->m_data, row);
}

bool CBarTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  return ChangeByRule(*this, *m_pKikaku, static_cast<CBarEditDlg*>(dialog)->m_data, row);
}

void CBarTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  m_pKikaku->GetKikakuData(row, &static_cast<CBarEditDlg*>(dialog)->m_data);
}

void CBarTableDlg::FillGrid() {
  m_grid.SetReDraw(FALSE);
  const int count = m_pKikaku->GetCount();
  m_grid.SetMaxRows(count);
  char text[kTextBuffer];
  for (int row = 1; row <= count; ++row) {
    BarRecord record;
    m_pKikaku->GetKikakuData(row, &record);
    // Padded to four places so that sizes line up on the right: 13 becomes two spaces and 13.
    std::snprintf(text, sizeof text, "%4d", SaturatingToInt(record.yobina));
    m_grid.SetText(1, row, text);
    NumToValidStr(record.d, 3, text);
    AdjustPointStr(text, 6, 3, text);
    m_grid.SetText(2, row, text);
    NumToStr(CalcBarPerimeter(record.d), 0.1, text);
    AdjustPointStr(text, 4, 2, text);
    m_grid.SetText(3, row, text);
    NumToValidStr(CalcBarArea(record.d), 4, text);
    AdjustPointStr(text, 8, 5, text);
    m_grid.SetText(4, row, text);
    NumToValidStr(CalcBarMass(record.d), 3, text);
    AdjustPointStr(text, 7, 4, text);
    m_grid.SetText(5, row, text);
  }
  m_grid.SetReDraw(TRUE);
  // Runs last, since the filters must apply to the rows just written.
  ApplyFilters();
}

void CBarTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange, &m_btnExport}); }

void CBarTableDlg::RefreshView() {
  EnableButtons();
  CListBaseDlg::RefreshView();
}

void CBarTableDlg::OnAdd() {
  CBarEditDlg dialog;
  AddEntry(&dialog);
}

void CBarTableDlg::OnChange() {
  CBarEditDlg dialog;
  ChangeEntry(&dialog);
}

// The clicked cell is ignored; a double click does the same as the Change button.
void CBarTableDlg::OnGridDblClick(long, long) { OnChange(); }
