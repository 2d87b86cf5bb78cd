// The steel-pipe editor's heavy paths on a full pattern, each beside the bare
// work it cannot avoid, in the same run:
//   FillGrid of 10000 entries (four properties, ten cell texts, the filter
//     pass with no filter set) against a loop that computes the same four
//     properties and formats the same ten texts with snprintf into an array
//     (bound 3);
//   the CSV import's line loop (read, parse, range, duplicate, store, one
//     sort) over 10000 lines, in the kind's order and shuffled, against a loop
//     that reads the file and parses its fields with strtod (bound 5);
//   one entry added to a table that holds 9999 (reported only).
// Exit status 1 when a median ratio is above its bound.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "numfmt.h"
#include "pipe_edit_dlg.h"
#include "pipe_formulas.h"
#include "pipe_ids.h"
#include "pipe_kikaku.h"
#include "pipe_table_dlg.h"
#include "text_helpers.h"
#include "uikit/backend.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "median_ratios.h"

extern const uikit::ResourceTable kPipeResources;

namespace {

constexpr double kFillBound = 3.0;
constexpr double kImportBound = 5.0;
constexpr int kEntries = CPipeKikaku::kMaxKikaku;
constexpr int kFields = 6;

const uikit::ResourceTable* const kTables[] = {&kPipeResources};
const uikit::ModuleResources kResources{kTables, nullptr};
int g_anchor;

PipeRecord Size(int i) { return PipeRecord{100 + 0.5 * (i / 10), 6.0 + i % 10, 1, 1, i % 2, i % 3 == 0}; }

// Quiet answers for the message boxes (none is expected).
class QuietBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "bench"; }
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override {
    ++boxes;
    return uikit::DefaultAnswer(box.style);
  }
  int ShowFileDialog(const uikit::FileDialogRequest&, std::string*) override { return IDCANCEL; }
  int boxes = 0;
};

// The editor's dialog with what the benchmarks reach: the import's end.
class BenchDialog : public CPipeTableDlg {
 public:
  using CPipeTableDlg::CPipeTableDlg;
  void EndImport() { FinishImport(); }
};

// A folder with a full pattern, the library's module, the dialog created
// hidden on it, and the CSV files of the import in order and shuffled.
struct Editor {
  std::string folder;
  std::string ordered, shuffled;
  QuietBackend backend;
  uikit::Backend* previous = nullptr;
  std::unique_ptr<uikit::Module> module;
  std::unique_ptr<uikit::ModuleStateScope> scope;
  std::unique_ptr<CPipeKikaku> table;
  std::unique_ptr<BenchDialog> dialog;

  Editor() {
    char name[] = "/tmp/pipe-editor-bench-XXXXXX";
    folder = std::string(mkdtemp(name)) + "/";
    std::fclose(std::fopen((folder + "KouName.ktb").c_str(), "wb"));
    previous = uikit::InstallBackend(&backend);
    module = std::make_unique<uikit::Module>("pipetab", &g_anchor, &kResources);
    scope = std::make_unique<uikit::ModuleStateScope>(module.get());
    table = std::make_unique<CPipeKikaku>();
    table->SetPath(folder.c_str());
    table->SetPatan(0);
    std::vector<std::string> lines;
    for (int i = 0; i < kEntries; ++i) {
      const PipeRecord r = Size(i);
      table->AddKikaku(r);
      char line[80];
      std::snprintf(line, sizeof line, "%.1f,%.1f,%d,%d,%d,%d\r\n", r.D, r.t, r.zaisithu400, r.zaisithu490,
                    r.zaisithu520, r.zaisithu570);
      lines.push_back(line);
    }
    table->SortKikaku();
    table->WritePatan();
    ordered = Write("ordered.csv", lines);
    std::shuffle(lines.begin(), lines.end(), std::mt19937(42));
    shuffled = Write("shuffled.csv", lines);
    dialog = std::make_unique<BenchDialog>(table.get(), nullptr);
    if (!dialog->Create(pipe::kMainDialog)) dialog.reset();
  }
  ~Editor() {
    if (dialog) dialog->DestroyWindow();
    dialog.reset();
    table.reset();
    scope.reset();
    module.reset();
    uikit::InstallBackend(previous);
    std::filesystem::remove_all(folder);
  }
  std::string Write(const char* name, const std::vector<std::string>& lines) const {
    const std::string path = folder + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    for (const std::string& line : lines) std::fputs(line.c_str(), f);
    std::fclose(f);
    return path;
  }
};

