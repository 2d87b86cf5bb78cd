// Loading a full H-section pattern and a not-found query scan, each beside the
// bare work it cannot avoid: reading the file, and looping over the records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "hbeam_kikaku.h"

namespace {

// A folder with a full pattern of 100 sections, made once.
struct FullPattern {
  std::string folder;
  std::string file;
  FullPattern() {
    char name[] = "/tmp/hbeam-bench-XXXXXX";
    // mkdtemp overwrites the X's in place, so name has to be a writable array. The trailing slash
    // lets file names be appended directly.
    folder = std::string(mkdtemp(name)) + "/";
    std::FILE* names = std::fopen((folder + "HName.ktb").c_str(), "wb");
    std::fclose(names);
    CHBeamKikaku table;
    table.SetPath(folder.c_str());
    table.SetPatan(0);
    // Heights run from 100 to 595 in steps of 5, so the entries are distinct and added in
    // ascending order.
    for (int i = 0; i < CHBeamKikaku::kMaxKikaku; ++i) {
      HBeamData d{};
      d.yobinaH = d.H = 100 + 5 * i;
      d.yobinaB = d.B = 100;
      d.t1 = 6, d.t2 = 8, d.r = 8, d.A = 20, d.W = 16;
      table.AddKikaku(d);
    }
    table.WritePatan();
    file = folder + "Hkou0.ktb";
  }
  ~FullPattern() { std::filesystem::remove_all(folder); }
};

const FullPattern& Pattern() {
  // Built on the first call and shared by all the benchmarks; its destructor removes the folder at
  // program exit.
  static FullPattern pattern;
  return pattern;
}

void BM_SetPatanFull(benchmark::State& state) {
  CHBeamKikaku table;
  table.SetPath(Pattern().folder.c_str());
  for (auto _ : state) {
    table.SetPatan(0);
    benchmark::DoNotOptimize(table.GetCount());
  }
}
BENCHMARK(BM_SetPatanFull);

void BM_BaselineOpenReadClose(benchmark::State& state) {
  // Static storage keeps the record array off the stack and reuses it for each read.
  static HBeamRecord records[CHBeamKikaku::kMaxKikaku];
  for (auto _ : state) {
    std::FILE* f = std::fopen(Pattern().file.c_str(), "rb");
    std::size_t n = std::fread(records, sizeof(HBeamRecord), CHBeamKikaku::kMaxKikaku, f);
    std::fclose(f);
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineOpenReadClose);

void BM_GetANotFound(benchmark::State& state) {
  CHBeamKikaku table;
  table.SetPath(Pattern().folder.c_str());
  table.SetPatan(0);
  double H = 9999;  // above every entry: the whole table is scanned
  for (auto _ : state) {
    // Makes the compiler treat H as possibly changed, so the query cannot be computed once and
    // moved out of the loop.
    benchmark::DoNotOptimize(H);
    benchmark::DoNotOptimize(table.GetA(H, 100, 6, 8, 8, 0));
  }
}
BENCHMARK(BM_GetANotFound);

void BM_BaselineScan(benchmark::State& state) {
  CHBeamKikaku table;
  table.SetPath(Pattern().folder.c_str());
  table.SetPatan(0);
  const int count = table.GetCount();
  double H = 9999;
  for (auto _ : state) {
    benchmark::DoNotOptimize(H);
    double result = -1;
    for (int i = 0; i < count; ++i) {
      const HBeamRecord& e = table.Record(i);
      // Stopping here relies on records ascending by H. With 9999 against at most 595 it never
      // stops early, so all 100 records are visited.
      if (H < e.H) break;
      // The H test fails first for this query, so the other comparisons are skipped and result
      // stays -1.
      if (e.H == H && e.B == 100 && e.t1 == 6 && e.t2 == 8 && e.r == 8) result = e.A;
    }
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_BaselineScan);

}  // namespace

BENCHMARK_MAIN();
