// Reading a version block by path.
#include "uikit/version_info.h"

#include <cstring>
#include <string_view>

#include "uikit/module.h"

namespace uikit {

// Answers queries about a module's file name and about a version block already in memory. The
// block queries return its first translation, or the string that a path names by table key and
// string name, and signal a miss with false or null.
std::string GetModuleFileName(HINSTANCE module) { return module ? module->file() : std::string(); }

bool QueryVersionTranslation(const VersionBlock& block, VersionTranslation* first) {
  if (block.translations.empty()) return false;
  if (first) *first = block.translations[0];
  return true;
}

const char* QueryVersionString(const VersionBlock& block, const char* path) {
  // "\StringFileInfo\<key>\<name>", the separators single backslashes.
  constexpr std::string_view kPrefix = "\\StringFileInfo\\";
  if (!path) return nullptr;
  std::string_view rest(path);
  if (rest.substr(0, kPrefix.size()) != kPrefix) return nullptr;
  rest.remove_prefix(kPrefix.size());
  // For "\StringFileInfo\K\N" the rest is "K\N", giving key "K" and name "N". Matching is
  // case-sensitive.
  const std::size_t slash = rest.find('\\');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view key = rest.substr(0, slash);
  const std::string_view name = rest.substr(slash + 1);
  for (const VersionStringTable& table : block.stringTables) {
    // A table with the right key but without the name does not end the search; later tables are
    // still tried.
    if (!table.key || key != table.key) continue;
    for (const VersionString& s : table.strings)
      if (s.name && name == s.name) return s.value;
  }
  return nullptr;
}

}  // namespace uikit
