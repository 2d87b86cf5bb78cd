// The steel-pipe editor's heavy paths on a full pattern, through the
// editor's own operations, each beside the bare work it cannot avoid on the
// same data in the same run:
//   FillGrid of 10000 entries (four properties, ten cell texts, the filter
//     pass with no filter set) against a loop that computes the same four
//     properties and writes the same fixed-width texts with std::to_chars
//     into an array (bound 3);
//   ImportCsv of a file of 10000 lines (the file dialog answered at once:
//     read, parse, range, duplicate, store, one sort), in the kind's order
//     and shuffled, against reading the same file into one buffer and
//     parsing its fields with strtod (bound 5). The refill that ends the
//     import runs, but off the clock: it is the fill measured above;
//   one entry added to a table that holds 9999 (reported only).
// Exit status 1 when a median ratio is above its bound.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "uikit/backend.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "bare_read.h"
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

// Quiet answers for the message boxes (none is expected); the open dialog
// chooses `file`.
class QuietBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "bench"; }
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override {
    ++boxes;
    return uikit::DefaultAnswer(box.style);
  }
  int ShowFileDialog(const uikit::FileDialogRequest&, std::string* path) override {
    *path = file;
    return IDOK;
  }
  int boxes = 0;
  std::string file;
};

// The editor's dialog with what the benchmarks reach: the state after a save,
// so that each import starts without the question, and its fill, which an
// import's timing can leave out.
class BenchDialog : public CPipeTableDlg {
 public:
  using CPipeTableDlg::CPipeTableDlg;
  void MarkSaved() { m_bModified = false; }
  CSpreadSheet& Grid() { return m_grid; }
  void FillGrid() override {
    if (m_untimedFill) m_untimedFill->PauseTiming();
    CPipeTableDlg::FillGrid();
    if (m_untimedFill) m_untimedFill->ResumeTiming();
  }
  benchmark::State* m_untimedFill = nullptr;  // the benchmark whose clock a fill stops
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

// The full pattern as the file holds it: the benchmarks run interleaved, and
// the add leaves one entry fewer.
void Reload(Editor& editor) { editor.table->SetPatan(0); }

void BM_FillGrid(benchmark::State& state) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  Reload(editor);
  for (auto _ : state) editor.dialog->FillGrid();
}

// The cell texts of one entry as the bare work writes them: the same
// values, laid out in the same fixed widths.
struct RowTexts {
  char cells[pipe::kColumns][12];
};

// value as to_chars writes it in that format and precision, its integer
// part ending `right` characters before the edge of a field `width` wide,
// blanks around: AdjustPointStr's layout.
void Lay(char* out, double value, std::chars_format format, int precision, int width, int right) {
  char digits[32];
  const char* begin = digits;
  const char* end = std::to_chars(digits, digits + sizeof digits, value, format, precision).ptr;
  const char* point = std::find(begin, end, '.');
  const int integer = int(point - digits), fraction = int(end - point);
  const int left = width - right - integer;
  std::memset(out, ' ', std::size_t(width));
  std::memcpy(out + left, digits, std::size_t(integer + fraction));
  out[width] = '\0';
}

void BareRow(const PipeRecord& r, RowTexts* row) {
  const double D = f8_45(r.D, 0.1), t = f8_45(r.t, 0.1);
  const double A = f8_45(CalcPipeArea(D, t, 0, 0), 0.1), W = CalcPipeMass(D, t, 0, 0);
  const double I = CalcPipeI(D, t, 0, 0), Z = CalcPipeZ(D, t, 0, 0);
  Lay(row->cells[0], D, std::chars_format::fixed, 1, 7, 2);
  Lay(row->cells[1], t, std::chars_format::fixed, 1, 7, 2);
  Lay(row->cells[2], A, std::chars_format::fixed, 1, 7, 2);
  Lay(row->cells[3], W, std::chars_format::general, W >= 1000 ? 4 : 3, 9, 4);
  *std::to_chars(row->cells[4], row->cells[4] + 11, I, std::chars_format::fixed, 0).ptr = '\0';
  *std::to_chars(row->cells[5], row->cells[5] + 11, Z, std::chars_format::fixed, 0).ptr = '\0';
  const int32_t flags[] = {r.zaisithu400, r.zaisithu490, r.zaisithu520, r.zaisithu570};
  for (int g = 0; g < 4; ++g) std::memcpy(row->cells[6 + g], flags[g] ? "*" : "", flags[g] ? 2 : 1);
}

