#pragma once
// What the benchmarks of the table libraries share: a temporary table folder
// with the library's name file, and the two sides of loading a pattern, the
// library's SetPatan and the bare read of the same file.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// A folder of its own under /tmp (its path ends in '/') holding an empty name
// file, removed with everything in it at the end.
class TableFolder {
 public:
  TableFolder(const char* tag, const char* name_file);
  ~TableFolder();
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;

  const std::string& path() const { return m_path; }
  std::string File(const char* name) const { return m_path + name; }
  // Writes bytes as the file name of the folder.
  void Write(const char* name, const void* bytes, std::size_t size) const;

 private:
  std::string m_path;
};

// SetPatan(0) again and again; an error unless the library then holds entries.
template <class SetPatanFn, class CountFn>
void TimeSetPatan(benchmark::State& state, SetPatanFn set_patan, CountFn count, int entries) {
  for (auto _ : state) {
    set_patan(0);
    benchmark::ClobberMemory();
  }
  if (count() != entries) state.SkipWithError("the pattern did not load");
}

// The bare work the load cannot avoid: open, fstat, read and close of the file.
void TimeBareRead(benchmark::State& state, const std::string& file, std::size_t bytes);

}  // namespace bench
