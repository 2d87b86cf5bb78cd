// The grid editor's filter pass over 10000 rows with a condition on a number
// column (one visibility byte per row, then each row hidden or shown once,
// redrawing off), beside a bare loop that reads the same 10000 texts with
// strtod and compares them. Prints the ratio of the two medians; the pass
// must stay within 3 times the loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comp_cond.h"
#include "list_base_dlg.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/styles.h"
#include "median_ratios.h"

namespace {

constexpr long kRows = 10000;
constexpr double kBound = 3.0;
constexpr double kReference = 500.0;

constexpr uikit::GridColumn kGridColumns[] = {{"1", 40}, {"2", 40}};
constexpr uikit::GridProperties kGrid{kGridColumns, 0, {}, 24};
constexpr uikit::ControlTemplate kControls[] = {
    {uikit::ControlKind::Grid, 10, "", 0, 0, 320, 200, WS_TABSTOP, nullptr, &kGrid}};
constexpr uikit::DialogTemplate kDialogs[] = {{1, "grid", 0, 0, 330, 210, WS_POPUP | WS_CAPTION, {"IPAGothic", 9}, kControls}};
constexpr uikit::ResourceTable kTable{kDialogs, {}};
constexpr const uikit::ResourceTable* kTables[] = {&kTable};
const uikit::ModuleResources kResources{kTables, nullptr};
int g_anchor;

// The texts of the filtered column, as a kind's number column looks.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (long i = 0; i < kRows; ++i) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%ld.%01ld", (i * 37) % 1000, i % 10);
      t.emplace_back(buffer);
    }
    return t;
  }();
  return texts;
}

// A main dialog with nothing but its grid: column 1 filtered by a
// condition, column 2 by nothing.
class FilterDialog : public CListBaseDlg {
 public:
  FilterDialog() : CListBaseDlg(nullptr, nullptr, &m_grid, nullptr, 1, nullptr) {
    m_cond.m_nComp1 = 1;  // >=
    m_cond.m_dValue1 = kReference;
  }
  UINT GetContextMenuId() override { return 0; }
  void OnContextMenuCommand(UINT) override {}
  void FilterColumn(int col, char* visible) override {
    if (col == 1) FilterNumericColumn(&m_cond, visible);
  }
  void ResetFilters() override {}
  bool ImportCsvLine(int, const char*) override { return false; }
  bool AddFromDialog(CEditBaseDlg*, int*) override { return false; }
  bool ChangeFromDialog(CEditBaseDlg*, int*) override { return false; }
  void LoadIntoDialog(CEditBaseDlg*, int) override {}
  void FillGrid() override {}
  void UpdateFilterIndicators() override {}
  BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }  // no pattern combo here

  CSpreadSheet m_grid;
  CCompCond m_cond;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 10, m_grid); }
};

void BM_FilterPass(benchmark::State& state) {
  uikit::Module module("bench", &g_anchor, &kResources);
  uikit::ModuleStateScope scope(&module);
  FilterDialog dialog;
  if (!dialog.Create(1)) {
    state.SkipWithError("no grid");
    return;
  }
  const std::vector<std::string>& texts = Texts();
  dialog.m_grid.SetMaxRows(kRows);
  for (long row = 1; row <= kRows; ++row) dialog.m_grid.SetText(1, row, texts[std::size_t(row - 1)]);
  for (auto _ : state) {
    dialog.ApplyFilters();
    benchmark::ClobberMemory();
  }
  dialog.DestroyWindow();
}

void BM_BaselineStrtodLoop(benchmark::State& state) {
  const std::vector<std::string>& texts = Texts();
  std::vector<char> visible(std::size_t(kRows) + 1);
  for (auto _ : state) {
    for (long row = 1; row <= kRows; ++row)
      visible[std::size_t(row)] = std::strtod(texts[std::size_t(row - 1)].c_str(), nullptr) >= kReference;
    benchmark::DoNotOptimize(visible.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_FilterPass)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineStrtodLoop)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(argc, argv, {{"filter pass / strtod loop", "BM_FilterPass", "BM_BaselineStrtodLoop", kBound}}) ? 0 : 1;
}
