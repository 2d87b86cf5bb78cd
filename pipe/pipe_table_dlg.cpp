// The steel-pipe table editor.
#include "pipe_table_dlg.h"

#include <cstring>
#include <functional>

#include "editor_ids.h"
#include "entry_rules.h"
#include "numfmt.h"
#include "pipe_edit_dlg.h"
#include "pipe_formulas.h"
#include "sel_cond.h"
#include "uikit/wait_cursor.h"

using namespace pipe;

BEGIN_MESSAGE_MAP(CPipeTableDlg, CListBaseDlg)
  ON_CBN_SELCHANGE(kPatternCombo, &CPipeTableDlg::OnSelchangePatternCombo)
  ON_BN_CLICKED(kRename, &CPipeTableDlg::OnPatternNames)
  ON_BN_CLICKED(kVersion, &CPipeTableDlg::OnVersion)
  ON_BN_CLICKED(kAdd, &CPipeTableDlg::OnAdd)
  ON_BN_CLICKED(kChange, &CPipeTableDlg::OnChange)
  ON_BN_CLICKED(kDelete, &CPipeTableDlg::OnDelete)
  ON_BN_CLICKED(kImport, &CPipeTableDlg::OnImport)
  ON_BN_CLICKED(kExport, &CPipeTableDlg::OnExport)
  ON_BN_CLICKED(kHeaderD, &CPipeTableDlg::OnHeaderD)
  ON_BN_CLICKED(kHeaderT, &CPipeTableDlg::OnHeaderT)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &CPipeTableDlg::OnGridDblClick)
END_MESSAGE_MAP()

namespace {

constexpr double kStep = 0.1;       // mm, the precision D and t are shown and computed with
constexpr double kKeyStep = 0.01;   // mm, the duplicate test's
constexpr double kAreaStep = 0.1;   // cm²
constexpr double kWholeUnit = 1.0;  // I and Z
// FillGrid writes this text and GetRowTexts compares with it to give 1 or 0, so both must use the
// one constant.
constexpr const char* kGradeMark = "*";

}  // namespace

// Base classes are constructed before members, so the base gets the addresses of m_cmbPattern and
// m_grid before these objects exist; its constructor may store them but not use them.
CPipeTableDlg::CPipeTableDlg(CPipeKikaku* table, CWnd* parent)
    : CListBaseDlg(table, &m_cmbPattern, &m_grid, table->GetPattranList(), kMainDialog, parent), m_pKikaku(table) {}

CPipeTableDlg::~CPipeTableDlg() = default;

void CPipeTableDlg::DoDataExchange(CDataExchange* dx) {
  CListBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, kPatternCombo, m_cmbPattern);
  DDX_Control(dx, kHeaderD, m_btnHeaderD);
  DDX_Control(dx, kHeaderT, m_btnHeaderT);
  DDX_Control(dx, kChange, m_btnChange);
  DDX_Control(dx, kExport, m_btnExport);
  DDX_Control(dx, kDelete, m_btnDelete);
  DDX_Control(dx, kGrid, m_grid);
}

BOOL CPipeTableDlg::OnInitDialog() {
  CListBaseDlg::OnInitDialog();
  // This follows the base call because the buttons must first be attached to their windows, which
  // DoDataExchange does.
  for (CFilterButton* header : m_header) header->MakeOwnerDraw();
  return TRUE;
}

UINT CPipeTableDlg::GetContextMenuId() { return kEntryMenuId; }

void CPipeTableDlg::OnContextMenuCommand(UINT command) {
  RunEntryMenuCommand(command, [this] { OnAdd(); }, [this] { OnChange(); });
}

void CPipeTableDlg::FilterColumn(int col, char* visible) {
  if (col < 1 || col > kColumns) return;
  // Only D and t have a header button: the other conditions stay reset and
  // pass every row, so their cells need not be read.
  if (col > kHeaderButtons) return;
  FilterNumericColumn(&m_cond[col - 1], visible);
}

void CPipeTableDlg::SetFilterListIndex(int col, int index) {
  if (col >= 1 && col <= kColumns) m_nListIndex[col - 1] = index;
}

int CPipeTableDlg::GetFilterListIndex(int col) { return col >= 1 && col <= kColumns ? m_nListIndex[col - 1] : 0; }

