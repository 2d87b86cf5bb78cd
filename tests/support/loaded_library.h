#pragma once
// A table library loaded as a host loads it: dlopen of the real lib*.so from
// the build, exports looked up by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class LoadedLibrary {
 public:
  // flags: RTLD_LOCAL as hosts usually load; RTLD_GLOBAL puts every export
  // into the process's global scope, the harder case for isolation.
  explicit LoadedLibrary(const std::string& name, int flags = RTLD_LOCAL) {
    const char* build = std::getenv("TABLELIB_BUILD_DIR");
    std::string path = std::string(build ? build : ".") + "/lib/lib" + name + ".so";
    m_handle = dlopen(path.c_str(), RTLD_NOW | flags);
    if (!m_handle) ADD_FAILURE() << dlerror();
  }
  ~LoadedLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return m_handle != nullptr; }
  template <class Fn>
  Fn Get(const char* export_name) const {
    Fn fn = Find<Fn>(export_name);
    if (!fn) ADD_FAILURE() << "no export " << export_name;
    return fn;
  }
  // An export the library may lack: nullptr then.
  template <class Fn>
  Fn Find(const char* export_name) const {
    return reinterpret_cast<Fn>(m_handle ? dlsym(m_handle, export_name) : nullptr);
  }

 private:
  void* m_handle = nullptr;
};
