// libstrandtab.so's loading of a full pattern (100 strands of 284 bytes),
// through the exports as a host calls them, beside the bare work it cannot
// avoid on the same file in the same run: SetPatan against open + fstat +
// read + close (bound 1.5; the load also ends each name inside its field
// and rounds A, Tus and Tys as a record read from a file is held). Exit
// status 1 when the ratio is over its bound.
#include <stdlib.h>

#include <cstdio>
#include <cstring>

#include "median_ratios.h"
#include "pattern_load.h"
#include "pcsteel.h"
#include "table_library.h"
#include "tablelib.h"

namespace {

constexpr int kEntries = 100;
constexpr double kSetPatanBound = 1.5;

// A folder with a full pattern 0; the library loaded on it.
struct Strandtab {
  bench::TableFolder folder{"strand", "pckoname.ktb"};
  bench::TableLibrary library{STRANDTAB_LIBRARY};
  tablelib_SetPatan_fn SetPatan = library.Get<tablelib_SetPatan_fn>("SetPatan");
  tablelib_GetKikakuSu_fn GetKikakuSu = library.Get<tablelib_GetKikakuSu_fn>("GetKikakuSu");

  Strandtab() {
    PCSteelRecord records[kEntries] = {};
    for (int i = 0; i < kEntries; ++i) {
      std::snprintf(records[i].yobina, sizeof records[i].yobina, "SWPR7BL 1S%d", 100 + i);
      records[i].A = 98.7;
      records[i].Tus = 183;
      records[i].Tys = 156;
    }
    folder.Write("PCKou0.ktb", records, sizeof records);
    if (!library.Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str())) std::exit(2);
    SetPatan(0);
  }
};

Strandtab& Library() {
  static Strandtab strandtab;
  return strandtab;
}

void BM_SetPatan(benchmark::State& state) {
  bench::TimeSetPatan(state, Library().SetPatan, Library().GetKikakuSu, kEntries);
}

void BM_BareOpenRead(benchmark::State& state) {
  bench::TimeBareRead(state, Library().folder.File("PCKou0.ktb"), sizeof(PCSteelRecord) * kEntries);
}

}  // namespace

BENCHMARK(BM_SetPatan)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareOpenRead)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(
             argc, argv,
             {{"strand SetPatan / open+fstat+read+close", "BM_SetPatan", "BM_BareOpenRead", kSetPatanBound}})
             ? 0
             : 1;
}
