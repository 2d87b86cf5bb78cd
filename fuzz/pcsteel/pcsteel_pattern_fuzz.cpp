// A PC-steel pattern file of any bytes (names without NUL, any digits, any
// doubles), loaded through SetPatan and used as the queries and the editor
// use it: read out, named, found, ordered, sorted, written back.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "pcsteel_builds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static CStrandKikaku* table = [] {
    fuzz::WriteScratchFile("pckoname.ktb", nullptr, 0);
    auto* t = new CStrandKikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    return t;
  }();
  fuzz::WriteScratchFile("PCKou0.ktb", data, size);
  table->SetPatan(0);
  int count = table->GetKikakuSu();
  if (count < 0 || count > CPCSteelKikaku::kMaxKikaku || std::size_t(count) > size / sizeof(PCSteelRecord)) std::abort();
  for (int i = 0; i < count; ++i) {
    const char* name = table->GetYobina(i);
    if (strnlen(name, sizeof(PCSteelRecord::yobina)) >= sizeof(PCSteelRecord::yobina)) std::abort();
    PCSteelRecord rec;
    table->GetAncData(i, &rec);
    table->GetA(i);
    table->GetTus(i);
    table->FindKikaku(&rec);
    if (i > 0) (void)(table->Record(i) < table->Record(i - 1));
  }
  table->SortKikaku();
  if (count > 0) {
    PCSteelRecord rec = table->Record(0);
    table->SetKikaku(0, &rec);
  }
  table->WritePatan();
  return 0;
}
