// Filling a grid of 10000 rows x 10 columns with short texts through
// CSpreadSheet, as a table editor's FillGrid does, beside writing the same
// texts into a plain std::vector<std::string>. Prints the ratio of the two
// medians; the grid must stay within 3 times the vector.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "uikit/data_exchange.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/spreadsheet.h"
#include "uikit/styles.h"
#include "uikit/wnd.h"
#include "median_ratios.h"

namespace {

// Both benchmarks write the same prepared texts, one into a grid on a dialog built from the
// constant templates below, the other into a vector of strings as the baseline. Preparing the
// texts and creating the dialog stay outside the timed loops. The exit status is 1 when the ratio
// of the medians is above the bound.
constexpr long kRows = 10000;
constexpr long kColumns = 10;
constexpr double kBound = 3.0;

constexpr uikit::GridColumn kGridColumns[kColumns] = {{"1", 30}, {"2", 30}, {"3", 30}, {"4", 30}, {"5", 30},
                                                       {"6", 30}, {"7", 30}, {"8", 30}, {"9", 30}, {"10", 30}};
constexpr uikit::GridProperties kGrid{kGridColumns, 0, {}, 24};
constexpr uikit::ControlTemplate kControls[] = {
    {uikit::ControlKind::Grid, 10, "", 0, 0, 320, 200, WS_TABSTOP, nullptr, &kGrid}};
// BM_FillGrid creates the dialog by id 1 and GridDialog binds m_grid to control id 10, so these
// ids must change together with those uses.
constexpr uikit::DialogTemplate kDialogs[] = {{1, "grid", 0, 0, 330, 210, WS_POPUP | WS_CAPTION, {"IPAGothic", 9}, kControls}};
constexpr uikit::ResourceTable kTable{kDialogs, {}};
constexpr const uikit::ResourceTable* kTables[] = {&kTable};
const uikit::ModuleResources kResources{kTables, nullptr};
int g_anchor;

// The cell texts, as the kinds' number columns look: "123.45", "6.0", ...
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (long i = 0; i < kRows * kColumns; ++i) {
      char buffer[16];
      // For i = 28 this gives 1036 % 1000 and 28 % 100, so "36.28"; the longest text has six
      // characters and fits the buffer.
      std::snprintf(buffer, sizeof buffer, "%ld.%02ld", (i * 37) % 1000, i % 100);
      t.emplace_back(buffer);
    }
    return t;
  }();
  return texts;
}

class GridDialog : public CDialog {
 public:
  CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 10, m_grid); }
};

void BM_FillGrid(benchmark::State& state) {
  // The order of declaration matters: the dialog is destroyed first, while the module and its
  // scope still exist.
  uikit::Module module("bench", &g_anchor, &kResources);
  uikit::ModuleStateScope scope(&module);
  GridDialog dialog;
  if (!dialog.Create(1)) {
    state.SkipWithError("no grid");
    return;
  }
  const std::vector<std::string>& texts = Texts();
  CSpreadSheet& grid = dialog.m_grid;
  for (auto _ : state) {
    grid.SetReDraw(FALSE);
    // Going through zero rows starts each iteration from an empty grid.
    grid.SetMaxRows(0);
    grid.SetMaxRows(kRows);
    // The grid counts from 1, the texts from 0, row by row: column 1 of row 2 takes texts[10].
    std::size_t i = 0;
    for (long row = 1; row <= kRows; ++row)
      for (long col = 1; col <= kColumns; ++col) grid.SetText(col, row, texts[i++]);
    grid.SetReDraw(TRUE);
    benchmark::ClobberMemory();
  }
}

void BM_BaselineVectorOfStrings(benchmark::State& state) {
  const std::vector<std::string>& texts = Texts();
  std::vector<std::string> cells;
  for (auto _ : state) {
    // The strings are destroyed but the vector keeps its capacity, so later iterations don't
    // allocate the array again.
    cells.clear();
    cells.resize(std::size_t(kRows * kColumns));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = texts[i];
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

// The ratio check keeps only median aggregates, which need repeated runs.
BENCHMARK(BM_FillGrid)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineVectorOfStrings)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(argc, argv,
                                  {{"grid fill / vector of strings", "BM_FillGrid", "BM_BaselineVectorOfStrings", kBound}})
             ? 0
             : 1;
}
