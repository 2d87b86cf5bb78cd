// One CSV line, any bytes, through the H-section editor's ImportCsvLine on a
// real table object that holds one section already (so that the duplicate
// test meets whatever the line holds): a refused line changes nothing; an
// entry it stores lies inside the entry dialog's limits (the nominal size
// read back from its text included) with its nominal text ending inside its
// field; and the same line again is the same section, skipped.
#include <cstdlib>
#include <cstring>
#include <string>

#include "csv_line.h"
#include "fuzz_support.h"
#include "hbeam_ids.h"
#include "hbeam_kikaku.h"
#include "hbeam_table_dlg.h"
#include "kind_module.h"

extern const uikit::ResourceTable kHBeamResources;

namespace {

const HBeamData kH200x100 = {200, 100, 200, 100, 5.5, 8, 8, 26.67, 20.9, 1810, 134, 8.23, 2.24, 181, 26.7};

void CheckEntry(CHBeamKikaku& table, int no) {
  if (!std::memchr(table.Record(no - 1).yobina, '\0', sizeof(HBeamRecord::yobina))) std::abort();
  HBeamData d;
  table.GetKikakuData(no, &d);
  double field[CHBeamKikaku::kFieldCount];
  static_assert(sizeof field == sizeof d, "the fields of HBeamData, in order");
  std::memcpy(field, &d, sizeof field);
  for (int k = 0; k < CHBeamKikaku::kFieldCount; ++k) {
    const uikit::VelEditProperties& limits = hbeam::kInputControls[k].properties;
    if (!(field[k] >= limits.minValue && field[k] <= limits.maxValue)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static fuzz::KindModule module("hbeamtab", &kHBeamResources);
  uikit::ModuleStateScope scope(module.get());
  // One table object for the run: its input limits are read once, as the
  // library's are. Its entries are read back through GetKikakuData, which
  // wants a folder and a pattern.
  static CHBeamKikaku* table = [] {
    fuzz::WriteScratchFile("HName.ktb", nullptr, 0);
    auto* t = new CHBeamKikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    t->SetPatan(0);
    return t;
  }();
  static CHBeamTableDlg* dialog = new CHBeamTableDlg(table, nullptr);
  table->ClearKikakuAll();
  table->AddKikaku(kH200x100);
  const HBeamRecord before = table->Record(0);

  const std::string line = fuzz::CsvLineAsImported(data, size);
  const bool taken = dialog->ImportCsvLine(1, line.c_str());
  const int count = table->GetCount();
  if (count != 1 && !(taken && count == 2)) std::abort();
  if (count == 1 && std::memcmp(&table->Record(0), &before, sizeof before)) std::abort();
  for (int no = 1; no <= count; ++no) CheckEntry(*table, no);
  if (taken && (!dialog->ImportCsvLine(2, line.c_str()) || table->GetCount() != count)) std::abort();
  return 0;
}