// The cells the bare fill writes and the grid shows differ in; 0 when the
// baseline does the grid's work exactly.
int CellsUnlikeTheGrid(Editor& editor, const RowTexts* texts) {
  editor.dialog->FillGrid();
  int unlike = 0;
  for (int row = 1; row <= kEntries; ++row)
    for (int col = 1; col <= pipe::kColumns; ++col) {
      editor.dialog->Grid().SetRow(row);
      editor.dialog->Grid().SetCol(col);
      unlike += editor.dialog->Grid().GetText() != texts[row - 1].cells[col - 1];
    }
  return unlike;
}

void BM_BareFill(benchmark::State& state) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  static RowTexts texts[kEntries];
  Reload(editor);
  const PipeRecord* records = editor.table->Records();
  for (auto _ : state) {
    for (int i = 0; i < kEntries; ++i) BareRow(records[i], &texts[i]);
    benchmark::DoNotOptimize(texts);
    benchmark::ClobberMemory();
  }
  if (const int unlike = CellsUnlikeTheGrid(editor, texts))
    state.SkipWithError((std::to_string(unlike) + " texts unlike the grid's").c_str());
}

// The editor's import: the file dialog answered with the path at once.
void Import(benchmark::State& state, const std::string& path) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  editor.backend.file = path;
  editor.dialog->m_untimedFill = &state;
  for (auto _ : state) {
    editor.dialog->MarkSaved();
    editor.dialog->ImportCsv();
  }
  editor.dialog->m_untimedFill = nullptr;
  if (editor.table->GetCount() != kEntries || editor.dialog->Grid().GetMaxRows() != kEntries)
    state.SkipWithError("lines lost");
}

void BM_ImportOrdered(benchmark::State& state) { Import(state, TheEditor().ordered); }
void BM_ImportShuffled(benchmark::State& state) { Import(state, TheEditor().shuffled); }

// The whole file into one buffer, then each line's six fields with strtod.
void BM_BareRead(benchmark::State& state) {
  const std::string& path = TheEditor().shuffled;
  static char buffer[kEntries * 64];
  static double values[kEntries][kFields];
  for (auto _ : state) {
    buffer[bench::BareRead(path.c_str(), buffer, sizeof buffer - 1)] = '\0';
    char* p = buffer;
    for (int n = 0; n < kEntries && *p; ++n) {
      for (double& value : values[n]) {
        value = std::strtod(p, &p);
        if (*p == ',') ++p;
      }
      while (*p == '\r' || *p == '\n') ++p;
    }
    benchmark::DoNotOptimize(values);
    benchmark::ClobberMemory();
  }
}

// One add on a table of 9999 (the add rule: duplicate test, store, sort
// and search under the wait cursor), undone outside the timing.
void BM_AddToFullButOne(benchmark::State& state) {
  Editor& editor = TheEditor();
  if (!editor.dialog) return state.SkipWithError("no dialog");
  Reload(editor);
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
  Reload(editor);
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
      {{"pipe FillGrid / to_chars fill", "BM_FillGrid", "BM_BareFill", kFillBound},
       {"pipe CSV import in order / strtod from one buffer", "BM_ImportOrdered", "BM_BareRead", kImportBound},
       {"pipe CSV import shuffled / strtod from one buffer", "BM_ImportShuffled", "BM_BareRead", kImportBound}},
      &reporter);
  if (const double add = reporter.Median("BM_AddToFullButOne"); add > 0)
    std::printf("one add to 9999 entries, median: %.0f us\n", add);
  return held && TheEditor().backend.boxes == 0 ? 0 : 1;
}
