#pragma once
// A table library loaded as a host loads it: the real library file from the
// build (lib*.so, or *.dll on Windows), exports looked up by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "library_loader.h"

// The file of the build's library of that name ($TABLELIB_BUILD_DIR).
inline std::string BuildLibraryPath(const std::string& name) {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return std::string(build ? build : ".") + "/" + library_loader::BuildFolder() + "/" + library_loader::FileName(name);
}

class LoadedLibrary {
 public:
  // Scope Global puts every export into the process's global scope (POSIX),
  // the harder case for isolation; hosts usually load Local.
  enum class Scope { Local, Global };
  explicit LoadedLibrary(const std::string& name, Scope scope = Scope::Local) {
    std::string why;
    m_handle = library_loader::Open(BuildLibraryPath(name), &why, scope == Scope::Global);
    if (!m_handle) ADD_FAILURE() << why;
  }
  ~LoadedLibrary() { library_loader::Close(m_handle); }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return m_handle != nullptr; }
  void* handle() const { return m_handle; }
  template <class Fn>
  Fn Get(const char* export_name) const {
    Fn fn = Find<Fn>(export_name);
    if (!fn) ADD_FAILURE() << "no export " << export_name;
    return fn;
  }
  // An export the library may lack: nullptr then.
  template <class Fn>
  Fn Find(const char* export_name) const {
    return reinterpret_cast<Fn>(library_loader::Find(m_handle, export_name));
  }

 private:
  void* m_handle = nullptr;
};
