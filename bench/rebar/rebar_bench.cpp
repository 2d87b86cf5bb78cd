// librebartab.so's loading of the thirteen bars of JIS G 3112 and its
// queries, through the exports as a host calls them, on the same data in the
// same run: SetPatan against open + fstat + read + close of the same file
// (bound 1.5). Reported only: GetA of a diameter no bar has beside a plain
// loop over the same thirteen bars (at thirteen, the call's own fixed cost,
// the library's module scope and checks, is most of it, so their ratio says
// nothing of the scan), and GetA of the last bar beside the area formula
// alone (its decimal rounding is most of a found query's time). Exit status
// 1 when the ratio is over its bound.
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "median_ratios.h"
#include "pattern_load.h"
#include "rebar_formulas.h"
#include "rebartab.h"
#include "table_library.h"

namespace {

constexpr double kSetPatanBound = 1.5;
constexpr BarRecord kBars[] = {{6, 6.35},  {10, 9.53}, {13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2}, {25, 25.4},
                               {29, 28.6}, {32, 31.8}, {35, 34.9}, {38, 38.1}, {41, 41.3}, {51, 50.8}};
constexpr int kBarCount = sizeof kBars / sizeof kBars[0];
constexpr double kLastDiameter = 50.8;
constexpr double kMissingDiameter = 60.0;

// A folder with the bars as pattern 0; the library loaded on it.
struct Rebartab {
  bench::TableFolder folder{"rebar", "TetuName.ktb"};
  bench::TableLibrary library{REBARTAB_LIBRARY};
  rebartab_SetPatan_fn SetPatan = library.Get<rebartab_SetPatan_fn>("SetPatan");
  rebartab_GetKikakuSu_fn GetKikakuSu = library.Get<rebartab_GetKikakuSu_fn>("GetKikakuSu");
  rebartab_GetA_fn GetA = library.Get<rebartab_GetA_fn>("GetA");

  Rebartab() {
    folder.Write("Tetu0.ktb", kBars, sizeof kBars);
    if (!library.Get<rebartab_SetPath_fn>("SetPath")(folder.path().c_str())) std::exit(2);
    SetPatan(0);
  }
};

Rebartab& Library() {
  static Rebartab rebartab;
  return rebartab;
}

void BM_SetPatan(benchmark::State& state) {
  bench::TimeSetPatan(state, Library().SetPatan, Library().GetKikakuSu, kBarCount);
}

void BM_BareOpenRead(benchmark::State& state) {
  bench::TimeBareRead(state, Library().folder.File("Tetu0.ktb"), sizeof kBars);
}

void BM_GetANotFound(benchmark::State& state) {
  Rebartab& rebartab = Library();
  double d = kMissingDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(rebartab.GetA(d));
  }
}

void BM_BareScan(benchmark::State& state) {
  double d = kMissingDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    int found = -1;
    for (int i = 0; i < kBarCount; ++i)
      if (kBars[i].d == d) found = i;
    benchmark::DoNotOptimize(found);
  }
}

void BM_GetALastBar(benchmark::State& state) {
  Rebartab& rebartab = Library();
  double d = kLastDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(rebartab.GetA(d));
  }
}

void BM_AreaFormula(benchmark::State& state) {
  double d = kLastDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(CalcBarArea(d));
  }
}

}  // namespace

BENCHMARK(BM_SetPatan)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareOpenRead)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetANotFound)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareScan)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetALastBar)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AreaFormula)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  return bench::RunAndCheckRatios(
             argc, argv, {{"rebar SetPatan / open+fstat+read+close", "BM_SetPatan", "BM_BareOpenRead", kSetPatanBound}})
             ? 0
             : 1;
}
