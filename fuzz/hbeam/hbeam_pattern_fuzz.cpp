// An H-section pattern file of any bytes, loaded through SetPatan (the same
// records as the plain rule, record by record, gives) and used as the
// queries and the editor use it: read out, found, sorted, written back.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "hbeam_kikaku.h"
#include "plain_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static CHBeamKikaku* table = [] {
    fuzz::WriteScratchFile("HName.ktb", nullptr, 0);
    auto* t = new CHBeamKikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    return t;
  }();
  fuzz::WriteScratchFile("Hkou0.ktb", data, size);
  table->SetPatan(0);
  int count = table->GetKikakuSu();
  if (count < 0 || count > CHBeamKikaku::kMaxKikaku || std::size_t(count) > size / sizeof(HBeamRecord)) std::abort();
  static CHBeamKikaku plain;
  if (fuzz::ReadByRecord(plain, "Hkou0.ktb") != count) std::abort();
  fuzz::ExpectSameRecords(*table, plain, count);
  for (int no = 1; no <= count; ++no) {
    if (std::strlen(table->Record(no - 1).yobina) >= sizeof(HBeamRecord::yobina)) std::abort();
    HBeamData d;
    table->GetKikakuData(no, &d);
    table->GetExist(d.H, d.B, d.t1, d.t2, d.r);
    table->GetA(d.H, d.B, d.t1, d.t2, d.r, 1.0);
    table->Getiy(d.H, d.B, d.t1, d.t2, d.r, 0.0);
    table->FindKikaku(d);
  }
  table->SortKikaku();
  if (count > 0) {
    HBeamData d;
    table->GetKikakuData(1, &d);
    CHBeamKikaku::RoundData(&d);
    table->SetKikaku(1, d);
  }
  table->WritePatan();
  return 0;
}
