// A reinforcing-bar pattern file of any bytes, loaded through SetPatan (the
// same records as the plain rule, record by record, gives) and used as the
// queries and the editor use it: read out, found, calculated, sorted,
// rounded, written back.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fuzz_support.h"
#include "plain_read.h"
#include "rebar_kikaku.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static CBarKikaku* table = [] {
    fuzz::WriteScratchFile("TetuName.ktb", nullptr, 0);
    auto* t = new CBarKikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    return t;
  }();
  fuzz::WriteScratchFile("Tetu0.ktb", data, size);
  table->SetPatan(0);
  int count = table->GetKikakuSu();
  // Whole records only, at most the capacity.
  std::size_t records = std::min<std::size_t>(size / sizeof(BarRecord), CBarKikaku::kMaxKikaku);
  if (count < 0 || std::size_t(count) != records) std::abort();
  static CBarKikaku plain;
  if (fuzz::ReadByRecord(plain, "Tetu0.ktb") != count) std::abort();
  fuzz::ExpectSameRecords(*table, plain, count);
  for (int no = 1; no <= count; ++no) {
    BarRecord bar;
    table->GetKikakuData(no, &bar);
    // A stored diameter (not NaN) is found at this entry or an earlier one.
    int first = table->GetExist(bar.d);
    if (!std::isnan(bar.d) && (first < 1 || first > no)) std::abort();
    table->GetA(bar.d);
    table->GetW(bar.d);
    table->Getl(bar.d);
    table->GetTyokukei(bar.yobina);
    table->GetYobina(no);
    table->FindKikaku(bar);
  }
  table->SortKikaku();
  for (int i = 1; i < count; ++i)
    if (table->Record(i) < table->Record(i - 1)) std::abort();
  if (count > 0) {
    BarRecord bar = table->Record(0);
    CBarKikaku::RoundData(bar);
    table->SetKikaku(1, bar);
  }
  table->WritePatan();
  return 0;
}
