// Loading a full steel-pipe pattern (10000 records, 320000 bytes) and the
// size lookup of a query, each beside the bare work it cannot avoid: one
// read of the file, and a loop comparing D and t over the records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "pipe_kikaku.h"

namespace {

// A folder with a full pattern of 10000 sizes, made once.
struct FullPattern {
  std::string folder;
  std::string file;
  FullPattern() {
    char name[] = "/tmp/pipe-bench-XXXXXX";
    folder = std::string(mkdtemp(name)) + "/";
    std::FILE* names = std::fopen((folder + "KouName.ktb").c_str(), "wb");
    std::fclose(names);
    auto table = std::make_unique<CPipeKikaku>();
    table->SetPath(folder.c_str());
    table->SetPatan(0);
    for (int i = 0; i < CPipeKikaku::kMaxKikaku; ++i)
      table->AddKikaku(PipeRecord{100 + 0.5 * (i / 10), 6.0 + i % 10, 1, 1, i % 2, i % 2});
    table->SortKikaku();
    table->WritePatan();
    file = folder + "Koukan0.ktb";
  }
  ~FullPattern() { std::filesystem::remove_all(folder); }
};

const FullPattern& Pattern() {
  static FullPattern pattern;
  return pattern;
}

std::unique_ptr<CPipeKikaku> LoadedTable() {
  auto table = std::make_unique<CPipeKikaku>();
  table->SetPath(Pattern().folder.c_str());
  table->SetPatan(0);
  return table;
}

void BM_SetPatanFull(benchmark::State& state) {
  auto table = std::make_unique<CPipeKikaku>();
  table->SetPath(Pattern().folder.c_str());
  for (auto _ : state) {
    table->SetPatan(0);
    benchmark::DoNotOptimize(table->GetCount());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetPatanFull);

void BM_BaselineOpenReadClose(benchmark::State& state) {
  static PipeRecord records[CPipeKikaku::kMaxKikaku];
  for (auto _ : state) {
    std::FILE* f = std::fopen(Pattern().file.c_str(), "rb");
    std::size_t n = std::fread(records, sizeof(PipeRecord), CPipeKikaku::kMaxKikaku, f);
    std::fclose(f);
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineOpenReadClose);

// A diameter below every entry: the whole table is scanned.
constexpr double kMissingD = 99.0;
constexpr double kMissingT = 6.0;

void BM_GetANotFound(benchmark::State& state) {
  auto table = LoadedTable();
  double D = kMissingD;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    benchmark::DoNotOptimize(table->GetA(D, kMissingT, 0, 0));
  }
}
BENCHMARK(BM_GetANotFound);

// The first entry: found only at the end of the backward scan, then computed.
void BM_GetAFoundFirst(benchmark::State& state) {
  auto table = LoadedTable();
  double D = table->Record(0).D, t = table->Record(0).t;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    benchmark::DoNotOptimize(table->GetA(D, t, 0, 0));
  }
}
BENCHMARK(BM_GetAFoundFirst);

void BM_BaselineScan(benchmark::State& state) {
  auto table = LoadedTable();
  const PipeRecord* records = table->Records();
  const int count = table->GetCount();
  double D = kMissingD;
  for (auto _ : state) {
    benchmark::DoNotOptimize(D);
    int found = -1;
    for (int i = 0; i < count; ++i)
      if (records[i].D == D && records[i].t == kMissingT) found = i;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BaselineScan);

}  // namespace

BENCHMARK_MAIN();
