// The framework's part of the CSV import (file dialog, line loop, pieces,
// separator count, field parsers, refill) over files of 2500 and 10000 lines
// of six numbers each (a steel-pipe line), into a kind that appends (its
// ordering is the kind's own cost), beside the bare work: the same file read
// into one buffer and its fields converted with strtod. The import's time
// per line must not grow with the file: the 10000-line import stays within
// 3 times the bare work, and within 5 times its own 2500-line run (4 would
// be exactly linear).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "list_base_dlg.h"
#include "uikit/backend.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/styles.h"
#include "bare_read.h"
#include "median_ratios.h"

namespace {

// Sizes Pipe and fixes the accepted line: six numbers, so exactly five separators.
constexpr int kFields = 6;
constexpr double kBoundToLoop = 3.0;
constexpr double kBoundGrowth = 5.0;

constexpr uikit::GridColumn kGridColumns[] = {{"1", 40}};
// Starts with 0 rows and no row headers; FillGrid sets the row count after an import.
constexpr uikit::GridProperties kGrid{kGridColumns, 0, {}, 24};
constexpr uikit::ControlTemplate kControls[] = {
    {uikit::ControlKind::Grid, 10, "", 0, 0, 320, 200, WS_TABSTOP, nullptr, &kGrid}};
constexpr uikit::DialogTemplate kDialogs[] = {{1, "grid", 0, 0, 330, 210, WS_POPUP | WS_CAPTION, {"IPAGothic", 9}, kControls}};
constexpr uikit::ResourceTable kTable{kDialogs, {}};
constexpr const uikit::ResourceTable* kTables[] = {&kTable};
const uikit::ModuleResources kResources{kTables, nullptr};
// Just its address is used, as an argument to the Module; the value is never read here.
int g_anchor;

struct Pipe {
  double v[kFields];
};

// Up to 10000 entries, appended.
class PipeTable : public CKikakuBase {
 public:
  // Room for the largest file is reserved up front, so no timed import pays for the vector growing
  // and moving its entries.
  PipeTable() : CKikakuBase(1) { m_pipes.reserve(10000); }
  int GetMaxKikakuSu() const override { return 10000; }
  const char* GetDataName() const override { return "P"; }
  const char* GetNameFileName() const override { return "N"; }
  bool ReadKikaku(int, FILE*) override { return false; }
  void WriteKikaku(int, FILE*) override {}
  int GetKikakuSize() const override { return sizeof(Pipe); }
  void* GetKikakuPtr(int i) override { return &m_pipes[std::size_t(i)]; }
  // clear() keeps the capacity, so later imports append into memory that is already there.
  void ClearKikaku() override { m_pipes.clear(); }
  void Insert(const Pipe& pipe) {
    // A full table drops the entry without a message. The larger file has exactly 10000 lines and
    // just fits.
    if (int(m_pipes.size()) >= GetMaxKikakuSu()) return;
    m_pipes.push_back(pipe);
    // Keeps the base class's count in step with the vector after every append.
    m_nKikakuSu = int(m_pipes.size());
  }

 private:
  std::vector<Pipe> m_pipes;
};

// A dialog kind cut down to what an import needs: each line is split into six numbers and
// appended, and the remaining overrides do nothing or refuse.
class ImportDialog : public CListBaseDlg {
 public:
  // m_grid is not constructed yet when its address goes to the base class, which may therefore
  // store the pointer but not use it during construction.
  explicit ImportDialog(PipeTable* table) : CListBaseDlg(table, nullptr, &m_grid, nullptr, 1, nullptr), m_table(table) {}
  UINT GetContextMenuId() override { return 0; }
  void OnContextMenuCommand(UINT) override {}
  void FilterColumn(int, char*) override {}
  void ResetFilters() override {}
  bool ImportCsvLine(int, const char* line) override {
    // Refuses a line with the wrong number of fields before any parsing.
    if (CountCsvSeparators(line) != kFields - 1) return false;
    Pipe pipe;
    // One position serves all six calls, so each parse goes on where the previous one stopped. The
    // pipe is inserted after the last of them, and a line that fails midway leaves nothing behind.
    int pos = 0;
    for (double& value : pipe.v)
      if (!ParseCsvDouble(&value, &pos, line)) return false;
    m_table->Insert(pipe);
    return true;
  }
  bool AddFromDialog(CEditBaseDlg*, int*) override { return false; }
  bool ChangeFromDialog(CEditBaseDlg*, int*) override { return false; }
  void LoadIntoDialog(CEditBaseDlg*, int) override {}
  void FillGrid() override { m_grid.SetMaxRows(m_table->GetCount()); }  // the fill has its own benchmark
  void UpdateFilterIndicators() override {}
  // Goes straight to CDialog and passes over any setup in CListBaseDlg, which was given null for
  // several of its arguments.
  BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
  // Lets every timed import start from an unmodified table, whatever the one before it did to the
  // flag.
  void MarkSaved() { m_bModified = false; }

  CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 10, m_grid); }

 private:
  PipeTable* m_table;
};

// Takes the user's place: message boxes get their default answer and the file dialog returns the
// preset path at once, so a run never waits for input.
class FileBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "bench"; }
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override { return uikit::DefaultAnswer(box.style); }
  int ShowFileDialog(const uikit::FileDialogRequest&, std::string* path) override {
    *path = file;
    return IDOK;
  }
  std::string file;
};

// A file of `lines` pipes in no order.
std::string MakeFile(int lines) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("csv_import_bench_" + std::to_string(lines) + ".csv")).string();
  // Binary mode, so that the \r\n in the format is written unchanged on every platform.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  for (int i = 0; i < lines; ++i)
    std::fprintf(f, "%d.%d,%d.%d,%d,%d.5,%d.25,%d\r\n", (i * 7919) % 10000, i % 10, i % 13, i % 7, i, i % 100, i % 50,
                 i % 3);
  std::fclose(f);
  return path;
}

void BM_ImportCsv(benchmark::State& state) {
  const std::string path = MakeFile(int(state.range(0)));
  FileBackend backend;
  backend.file = path;
  // The backend is a local object, so the previous one is put back before this function returns.
  uikit::Backend* previous = uikit::InstallBackend(&backend);
  {
    // The inner block makes dialog, table, scope and module go away, in that order, while the
    // bench backend is still installed. The scope has to exist before Create looks for template 1.
    uikit::Module module("bench", &g_anchor, &kResources);
    uikit::ModuleStateScope scope(&module);
    PipeTable table;
    ImportDialog dialog(&table);
    if (!dialog.Create(1)) {
      state.SkipWithError("no grid");
    } else {
      for (auto _ : state) {
        dialog.MarkSaved();
        dialog.ImportCsv();
        // Also shows that each import replaces the entries: without that, the 2500-line file would
        // give 5000 on the second pass.
        if (table.GetCount() != state.range(0)) state.SkipWithError("lines lost");
      }
      dialog.DestroyWindow();
    }
  }
  uikit::InstallBackend(previous);
  std::remove(path.c_str());
}

void BM_BareStrtod(benchmark::State& state) {
  const std::string path = MakeFile(int(state.range(0)));
  // 64 bytes a line is ample: the longest, such as "9999.9,12.6,9999,99.5,49.25,2" with its line
  // end, takes about 31.
  std::vector<char> buffer(std::size_t(state.range(0)) * 64);
  std::vector<Pipe> pipes(std::size_t(state.range(0)));
  for (auto _ : state) {
    // One byte is held back for the terminator, which stops both strtod and the tests of *p at the
    // end of the data.
    buffer[bench::BareRead(path.c_str(), buffer.data(), buffer.size() - 1)] = '\0';
    char* p = buffer.data();
    for (std::size_t n = 0; n < pipes.size() && *p; ++n) {
      for (double& value : pipes[n].v) {
        // strtod moves p past the number it read; the comma after it is skipped by hand.
        value = std::strtod(p, &p);
        if (*p == ',') ++p;
      }
      while (*p == '\r' || *p == '\n') ++p;
    }
    // Keeps the compiler from dropping the conversions, whose results are not used otherwise.
    benchmark::DoNotOptimize(pipes.data());
    benchmark::ClobberMemory();
  }
  std::remove(path.c_str());
}

}  // namespace

// The arguments become part of the names, as in "BM_ImportCsv/10000", and main looks the results
// up by those names; change both together.
BENCHMARK(BM_ImportCsv)->Arg(2500)->Arg(10000)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStrtod)->Arg(10000)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The exit status is 0 when both ratios stay within their bounds and 1 otherwise.
  return bench::RunAndCheckRatios(
             argc, argv,
             {{"framework CSV import / strtod from one buffer, 10000 lines", "BM_ImportCsv/10000",
               "BM_BareStrtod/10000", kBoundToLoop},
              {"framework CSV import, 10000 / 2500 lines", "BM_ImportCsv/10000", "BM_ImportCsv/2500", kBoundGrowth}})
             ? 0
             : 1;
}