void CPipeTableDlg::ResetFilters() {
  for (CCompCond& cond : m_cond) cond.Reset();
  for (int& index : m_nListIndex) index = 0;
}

void CPipeTableDlg::MarkHeaders() {
  for (int c = 0; c < kHeaderButtons; ++c) m_header[c]->SetPushed(!m_cond[c].IsEmpty());
}

void CPipeTableDlg::OnHeaderD() { SelectNumericFilter(&m_cond[0], 1, "外径", CSelCond::kNumberFlags); }

void CPipeTableDlg::OnHeaderT() { SelectNumericFilter(&m_cond[1], 2, "肉厚", CSelCond::kNumberFlags); }

// Only the column is set here: the texts come from the grid's current row, which the caller must
// have selected. Columns 1 and 2 and the four grades give six texts, in the order in which
// ImportCsvLine parses them.
void CPipeTableDlg::GetRowTexts(CStringList* texts) {
  const long cols = m_grid.GetMaxCols();
  for (long col = 1; col <= cols; ++col) {
    if (col > 2 && col < kFirstGradeColumn) continue;  // calculated: not part of the line
    m_grid.SetCol(col);
    const CString text = m_grid.GetText();
    if (col < kFirstGradeColumn)
      texts->AddTail(text);
    else
      texts->AddTail(text == kGradeMark ? "1" : "0");
  }
}

