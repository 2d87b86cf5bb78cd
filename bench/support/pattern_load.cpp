// The table folder and the bare read of the benchmarks.
#include "pattern_load.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "bare_read.h"

namespace bench {

TableFolder::TableFolder(const char* tag, const char* name_file) {
  std::string pattern = std::string("/tmp/") + tag + "-bench-XXXXXX";
  // mkdtemp fills in the six X's in place, so pattern then holds the created folder's real name.
  if (!mkdtemp(pattern.data())) std::exit(2);
  m_path = pattern + "/";
  Write(name_file, nullptr, 0);
}

TableFolder::~TableFolder() { std::filesystem::remove_all(m_path); }

void TableFolder::Write(const char* name, const void* bytes, std::size_t size) const {
  std::FILE* file = std::fopen(File(name).c_str(), "wb");
  // With size 0 the fwrite is skipped, so a null bytes is never read and the file stays empty.
  if (!file || (size > 0 && std::fwrite(bytes, size, 1, file) != 1) || std::fclose(file) != 0) std::exit(2);
}

void TimeBareRead(benchmark::State& state, const std::string& file, std::size_t bytes) {
  // Allocated once, ahead of the loop, so that no iteration's time includes it.
  std::vector<char> buffer(bytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BareRead(file.c_str(), buffer.data(), buffer.size()));
    benchmark::ClobberMemory();
  }
}

}  // namespace bench
