// A steel-pipe pattern file of any bytes (up to the 10000 sizes of one block
// read, which holds the file's bytes as they are), loaded through SetPatan
// and used as the queries and the editor use it: read out, found,
// calculated, sorted, written back.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "pipe_kikaku.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  static CPipeKikaku* table = [] {
    fuzz::WriteScratchFile("KouName.ktb", nullptr, 0);
    auto* t = new CPipeKikaku;
    t->SetPath(fuzz::ScratchFolder().c_str());
    return t;
  }();
  fuzz::WriteScratchFile("Koukan0.ktb", data, size);
  table->SetPatan(0);
  int count = table->GetKikakuSu();
  std::size_t records = std::min<std::size_t>(size / sizeof(PipeRecord), CPipeKikaku::kMaxKikaku);
  if (count < 0 || std::size_t(count) != records) std::abort();
  if (count > 0 && std::memcmp(&table->Record(0), data, std::size_t(count) * sizeof(PipeRecord)) != 0) std::abort();
  // The queries of the first few sizes (each a scan of the whole table).
  for (int no = 1; no <= std::min(count, 8); ++no) {
    PipeRecord pipe;
    table->GetKikakuData(no, &pipe);
    table->GetExist(pipe.D, pipe.t);
    table->GetA(pipe.D, pipe.t, 0, 0);
    table->GetW(pipe.D, pipe.t, 1, 1);
    table->GetI(pipe.D, pipe.t, 0.5, 0);
    table->GetZ(pipe.D, pipe.t, 0, 2);
    table->GetZaisithu570(pipe.D, pipe.t);
    table->FindKikaku(pipe);
  }
  table->SortKikaku();
  table->WritePatan();
  return 0;
}
