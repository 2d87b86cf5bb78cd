// The H-section table editor.
#include "hbeam_table_dlg.h"

#include <cstdio>

#include "editor_ids.h"
#include "entry_rules.h"
#include "hbeam_edit_dlg.h"
#include "number_conversion.h"
#include "number_texts.h"
#include "numfmt.h"
#include "sel_cond.h"

using namespace hbeam;

// Shows the H-section table as a grid of fourteen columns, with editing, filters and CSV exchange.
// FillGrid writes entry n to row n, so a grid row serves as the entry number when an entry is
// loaded into the entry dialog. The header buttons set a filter per column, a text for the name
// and a CCompCond for a number, and FilterColumn applies it by clearing marks in an array of
// visible rows. Additions, changes and CSV lines end in AddByRule, ChangeByRule and ImportByRule,
// which receive the table object and the new data. Columns count from 1, the arrays behind them
// from 0.
BEGIN_MESSAGE_MAP(CHBeamTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(kPatternCombo, &CHBeamTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(kRename, &CHBeamTableDlg::OnPatternNames)
  ON_BN_CLICKED(kVersion, &CHBeamTableDlg::OnVersion)
  ON_BN_CLICKED(kAdd, &CHBeamTableDlg::OnAdd)
  ON_BN_CLICKED(kChange, &CHBeamTableDlg::OnChange)
  ON_BN_CLICKED(kDelete, &CHBeamTableDlg::OnDelete)
  ON_BN_CLICKED(kImport, &CHBeamTableDlg::OnImportCsv)
  ON_BN_CLICKED(kExport, &CHBeamTableDlg::OnExportCsv)
  ON_BN_CLICKED(kFirstHeader, &CHBeamTableDlg::OnNameHeader)
  ON_BN_CLICKED(kFirstHeader + 1, &CHBeamTableDlg::OnHeader<2>)
  ON_BN_CLICKED(kFirstHeader + 2, &CHBeamTableDlg::OnHeader<3>)
  ON_BN_CLICKED(kFirstHeader + 3, &CHBeamTableDlg::OnHeader<4>)
  ON_BN_CLICKED(kFirstHeader + 4, &CHBeamTableDlg::OnHeader<5>)
  ON_BN_CLICKED(kFirstHeader + 5, &CHBeamTableDlg::OnHeader<6>)
  ON_BN_CLICKED(kFirstHeader + 6, &CHBeamTableDlg::OnHeader<7>)
  ON_BN_CLICKED(kFirstHeader + 7, &CHBeamTableDlg::OnHeader<8>)
  ON_BN_CLICKED(kFirstHeader + 8, &CHBeamTableDlg::OnHeader<9>)
  ON_BN_CLICKED(kFirstHeader + 9, &CHBeamTableDlg::OnHeader<10>)
  ON_BN_CLICKED(kFirstHeader + 10, &CHBeamTableDlg::OnHeader<11>)
  ON_BN_CLICKED(kFirstHeader + 11, &CHBeamTableDlg::OnHeader<12>)
  ON_BN_CLICKED(kFirstHeader + 12, &CHBeamTableDlg::OnHeader<13>)
  ON_BN_CLICKED(kFirstHeader + 13, &CHBeamTableDlg::OnHeader<14>)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &CHBeamTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

namespace {

// The filter captions: each column's header button caption.
constexpr const char* kCaptions[kColumns] = {kNameCaption, "H", "B", "t1", "t2", "r", "A", "W", "Ix", "Iy", "ix", "iy", "Zx", "Zy"};
constexpr int kNameColumn = 1;
constexpr std::size_t kTimesBytes = sizeof kNominalTimes - 1;

// An integer column's text: the stored double truncated toward zero.
CString IntegerText(const char* format, double v) {
  CString text;
  text.Format(format, SaturatingToInt(v));
  return text;
}

}  // namespace

// The base is constructed before m_cmbPattern and m_grid exist, so its constructor may keep their
// addresses but not use the objects yet.
CHBeamTableDlg::CHBeamTableDlg(CHBeamKikaku* table, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, table->GetPattranList(), kMainDialog, parent), m_pKikaku(table) {
  for (int c = 0; c < kColumns; ++c) m_pHeader[c] = &m_header[c];
}

CHBeamTableDlg::~CHBeamTableDlg() = default;

void CHBeamTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, kExport, m_btnExport);
  DDX_Control(dx, kChange, m_btnChange);
  DDX_Control(dx, kDelete, m_btnDelete);
  // The header buttons have consecutive ids, 5024 for column 1 up to 5037 for column 14, and the
  // ids must stay without gaps for this loop.
  for (int c = 0; c < kColumns; ++c) DDX_Control(dx, kFirstHeader + c, m_header[c]);
  DDX_Control(dx, kPatternCombo, m_cmbPattern);
  DDX_Control(dx, kGrid, m_grid);
}

