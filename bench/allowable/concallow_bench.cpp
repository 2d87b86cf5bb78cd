// libconcallowtab.so's loading of a pattern (its eleven rows of 48 bytes),
// through the exports as a host calls them, beside the bare work it cannot
// avoid on the same file in the same run: SetPatan against open + fstat +
// read + close (bound 1.5; the load also writes the fixed design strengths
// back into the rows). Exit status 1 when the ratio is over its bound.
#include <stdlib.h>

#include "concallowtab.h"
#include "median_ratios.h"
#include "pattern_load.h"
#include "table_library.h"

namespace {

constexpr double kSetPatanBound = 1.5;
constexpr double kLastSigmaCa = 26.7;  // row 10's, as the file holds it

// A folder with pattern 0; the library loaded on it.
struct Concallowtab {
  bench::TableFolder folder{"concallow", "K_CName.ktb"};
  bench::TableLibrary library{CONCALLOWTAB_LIBRARY};
  concallowtab_SetPatan_fn SetPatan = library.Get<concallowtab_SetPatan_fn>("SetPatan");
  concallowtab_GetKyoyou_fn GetKyoyou = library.Get<concallowtab_GetKyoyou_fn>("GetKyoyou");

  Concallowtab() {
    ConcAllowRecord rows[CONCALLOWTAB_ROWS] = {};
    for (int i = 0; i < CONCALLOWTAB_ROWS; ++i) rows[i] = ConcAllowRecord{0, 5.0 + i, 0.5, 0.7, 200, 2.2};
    rows[CONCALLOWTAB_ROWS - 1].sigmaCa = kLastSigmaCa;
    folder.Write("Kyoyou_C0.ktb", rows, sizeof rows);
    if (!library.Get<concallowtab_SetPath_fn>("SetPath")(folder.path().c_str())) std::exit(2);
    SetPatan(0);
  }
  // The rows, when the last one holds what the file gave it (the library
  // counts no entries of its own).
  int LoadedRows() const {
    ConcAllowRecord last{};
    GetKyoyou(CONCALLOWTAB_ROWS - 1, &last);
    return last.sigmaCa == kLastSigmaCa ? CONCALLOWTAB_ROWS : -1;
  }
};

Concallowtab& Library() {
  static Concallowtab concallowtab;
  return concallowtab;
}

int LoadedRows() { return Library().LoadedRows(); }

void BM_SetPatan(benchmark::State& state) {
  bench::TimeSetPatan(state, Library().SetPatan, LoadedRows, CONCALLOWTAB_ROWS);
}

void BM_BareOpenRead(benchmark::State& state) {
  bench::TimeBareRead(state, Library().folder.File("Kyoyou_C0.ktb"), sizeof(ConcAllowRecord) * CONCALLOWTAB_ROWS);
}

}  // namespace

BENCHMARK(BM_SetPatan)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareOpenRead)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(
             argc, argv,
             {{"concallow SetPatan / open+fstat+read+close", "BM_SetPatan", "BM_BareOpenRead", kSetPatanBound}})
             ? 0
             : 1;
}
