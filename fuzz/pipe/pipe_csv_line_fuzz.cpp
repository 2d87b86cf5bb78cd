// One CSV line, any bytes, through the steel-pipe editor's ImportCsvLine on a
// real table object that holds one pipe already (so that the import's index
// of sizes meets whatever the line holds): a refused line changes nothing; a
// pipe it stores has its diameter and wall inside the entry dialog's limits;
// and the same line again is the same size, skipped.
#include <cstdlib>
#include <cstring>
#include <string>

#include "csv_line.h"
#include "fuzz_support.h"
#include "kind_module.h"
#include "pipe_ids.h"
#include "pipe_kikaku.h"
#include "pipe_table_dlg.h"

extern const uikit::ResourceTable kPipeResources;

namespace {
const PipeRecord kPipe318x6 = {318.5, 6.0, 1, 1, 0, 0};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static fuzz::KindModule module("pipetab", &kPipeResources);
  uikit::ModuleStateScope scope(module.get());
  static CPipeKikaku* table = new CPipeKikaku;
  static CPipeTableDlg* dialog = new CPipeTableDlg(table, nullptr);
  table->ClearKikakuAll();
  table->AddKikaku(kPipe318x6);

  const std::string line = fuzz::CsvLineAsImported(data, size);
  dialog->BeginImport();  // as the import does, over a table that already holds an entry
  const bool taken = dialog->ImportCsvLine(1, line.c_str());
  const int count = table->GetCount();
  if (count != 1 && !(taken && count == 2)) std::abort();
  if (count == 1 && std::memcmp(&table->Record(0), &kPipe318x6, sizeof kPipe318x6)) std::abort();
  for (int i = 0; i < count; ++i) {
    const PipeRecord& pipe = table->Record(i);
    if (!(pipe.D >= pipe::kMinD && pipe.D <= pipe::kMaxD && pipe.t >= pipe::kMinT && pipe.t <= pipe::kMaxT))
      std::abort();
  }
  if (taken && (!dialog->ImportCsvLine(2, line.c_str()) || table->GetCount() != count)) std::abort();
  dialog->EndImport();
  return 0;
}