BOOL CHBeamTableDlg::OnInitDialog() {
  CListBaseDlg::OnInitDialog();
  for (CFilterButton* header : m_pHeader) header->MakeOwnerDraw();
  return TRUE;
}

UINT CHBeamTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CHBeamTableDlg::OnContextMenuCommand(UINT command) {
  RunEntryMenuCommand(command, [this] { OnAdd(); }, [this] { OnChange(); });
}

void CHBeamTableDlg::FillGrid() {
  // Redrawing is off while the cells are written, so each way out of this method has to pass the
  // call that turns it on again.
  m_grid.SetReDraw(FALSE);
  // The count itself, not GetKikakuSu, whose answer can be a negative code.
  const int count = m_pKikaku->GetCount();
  m_grid.SetMaxRows(count);
  for (int row = 1; row <= count; ++row) {
    HBeamData d;
    m_pKikaku->GetKikakuData(row, &d);
    CString name;
    // Padded to three places so that the sizes line up: 80 × 60 becomes " 80× 60". FilterByName
    // compares these exact bytes, so a changed format here no longer matches a filter text made
    // with the old one.
    name.Format("%3d%s%3d", SaturatingToInt(d.yobinaH), kNominalTimes, SaturatingToInt(d.yobinaB));
    CString texts[kColumns];
    texts[0] = name;
    texts[1] = IntegerText("%3d", d.H);
    texts[2] = IntegerText("%3d", d.B);
    FormatNumberClip(&texts[3], d.t1, 4, 2, 2);
    FormatNumberClip(&texts[4], d.t2, 4, 2, 2);
    texts[5] = IntegerText("%2d", d.r);
    FormatNumber(&texts[6], d.A, 7, 4, 4);
    FormatNumber(&texts[7], d.W, 6, 3, 3);
    FormatNumber(&texts[8], d.Ix, 9, 3, 3);
    FormatNumber(&texts[9], d.Iy, 9, 3, 3);
    FormatNumber(&texts[10], d.ix, 5, 3, 3);
    FormatNumber(&texts[11], d.iy, 5, 3, 3);
    FormatNumber(&texts[12], d.Zx, 9, 3, 3);
    FormatNumber(&texts[13], d.Zy, 9, 3, 3);
    for (int c = 0; c < kColumns; ++c) m_grid.SetText(c + 1, row, texts[c]);
  }
  m_grid.SetReDraw(TRUE);
  ApplyFilters();
}

void CHBeamTableDlg::FilterColumn(int col, char* visible) {
  if (col == kNameColumn)
    FilterByName(visible);
  else if (col > kNameColumn && col <= kColumns)
    FilterNumericColumn(&m_cond[col - 1], visible);
}

// Clears marks and never sets one, so a row hidden by another column's filter stays hidden.
// visible is indexed by grid row from 1. GetText reads the current column, which is not set here,
// so column 1 has to be current before the call.
void CHBeamTableDlg::FilterByName(char* visible) {
  if (m_strNameFilter.IsEmpty()) return;
  const long rows = m_grid.GetMaxRows();
  for (long row = 1; row <= rows; ++row) {
    m_grid.SetRow(row);
    if (m_grid.GetText() != m_strNameFilter) visible[row] = 0;  // byte for byte, blanks included
  }
}

void CHBeamTableDlg::SetFilterListIndex(int col, int index) {
  if (col >= 1 && col <= kColumns) m_nListIndex[col - 1] = index;
}

int CHBeamTableDlg::GetFilterListIndex(int col) { return col >= 1 && col <= kColumns ? m_nListIndex[col - 1] : 0; }

