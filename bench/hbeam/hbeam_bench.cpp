// libhbeamtab.so's loading of a full pattern (100 sections) and its
// not-found query, through the exports as a host calls them, each beside the
// bare work it cannot avoid, on the same data in the same run:
//   SetPatan against open + fstat + read + close of the same file (bound
//     1.5: the 11600 bytes go straight into the storage in one read, and
//     each name is then moved out of its length prefix);
//   GetA of a section above every entry (the whole table scanned) against a
//     plain loop comparing the five dimensions over the same array (bound 2).
// Exit status 1 when a ratio is over its bound.
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "hbeam_kikaku.h"
#include "hbeamtab.h"
#include "median_ratios.h"
#include "pattern_load.h"
#include "table_library.h"

namespace {

constexpr int kEntries = CHBeamKikaku::kMaxKikaku;
constexpr double kSetPatanBound = 1.5;
constexpr double kNotFoundBound = 2.0;
constexpr double kMissingH = 9999;  // above every entry

// A folder with a full pattern 0, written by the table class; the library
// loaded on it.
struct Hbeamtab {
  bench::TableFolder folder{"hbeam", "HName.ktb"};
  HBeamRecord records[kEntries];  // what the file holds, for the baseline's loop
  bench::TableLibrary library{HBEAMTAB_LIBRARY};
  hbeamtab_SetPatan_fn SetPatan = library.Get<hbeamtab_SetPatan_fn>("SetPatan");
  hbeamtab_GetKikakuSu_fn GetKikakuSu = library.Get<hbeamtab_GetKikakuSu_fn>("GetKikakuSu");
  hbeamtab_GetA_fn GetA = library.Get<hbeamtab_GetA_fn>("GetA");

  Hbeamtab() {
    CHBeamKikaku table;
    table.SetPath(folder.path().c_str());
    table.SetPatan(0);
    for (int i = 0; i < kEntries; ++i) {
      HBeamData d{};
      d.yobinaH = d.H = 100 + 5 * i;
      d.yobinaB = d.B = 100;
      d.t1 = 6, d.t2 = 8, d.r = 8, d.A = 20, d.W = 16;
      table.AddKikaku(d);
    }
    table.WritePatan();
    for (int i = 0; i < kEntries; ++i) records[i] = table.Record(i);
    if (!library.Get<hbeamtab_SetPath_fn>("SetPath")(folder.path().c_str())) std::exit(2);
    SetPatan(0);
  }
};

Hbeamtab& Library() {
  static Hbeamtab hbeamtab;
  return hbeamtab;
}

void BM_SetPatan(benchmark::State& state) {
  bench::TimeSetPatan(state, Library().SetPatan, Library().GetKikakuSu, kEntries);
}

void BM_BareOpenRead(benchmark::State& state) {
  bench::TimeBareRead(state, Library().folder.File("Hkou0.ktb"), sizeof(HBeamRecord) * kEntries);
}

void BM_GetANotFound(benchmark::State& state) {
  Hbeamtab& hbeamtab = Library();
  double H = kMissingH;
  for (auto _ : state) {
    benchmark::DoNotOptimize(H);
    benchmark::DoNotOptimize(hbeamtab.GetA(H, 100, 6, 8, 8, 0));
  }
}

void BM_BareScan(benchmark::State& state) {
  const HBeamRecord* records = Library().records;
  double H = kMissingH;
  for (auto _ : state) {
    benchmark::DoNotOptimize(H);
    int found = -1;
    for (int i = 0; i < kEntries; ++i) {
      const HBeamRecord& e = records[i];
      if (e.H == H && e.B == 100 && e.t1 == 6 && e.t2 == 8 && e.r == 8) found = i;
    }
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

BENCHMARK(BM_SetPatan)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareOpenRead)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetANotFound)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareScan)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(
             argc, argv,
             {{"hbeam SetPatan / open+fstat+read+close", "BM_SetPatan", "BM_BareOpenRead", kSetPatanBound},
              {"hbeam GetA not found / plain loop", "BM_GetANotFound", "BM_BareScan", kNotFoundBound}})
             ? 0
             : 1;
}
