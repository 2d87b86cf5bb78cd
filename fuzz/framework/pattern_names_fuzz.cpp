// The pattern-name file: any bytes load into at most 50 names of at most 49
// bytes each, the rest keeping their default names.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "pattran_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  fuzz::WriteScratchFile("N.ktb", data, size);
  CPattranList list(CPattranList::kMaxPatterns, nullptr);
  list.Load(fuzz::ScratchFolder().c_str(), "N.ktb");
  for (int i = 0; i < list.GetCount(); ++i) {
    CString name = list.GetName(i);
    if (name.GetLength() >= CPattranList::kNameReadSize) std::abort();
    if (std::memchr(name.GetString(), '\n', std::size_t(name.GetLength()))) std::abort();
  }
  return 0;
}