// Resets the stored conditions alone; rows and header buttons keep their look until the filters
// are applied and the indicators updated again.
void CHBeamTableDlg::ResetFilters() {
  for (CCompCond& cond : m_cond) cond.Reset();
  for (int& index : m_nListIndex) index = 0;
  m_strNameFilter.Empty();
}

void CHBeamTableDlg::UpdateFilterIndicators() {
  m_pHeader[0]->SetPushed(!m_strNameFilter.IsEmpty());
  for (int c = 2; c <= kColumns; ++c) m_pHeader[c - 1]->SetPushed(!m_cond[c - 1].IsEmpty());
}

void CHBeamTableDlg::OnNameHeader() {
  SelectStringFilter(&m_strNameFilter, kNameColumn, kCaptions[0], CSelCond::kTextFlags);
}

void CHBeamTableDlg::OnColumnHeader(int col) {
  SelectNumericFilter(&m_cond[col - 1], col, kCaptions[col - 1], CSelCond::kNumberFlags);
}

// Column 1 gives the two nominal numbers, the others their texts: 15 fields
// in HBeamData order, as the grid shows them (the caller trims them).
void CHBeamTableDlg::GetRowTexts(CStringList* texts) {
  // Reads the grid's current row, so the caller has to select it first. Fourteen columns give
  // fifteen texts, because the name yields two.
  const long cols = m_grid.GetMaxCols();
  for (long col = 1; col <= cols; ++col) {
    m_grid.SetCol(col);
    const CString text = m_grid.GetText();
    if (col != kNameColumn) {
      texts->AddTail(text);
      continue;
    }
    const int times = text.Find(kNominalTimes);
    if (times < 0) {  // never from FillGrid; kept whole rather than split wrongly
      texts->AddTail(text);
      continue;
    }
    texts->AddTail(text.Left(times));
    texts->AddTail(text.Mid(times + int(kTimesBytes)));
  }
}

bool CHBeamTableDlg::ImportCsvLine(int, const char* line) {
  // Fifteen fields need exactly 14 separators; a line with more or fewer is refused before any
  // parsing.
  if (CountCsvSeparators(line) != kCsvFields - 1) return false;
  HBeamData d;
  int pos = 0;
  bool parsed = true;
  // The parse stands before "&& parsed" so that it runs for each field even after a failure, while
  // a single failure keeps parsed false to the end.
  for (int k = 0; k < kCsvFields; ++k) parsed = ParseCsvDouble(&(d.*hbeam::kDataFields[k]), &pos, line) && parsed;
  if (!parsed) return false;
  // SetKikaku cuts the nominal sizes to whole numbers, so they are rounded first: 199.6 is stored
  // as 200, not 199. RoundData does not cover these two.
  d.yobinaH = f8_45(d.yobinaH, 1.0);
  d.yobinaB = f8_45(d.yobinaB, 1.0);
  CHBeamKikaku::RoundData(&d);
  return ImportByRule(*m_pKikaku, d);
}

bool CHBeamTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  // The cast holds because OnAdd and OnChange hand over a CHBeamEditDlg; another dialog type here
  // would be undefined behaviour.
  const HBeamData data = static_cast<CHBeamEditDlg*>(dialog)->m_data;
  return AddByRule(*this, *m_pKikaku, data, row);
}

bool CHBeamTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  const HBeamData data = static_cast<CHBeamEditDlg*>(dialog)->m_data;
  return ChangeByRule(*this, *m_pKikaku, data, row);
}

void CHBeamTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  HBeamData data;
  m_pKikaku->GetKikakuData(row, &data);
  static_cast<CHBeamEditDlg*>(dialog)->m_data = data;
}

void CHBeamTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange, &m_btnExport}); }

void CHBeamTableDlg::RefreshView() {
  EnableButtons();
  CListBaseDlg::RefreshView();
}

void CHBeamTableDlg::OnAdd() {
  // A new dialog for each addition, so the entry starts with -1.0 in each field and nothing is
  // left from the last one.
  CHBeamEditDlg dialog(nullptr);
  AddEntry(&dialog);
}

void CHBeamTableDlg::OnChange() {
  CHBeamEditDlg dialog(nullptr);
  ChangeEntry(&dialog);
}

// The cell's position is ignored: the double-click takes the same path as the change button.
void CHBeamTableDlg::OnGridDblClick(long, long) { OnChange(); }