std::size_t CPipeTableDlg::SizeKeyHash::operator()(const SizeKey& key) const {
  const std::size_t h = std::hash<double>()(key.D);
  return h ^ (std::hash<double>()(key.t) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

// The rounding is the one IsSameKikaku uses, so a lookup in m_importSizes answers as FindKikaku
// would, without a walk through the table for each line.
CPipeTableDlg::SizeKey CPipeTableDlg::KeyOf(const PipeRecord& rec) {
  // + 0.0 makes -0.0 the same key as 0.0, as == sees them.
  return SizeKey{f8_45(rec.D, kKeyStep) + 0.0, f8_45(rec.t, kKeyStep) + 0.0};
}

void CPipeTableDlg::BeginImport() {
  // The index starts from the entries the table holds.
  m_importSizes.clear();
  m_importSizes.reserve(std::size_t(CPipeKikaku::kMaxKikaku));
  for (int i = 0; i < m_pKikaku->GetCount(); ++i) m_importSizes.insert(KeyOf(m_pKikaku->Record(i)));
  m_bImportUnsorted = false;
}

// The import's rule for one line (ImportByRule), with the duplicate test on
// the index and the sort left to EndImport.
bool CPipeTableDlg::ImportCsvLine(int, const char* line) {
  // Six fields need five separators, as in 114.3,4.5,1,0,0,0; a line with more or fewer is refused
  // before any parsing.
  if (CountCsvSeparators(line) != kCsvFields - 1) return false;
  PipeRecord record{};
  int pos = 0;
  // The read position passes from field to field in pos, and || runs left to right, so the order
  // of these calls is the order of the fields.
  if (!ParseCsvDouble(&record.D, &pos, line) || !ParseCsvDouble(&record.t, &pos, line) ||
      !ParseCsvInt(&record.zaisithu400, &pos, line) || !ParseCsvInt(&record.zaisithu490, &pos, line) ||
      !ParseCsvInt(&record.zaisithu520, &pos, line) || !ParseCsvInt(&record.zaisithu570, &pos, line))
    return false;
  // Rounding precedes both tests, so they see the values that will be stored: 114.26 becomes 114.3
  // and meets a listed 114.3 as a duplicate, though the two differ at 0.01 mm.
  CPipeKikaku::RoundData(record);
  const SizeKey key = KeyOf(record);
  // The first entry wins, and the flags of a later line with its size are dropped. As this test
  // precedes the range test, a size already listed gives true even outside the limits.
  if (m_importSizes.count(key)) return true;  // the same size: skipped
  if (!m_pKikaku->IsInInputRange(record)) return false;
  if (m_pKikaku->GetCount() >= CPipeKikaku::kMaxKikaku) return true;  // a full table takes nothing
  m_pKikaku->AddKikaku(record);
  // Table and index must grow together; without this a second line of the same size would be
  // added.
  m_importSizes.insert(key);
  // The order is the same whether the table is sorted per line or once at
  // the end (no two entries have the same size), so the sort waits for it.
  m_bImportUnsorted = true;
  return true;
}

void CPipeTableDlg::EndImport() {
  m_importSizes.clear();
  if (!m_bImportUnsorted) return;
  // Until this sort the new entries stand at the end in the order of their lines, so an import
  // that added any must finish with EndImport.
  m_pKikaku->SortKikaku();
  m_bImportUnsorted = false;
}

// The cast is unchecked: dialog must be a CPipeEditDlg, which is what OnAdd and OnChange pass to
// the base.
bool CPipeTableDlg::AddFromDialog(CEditBaseDlg* dialog, int* row) {
  return AddByRule(*this, *m_pKikaku, static_cast<CPipeEditDlg*>(dialog)->m_data, row);
}

bool CPipeTableDlg::ChangeFromDialog(CEditBaseDlg* dialog, int* row) {
  return ChangeByRule(*this, *m_pKikaku, static_cast<CPipeEditDlg*>(dialog)->m_data, row);
}

void CPipeTableDlg::LoadIntoDialog(CEditBaseDlg* dialog, int row) {
  m_pKikaku->GetKikakuData(row, &static_cast<CPipeEditDlg*>(dialog)->m_data);
}

void CPipeTableDlg::FillGrid() {
  CWaitCursor wait_cursor;
  m_grid.SetReDraw(FALSE);
  const int count = m_pKikaku->GetCount();
  // Row r shows entry r, which LoadIntoDialog relies on when it uses a row as an entry number.
  m_grid.SetMaxRows(count);
  char text[NUMFMT_TEXT_MAX];
  for (int row = 1; row <= count; ++row) {
    PipeRecord record;
    m_pKikaku->GetKikakuData(row, &record);
    // The properties are computed from the rounded sizes, so each row agrees with the D and t it
    // shows.
    const double D = f8_45(record.D, kStep), t = f8_45(record.t, kStep);
    // Width 7 with 2 places for the point and its fraction leaves 5 for the integer part: 114.3
    // gets two leading blanks, and the points of the column line up.
    AdjustPointNum(D, 7, 2, text);
    m_grid.SetText(1, row, text);
    AdjustPointNum(t, 7, 2, text);
    m_grid.SetText(2, row, text);
    AdjustPointNum(f8_45(CalcPipeArea(D, t, 0, 0), kAreaStep), 7, 2, text);
    m_grid.SetText(3, row, text);
    const double W = CalcPipeMass(D, t, 0, 0);
    // Three significant digits below 1000, four from there on: 12.18 gives 12.2. AdjustPointStr
    // then puts three blanks before it and two after it, 9 characters in all.
    NumToValidStr(W, W >= 1000 ? 4 : 3, text);
    AdjustPointStr(text, 9, 4, text);
    m_grid.SetText(4, row, text);
    NumToStr(CalcPipeI(D, t, 0, 0), kWholeUnit, text);
    m_grid.SetText(5, row, text);
    NumToStr(CalcPipeZ(D, t, 0, 0), kWholeUnit, text);
    m_grid.SetText(6, row, text);
    const int32_t flags[] = {record.zaisithu400, record.zaisithu490, record.zaisithu520, record.zaisithu570};
    for (int g = 0; g < 4; ++g) m_grid.SetText(kFirstGradeColumn + g, row, flags[g] != 0 ? kGradeMark : "");
  }
  m_grid.SetReDraw(TRUE);
  // The filters come last, when the cells they read are filled.
  ApplyFilters();
}

void CPipeTableDlg::EnableButtons() { EnableEntryButtons({&m_btnDelete, &m_btnChange, &m_btnExport}); }

void CPipeTableDlg::RefreshView() {
  EnableButtons();
  CListBaseDlg::RefreshView();
}

void CPipeTableDlg::OnAdd() {
  CPipeEditDlg dialog;
  AddEntry(&dialog);
}

void CPipeTableDlg::OnChange() {
  CPipeEditDlg dialog;
  ChangeEntry(&dialog);
}

void CPipeTableDlg::OnGridDblClick(long, long) { OnChange(); }