Editor& TheEditor() {
  static Editor editor;
  return editor;
}

void BM_FillGrid(benchmark::State& state) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  for (auto _ : state) editor.dialog->FillGrid();
}

void BM_BareFill(benchmark::State& state) {
  Editor& editor = TheEditor();
  static char texts[kEntries][pipe::kColumns][32];
  const PipeRecord* records = editor.table->Records();
  for (auto _ : state) {
    for (int i = 0; i < kEntries; ++i) {
      const PipeRecord& r = records[i];
      const double D = f8_45(r.D, 0.1), t = f8_45(r.t, 0.1);
      const double A = f8_45(CalcPipeArea(D, t, 0, 0), 0.1), W = CalcPipeMass(D, t, 0, 0);
      const double I = CalcPipeI(D, t, 0, 0), Z = CalcPipeZ(D, t, 0, 0);
      char(&row)[pipe::kColumns][32] = texts[i];
      std::snprintf(row[0], 32, "%7.1f", D);
      std::snprintf(row[1], 32, "%7.1f", t);
      std::snprintf(row[2], 32, "%7.1f", A);
      std::snprintf(row[3], 32, "%9.3f", W);
      std::snprintf(row[4], 32, "%.0f", I);
      std::snprintf(row[5], 32, "%.0f", Z);
      const int flags[] = {r.zaisithu400, r.zaisithu490, r.zaisithu520, r.zaisithu570};
      for (int g = 0; g < 4; ++g) std::snprintf(row[6 + g], 32, "%s", flags[g] ? "*" : "");
    }
    benchmark::DoNotOptimize(texts);
    benchmark::ClobberMemory();
  }
}

// The import's line loop as ImportCsv runs it, without the file dialog and
// the refill.
void ImportLines(benchmark::State& state, const std::string& path) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  char line[CListBaseDlg::kCsvLineBuffer];
  for (auto _ : state) {
    editor.table->ClearKikakuAll();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    int lineNo = 1;
    while (std::fgets(line, sizeof line, f)) {
      StripNewline(line);
      if (!editor.dialog->ImportCsvLine(lineNo++, line)) break;
    }
    std::fclose(f);
    editor.dialog->EndImport();
    if (editor.table->GetCount() != kEntries) state.SkipWithError("lines lost");
  }
}

void BM_ImportOrdered(benchmark::State& state) { ImportLines(state, TheEditor().ordered); }
void BM_ImportShuffled(benchmark::State& state) { ImportLines(state, TheEditor().shuffled); }

void BM_BareRead(benchmark::State& state) {
  const std::string& path = TheEditor().shuffled;
  char line[CListBaseDlg::kCsvLineBuffer];
  static double values[kEntries][kFields];
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    int n = 0;
    while (std::fgets(line, sizeof line, f) && n < kEntries) {
      char* p = line;
      for (double& value : values[n]) {
        value = std::strtod(p, &p);
        if (*p == ',') ++p;
      }
      ++n;
    }
    std::fclose(f);
    benchmark::DoNotOptimize(values);
  }
}

// One add on a table of 9999 (the add rule: duplicate test, store, sort
// and search under the wait cursor), undone outside the timing.
void BM_AddToFullButOne(benchmark::State& state) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  editor.table->SetPatan(0);
  editor.table->DeleteKikaku(kEntries / 2);
  CPipeEditDlg entry;
  entry.m_data = PipeRecord{100.0 + 0.5 * (kEntries / 20) + 0.2, 3.0, 1, 0, 0, 0};
  for (auto _ : state) {
    int row = 0;
    if (!editor.dialog->AddFromDialog(&entry, &row)) return state.SkipWithError("not added");
    state.PauseTiming();
    editor.table->DeleteKikaku(row - 1);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_FillGrid)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFill)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOrdered)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportShuffled)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRead)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddToFullButOne)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  bench::MedianReporter reporter;
  const bool held = bench::RunAndCheckRatios(
      argc, argv,
      {{"FillGrid / bare fill", "BM_FillGrid", "BM_BareFill", kFillBound},
       {"import in order / bare read", "BM_ImportOrdered", "BM_BareRead", kImportBound},
       {"import shuffled / bare read", "BM_ImportShuffled", "BM_BareRead", kImportBound}},
      &reporter);
  if (const double add = reporter.Median("BM_AddToFullButOne"); add > 0)
    std::printf("one add to 9999 entries, median: %.0f us\n", add);
  return held && TheEditor().backend.boxes == 0 ? 0 : 1;
}
