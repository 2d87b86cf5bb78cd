// A whole CSV file, any bytes, through the framework's ImportCsv in the test
// kind's main dialog (created hidden, its file dialog answered with the
// file): pieces of long lines, line ends, NUL bytes and unreadable lines all
// end with at most the table's capacity and a grid that shows it.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "resources.h"
#include "testkind_kikaku.h"
#include "testkind_table_dlg.h"
#include "uikit/backend.h"
#include "uikit/module.h"

extern const uikit::ResourceTable kTestKindResources;

namespace {

// Every box takes its default; the open dialog chooses the fuzzed file.
class FileBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "csv-file"; }
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override { return uikit::DefaultAnswer(box.style); }
  int ShowFileDialog(const uikit::FileDialogRequest&, std::string* path) override {
    *path = file;
    return IDOK;
  }
  void ReportError(const std::string&) override {}
  std::string file;
};

// The dialog's module: the framework's templates and the test kind's.
struct Editor {
  const uikit::ResourceTable* tables[2] = {&kTestKindResources, &kFrameworkResources};
  uikit::ModuleResources resources{tables, nullptr};
  int anchor = 0;
  uikit::Module module{"testkindtab", &anchor, &resources};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static FileBackend backend;
  static bool installed = (uikit::InstallBackend(&backend), true);
  (void)installed;
  static Editor editor;
  uikit::ModuleStateScope scope(&editor.module);
  static const std::string folder = [] {
    const char names[] = "a\r\n";
    fuzz::WriteScratchFile("KName.ktb", reinterpret_cast<const uint8_t*>(names), sizeof names - 1);
    return fuzz::ScratchFolder();
  }();
  backend.file = fuzz::WriteScratchFile("in.csv", data, size);
  CTestKindKikaku table;
  table.SetPath(folder.c_str());
  table.SetPatan(0);
  CTestKindTableDlg dialog(&table, nullptr);
  if (!dialog.Create(testkind::kMainDialog)) std::abort();
  dialog.ImportCsv();
  if (table.GetCount() < 0 || table.GetCount() > testkind::kCapacity) std::abort();
  dialog.DestroyWindow();
  return 0;
}
