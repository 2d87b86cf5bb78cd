// A PC-steel pattern file of any bytes (names without NUL, any digits, any
// doubles), loaded through SetPatan (each record the file's, its name ended
// inside the field and its numbers exactly as f8_45 rounds them) and used as the queries and the editor
// use it: read out, named, found, ordered, sorted, written back.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "numfmt.h"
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
  if (count != int(std::min<std::size_t>(size / sizeof(PCSteelRecord), CPCSteelKikaku::kMaxKikaku))) std::abort();
  for (int i = 0; i < count; ++i) {
    PCSteelRecord expected;
    std::memcpy(&expected, data + i * sizeof expected, sizeof expected);
    expected.yobina[CPCSteelKikaku::kMaxNameLength] = '\0';
    expected.A = f8_45(expected.A, 0.1);
    expected.Tus = f8_45(expected.Tus, 1.0);
    expected.Tys = f8_45(expected.Tys, 1.0);
    if (std::memcmp(&expected, &table->Record(i), sizeof expected) != 0) std::abort();
  }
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
