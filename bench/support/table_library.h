#pragma once
// A table library loaded as a host loads it (dlopen by its path), and its
// exports found by name: the benchmarks time what a host calls.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

class TableLibrary {
 public:
  // Loaded for the rest of the process; a library that does not load ends it.
  explicit TableLibrary(const char* path) : m_handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) Die(dlerror());
  }
  TableLibrary(const TableLibrary&) = delete;
  TableLibrary& operator=(const TableLibrary&) = delete;

  // The export of that name as a function of type Fn (a library's *_fn).
  template <typename Fn>
  Fn Get(const char* name) const {
    void* symbol = dlsym(m_handle, name);
    if (!symbol) Die(name);
    return reinterpret_cast<Fn>(symbol);
  }

 private:
  [[noreturn]] static void Die(const char* what) {
    std::fprintf(stderr, "cannot load the table library: %s\n", what);
    std::exit(2);
  }
  void* m_handle;
};

}  // namespace bench
