// The library under test, and its own copy of the sample tables.
#include "table_library.h"

#include <cstdlib>

namespace desktop {
namespace {

// With the variable unset the samples are looked for in "./samples", so the result then depends on
// the working directory of the test process.
std::filesystem::path SampleFolder() {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "samples";
}

// The result is null when the module has no such export, and nothing checks that Function matches
// the export's real signature.
template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

TableLibrary::TableLibrary(const std::string& name) {
  m_module = LoadLibraryW(std::filesystem::path(name + ".dll").wstring().c_str());
  static int copies = 0;
  // The process id keeps test processes running side by side apart, the counter several objects in
  // one process: the first object of process 1234 gets "tablelib-ui-1234-1", the second ends in
  // "-2".
  m_folder = std::filesystem::temp_directory_path() /
             ("tablelib-ui-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++copies));
  // A folder left by an earlier process with the same id has to go first, as the copy below does
  // not overwrite existing files and would throw.
  std::filesystem::remove_all(m_folder);
  std::filesystem::copy(SampleFolder(), m_folder, std::filesystem::copy_options::recursive);
}

TableLibrary::~TableLibrary() {
  if (m_module) FreeLibrary(m_module);
  // The overload with an error code does not report a failed removal by throwing, which in a
  // destructor would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(m_folder, ignored);
}

bool TableLibrary::Open(int pattern) {
  if (!m_module) return false;
  // Both exports are looked up before either is called, so a library lacking one of them is left
  // untouched.
  auto set_path = Export<int (*)(const char*)>(m_module, "SetPath");
  auto set_patan = Export<void (*)(int)>(m_module, "SetPatan");
  if (!set_path || !set_patan) return false;
  // The folder with its trailing separator, in code page 932 (it is ASCII here).
  const std::string folder = m_folder.string() + "\\";
  if (!set_path(folder.c_str())) return false;
  set_patan(pattern);
  return true;
}

int TableLibrary::EditorDisp() {
  auto editor = Export<int (*)()>(m_module, "EditorDisp");
  return editor ? editor() : -1;
}

}  // namespace desktop
