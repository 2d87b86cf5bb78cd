// libpipetab.so's loading of a full pattern (10000 sizes, 320000 bytes) and
// its not-found query, through the exports as a host calls them, each beside
// the bare work it cannot avoid, on the same data in the same run:
//   SetPatan against open + fstat + read + close of the same file (bound 1.5);
//   GetA of a size below every entry (the whole table scanned) against a
//     plain loop comparing D and t over the same array (bound 2).
// GetA of the first entry (found at the end of the backward scan, then
// computed) is reported only. Exit status 1 when a ratio is over its bound.
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "median_ratios.h"
#include "pattern_load.h"
#include "pipetab.h"
#include "table_library.h"

namespace {

constexpr int kEntries = 10000;  // the library's capacity
constexpr double kSetPatanBound = 1.5;
constexpr double kNotFoundBound = 2.0;

// A diameter below every entry: the whole table is scanned.
constexpr double kMissingD = 99.0;
constexpr double kMissingT = 6.0;

PipeRecord Size(int i) { return PipeRecord{100 + 0.5 * (i / 10), 6.0 + i % 10, 1, 1, i % 2, i % 3 == 0}; }

// A folder with pipetab's name file and pattern 0 full, ascending by D,
// then t, as the library keeps them; the library loaded on it.
struct Pipetab {
  bench::TableFolder folder{"pipe", "KouName.ktb"};
  PipeRecord records[kEntries];  // what the file holds, for the baseline's loop
  bench::TableLibrary library{PIPETAB_LIBRARY};
  pipetab_SetPatan_fn SetPatan = library.Get<pipetab_SetPatan_fn>("SetPatan");
  pipetab_GetKikakuSu_fn GetKikakuSu = library.Get<pipetab_GetKikakuSu_fn>("GetKikakuSu");
  pipetab_GetA_fn GetA = library.Get<pipetab_GetA_fn>("GetA");

  Pipetab() {
    for (int i = 0; i < kEntries; ++i) records[i] = Size(i);
    folder.Write("Koukan0.ktb", records, sizeof records);
    if (!library.Get<pipetab_SetPath_fn>("SetPath")(folder.path().c_str())) std::exit(2);
    SetPatan(0);
  }
};

Pipetab& Library() {
  static Pipetab pipetab;
  return pipetab;
}

void BM_SetPatan(benchmark::State& state) {
  bench::TimeSetPatan(state, Library().SetPatan, Library().GetKikakuSu, kEntries);
}

void BM_BareOpenRead(benchmark::State& state) {
  bench::TimeBareRead(state, Library().folder.File("Koukan0.ktb"), sizeof(PipeRecord) * kEntries);
}

void BM_GetANotFound(benchmark::State& state) {
  Pipetab& pipetab = Library();
  double D = kMissingD;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    benchmark::DoNotOptimize(pipetab.GetA(D, kMissingT, 0, 0));
  }
}

void BM_BareScan(benchmark::State& state) {
  const PipeRecord* records = Library().records;
  double D = kMissingD;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    int found = -1;
    for (int i = 0; i < kEntries; ++i)
      if (records[i].D == D && records[i].t == kMissingT) found = i;
    benchmark::DoNotOptimize(found);
  }
}

void BM_GetAFoundFirst(benchmark::State& state) {
  Pipetab& pipetab = Library();
  double D = pipetab.records[0].D;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    benchmark::DoNotOptimize(pipetab.GetA(D, pipetab.records[0].t, 0, 0));
  }
}

}  // namespace

BENCHMARK(BM_SetPatan)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareOpenRead)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetANotFound)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareScan)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAFoundFirst)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(
             argc, argv,
             {{"pipe SetPatan / open+fstat+read+close", "BM_SetPatan", "BM_BareOpenRead", kSetPatanBound},
              {"pipe GetA not found / plain loop", "BM_GetANotFound", "BM_BareScan", kNotFoundBound}})
             ? 0
             : 1;
}
