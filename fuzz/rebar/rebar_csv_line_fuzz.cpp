// One CSV line, any bytes, through the reinforcing-bar editor's ImportCsvLine
// on a real table object that holds one bar already (so that the duplicate
// test meets whatever the line holds): a refused line changes nothing; a bar
// it stores has its nominal size and diameter inside the entry dialog's
// limits; and the same line again is the same bar, skipped.
#include <cstdlib>
#include <cstring>
#include <string>

#include "bar_table_dlg.h"
#include "csv_line.h"
#include "fuzz_support.h"
#include "kind_module.h"
#include "rebar_ids.h"
#include "rebar_kikaku.h"

extern const uikit::ResourceTable kRebarResources;

namespace {
const BarRecord kD10 = {10, 9.53};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static fuzz::KindModule module("rebartab", &kRebarResources);
  uikit::ModuleStateScope scope(module.get());
  static CBarKikaku* table = new CBarKikaku;
  static CBarTableDlg* dialog = new CBarTableDlg(table, nullptr);
  table->ClearKikakuAll();
  table->AddKikaku(kD10);

  const std::string line = fuzz::CsvLineAsImported(data, size);
  const bool taken = dialog->ImportCsvLine(1, line.c_str());
  const int count = table->GetCount();
  if (count != 1 && !(taken && count == 2)) std::abort();
  if (count == 1 && std::memcmp(&table->Record(0), &kD10, sizeof kD10)) std::abort();
  for (int i = 0; i < count; ++i) {
    const BarRecord& bar = table->Record(i);
    if (!(bar.yobina >= rebar::kMinYobina && bar.yobina <= rebar::kMaxYobina && bar.d >= rebar::kMinDiameter &&
          bar.d <= rebar::kMaxDiameter))
      std::abort();
  }
  if (taken && (!dialog->ImportCsvLine(2, line.c_str()) || table->GetCount() != count)) std::abort();
  return 0;
}
