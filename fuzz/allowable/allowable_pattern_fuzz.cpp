// The allowable-stress pattern files of any bytes, loaded through SetPatan:
// every row answers (whole records only, the rest cleared: the rows the
// plain rule, record by record, gives), nothing is read or written outside
// the rows; the first byte picks the table.
#include <cstdlib>

#include "conc_allow_kikaku.h"
#include "fuzz_support.h"
#include "plain_read.h"
#include "steel_allow_kikaku.h"

namespace {

// The plain rule's rows: the rows read, then what the kind's ReadPatan adds.
void Finish(CConcAllowKikaku& plain) { plain.ApplyDesignStrengths(); }
void Finish(CSteelAllowKikaku&) {}

template <class Kikaku, class Record>
void Exercise(Kikaku& table, const char* file, const uint8_t* data, std::size_t size) {
  fuzz::WriteScratchFile(file, data, size);
  table.SetPatan(0);
  static Kikaku plain;
  fuzz::ReadByRecord(plain, file);
  Finish(plain);
  fuzz::ExpectSameRecords(table, plain, Kikaku::kRows);
  for (int i = -1; i <= Kikaku::kRows; ++i) {
    Record r;
    table.GetKyoyou(i, &r);
  }
  Record first;
  table.GetKyoyou(0, &first);
  table.SetKikaku(0, &first);
  table.WritePatan();
}

template <class Kikaku>
Kikaku& Table(const char* name_file) {
  static Kikaku* table = [name_file] {
    fuzz::WriteScratchFile(name_file, nullptr, 0);
    auto* t = new Kikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    return t;
  }();
  return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  if (size == 0) return 0;
  if (data[0] & 1)
    Exercise<CConcAllowKikaku, ConcAllowRecord>(Table<CConcAllowKikaku>("K_CName.ktb"), "Kyoyou_C0.ktb", data + 1,
                                                size - 1);
  else
    Exercise<CSteelAllowKikaku, SteelAllowRecord>(Table<CSteelAllowKikaku>("K_KName.ktb"), "Kyoyou_K0.ktb",
                                                  data + 1, size - 1);
  return 0;
}
