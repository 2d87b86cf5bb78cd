// GetA of a listed bar beside the bare scan it cannot avoid (finding the
// diameter in the same array) and beside the area formula alone, whose
// decimal rounding is most of a query's time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "rebar_formulas.h"
#include "rebar_kikaku.h"

namespace {

// The thirteen bars of JIS G 3112 as pattern 0 of a folder, made once.
struct BarPattern {
  std::string folder;
  BarPattern() {
    char name[] = "/tmp/rebar-bench-XXXXXX";
    folder = std::string(mkdtemp(name)) + "/";
    std::FILE* names = std::fopen((folder + "TetuName.ktb").c_str(), "wb");
    std::fclose(names);
    CBarKikaku table;
    table.SetPath(folder.c_str());
    table.SetPatan(0);
    const BarRecord bars[] = {{6, 6.35},  {10, 9.53}, {13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2}, {25, 25.4},
                              {29, 28.6}, {32, 31.8}, {35, 34.9}, {38, 38.1}, {41, 41.3}, {51, 50.8}};
    for (const BarRecord& bar : bars) table.AddKikaku(bar);
    table.WritePatan();
  }
  ~BarPattern() { std::filesystem::remove_all(folder); }
};

const BarPattern& Pattern() {
  static BarPattern pattern;
  return pattern;
}

// D51, the last bar: the scan runs over the whole table.
constexpr double kLastDiameter = 50.8;

void BM_GetAFound(benchmark::State& state) {
  CBarKikaku table;
  table.SetPath(Pattern().folder.c_str());
  table.SetPatan(0);
  double d = kLastDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(table.GetA(d));
  }
}
BENCHMARK(BM_GetAFound);

void BM_BaselineScan(benchmark::State& state) {
  CBarKikaku table;
  table.SetPath(Pattern().folder.c_str());
  table.SetPatan(0);
  const int count = table.GetCount();
  double d = kLastDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    int found = -1;
    for (int i = 0; i < count; ++i)
      if (table.Record(i).d == d) {
        found = i;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BaselineScan);

// What the query adds to the scan: the area formula and its rounding.
void BM_AreaFormula(benchmark::State& state) {
  double d = kLastDiameter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(CalcBarArea(d));
  }
}
BENCHMARK(BM_AreaFormula);

}  // namespace

BENCHMARK_MAIN();
