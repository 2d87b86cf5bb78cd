#pragma once
// The plain rule of a pattern's load, for the fuzz targets that prove the
// bulk read equal to it: the storage cleared, then ReadKikaku record by
// record through a stream, while the capacity lasts and whole records come.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kikaku_base.h"

namespace fuzz {

// The records of the scratch file `name` as the plain rule reads them into
// plain; their count.
inline int ReadByRecord(CKikakuBase& plain, const std::string& name) {
  plain.ClearKikakuAll();
  std::FILE* file = std::fopen((ScratchFolder() + name).c_str(), "rb");
  if (file == nullptr) std::abort();
  int count = 0;
  while (count < plain.GetMaxKikakuSu() && plain.ReadKikaku(count, file)) ++count;
  std::fclose(file);
  return count;
}

// Aborts unless records 0..rows-1 of the two tables are the same bytes.
inline void ExpectSameRecords(CKikakuBase& loaded, CKikakuBase& plain, int rows) {
  const std::size_t size = std::size_t(loaded.GetKikakuSize());
  for (int i = 0; i < rows; ++i)
    if (std::memcmp(loaded.GetKikakuPtr(i), plain.GetKikakuPtr(i), size) != 0) std::abort();
}

}  // namespace fuzz
