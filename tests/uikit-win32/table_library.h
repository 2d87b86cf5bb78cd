#pragma once
// A table library loaded into the test process as a host loads it
// (LoadLibraryW from the program's folder), pointed at a fresh copy of the
// sample folder, its editor opened through its own export.
#include <windows.h>

#include <filesystem>
#include <string>

namespace desktop {

class TableLibrary {
 public:
  explicit TableLibrary(const std::string& name);
  ~TableLibrary();
  TableLibrary(const TableLibrary&) = delete;
  TableLibrary& operator=(const TableLibrary&) = delete;

  bool loaded() const { return m_module != nullptr; }
  // SetPath on the copy and SetPatan(pattern): false when the folder is refused.
  bool Open(int pattern);
  int EditorDisp();
  const std::filesystem::path& folder() const { return m_folder; }

 private:
  HMODULE m_module = nullptr;
  std::filesystem::path m_folder;
};

}  // namespace desktop
