// A whole CSV file, any bytes, through the steel-pipe editor's ImportCsv (its
// main dialog created hidden, the open dialog answered with the file). The
// pipe import is the one that goes its own way: its duplicate test is an
// index of the sizes built at line 1, and it sorts once, when the import
// ends. What it leaves must be what the plain rule leaves, run line by line
// on the table's own operations (FindKikaku, IsInInputRange, AddKikaku,
// SortKikaku): the same entries, in strict order, all shown in the grid.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "csv_line.h"
#include "fuzz_support.h"
#include "kind_module.h"
#include "pipe_ids.h"
#include "pipe_kikaku.h"
#include "pipe_table_dlg.h"
#include "uikit/backend.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/window.h"

extern const uikit::ResourceTable kPipeResources;

namespace {

// Every box takes its default; the open dialog chooses the fuzzed file.
class FileBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "pipe-csv-file"; }
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override { return uikit::DefaultAnswer(box.style); }
  int ShowFileDialog(const uikit::FileDialogRequest&, std::string* path) override {
    *path = file;
    return IDOK;
  }
  void ReportError(const std::string&) override {}
  std::string file;
};

// The import's contract for one line of the pipe's six fields; false: the
// line is unreadable and the import stops.
bool ImportByRule(CPipeKikaku& table, const std::string& text) {
  const char* line = text.c_str();
  if (CListBaseDlg::CountCsvSeparators(line) != pipe::kCsvFields - 1) return false;
  PipeRecord record{};
  int pos = 0;
  if (!CListBaseDlg::ParseCsvDouble(&record.D, &pos, line) || !CListBaseDlg::ParseCsvDouble(&record.t, &pos, line) ||
      !CListBaseDlg::ParseCsvInt(&record.zaisithu400, &pos, line) ||
      !CListBaseDlg::ParseCsvInt(&record.zaisithu490, &pos, line) ||
      !CListBaseDlg::ParseCsvInt(&record.zaisithu520, &pos, line) ||
      !CListBaseDlg::ParseCsvInt(&record.zaisithu570, &pos, line))
    return false;
  CPipeKikaku::RoundData(record);
  if (table.IsKikakuExist(record)) return true;
  if (!table.IsInInputRange(record)) return false;
  table.AddKikaku(record);
  table.SortKikaku();
  return true;
}

CPipeKikaku* NewTable(const std::string& folder) {
  auto* table = new CPipeKikaku;
  table->SetPath(folder.c_str());
  table->SetPatan(0);
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FileBackend backend;
  static bool installed = (uikit::InstallBackend(&backend), true);
  (void)installed;
  static fuzz::KindModule module("pipetab", &kPipeResources);
  uikit::ModuleStateScope scope(module.get());
  static const std::string folder = [] {
    const char names[] = "a\r\n";
    fuzz::WriteScratchFile("KouName.ktb", reinterpret_cast<const uint8_t*>(names), sizeof names - 1);
    return fuzz::ScratchFolder();
  }();
  // Two table objects for the run, each reading its input limits once.
  static CPipeKikaku* table = NewTable(folder);
  static CPipeKikaku* expected = NewTable(folder);

  backend.file = fuzz::WriteScratchFile("in.csv", data, size);
  CPipeTableDlg dialog(table, nullptr);
  if (!dialog.Create(pipe::kMainDialog)) std::abort();
  dialog.ImportCsv();

  expected->ClearKikakuAll();
  for (const std::string& line : fuzz::CsvLinesAsImported(data, size))
    if (!ImportByRule(*expected, line)) break;

  const int count = table->GetCount();
  if (count != expected->GetCount() || count > CPipeKikaku::kMaxKikaku) std::abort();
  if (count && std::memcmp(table->Records(), expected->Records(), sizeof(PipeRecord) * std::size_t(count)))
    std::abort();
  for (int i = 1; i < count; ++i)
    if (!(table->Record(i - 1) < table->Record(i))) std::abort();
  uikit::Window* grid = dialog.m_hWnd->FindChild(pipe::kGrid);
  if (!grid || !grid->grid() || grid->grid()->model().rowCount() != count) std::abort();
  dialog.DestroyWindow();
  return 0;
}
