// The export tables of the eight libraries, as hosts bind them: each
// library's export list holds exactly the names and ordinals of the table
// below, and its dynamic symbol table holds those functions and no other
// defined global symbol; a DLL's export table holds exactly the list's
// names, each at its ordinal.
#if !defined(_WIN32)
#include <elf.h>
#endif
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "pe_exports.h"
#include "table_libraries.h"
#include "temp_folder.h"

namespace {

// The ordinal of each export in each library; 0: not exported.
constexpr const char* kLibraryOrder[] = {"hbeamtab",       "pipetab",  "rebartab",     "strandtab",
                                         "multistrandtab", "pcbartab", "concallowtab", "steelallowtab"};
struct Export {
  const char* name;
  int ordinals[std::size(kLibraryOrder)];
};
constexpr Export kExports[] = {
    {"hyouji", {1, 1, 1, 4, 4, 4, 4, 4}},
    {"EditorDisp", {16, 16, 5, 11, 11, 8, 6, 6}},
    {"SetPath", {15, 11, 13, 5, 5, 5, 5, 5}},
    {"SetPatan", {13, 9, 11, 1, 1, 1, 1, 1}},
    {"GetPatanName", {14, 10, 12, 2, 2, 2, 2, 2}},
    {"GetKikakuSu", {10, 6, 6, 9, 8, 9, 0, 0}},
    {"GetKikakuData", {11, 7, 7, 0, 0, 0, 0, 0}},
    {"GetA", {2, 2, 3, 6, 6, 6, 0, 0}},
    {"GetW", {3, 3, 4, 0, 0, 0, 0, 0}},
    {"GetExist", {12, 8, 8, 0, 0, 0, 0, 0}},
    {"GetIxm", {4, 0, 0, 0, 0, 0, 0, 0}},
    {"GetIym", {5, 0, 0, 0, 0, 0, 0, 0}},
    {"Getix", {6, 0, 0, 0, 0, 0, 0, 0}},
    {"Getiy", {7, 0, 0, 0, 0, 0, 0, 0}},
    {"GetZx", {8, 0, 0, 0, 0, 0, 0, 0}},
    {"GetZy", {9, 0, 0, 0, 0, 0, 0, 0}},
    {"GetI", {0, 4, 0, 0, 0, 0, 0, 0}},
    {"GetZ", {0, 5, 0, 0, 0, 0, 0, 0}},
    {"GetZaisithu400", {0, 12, 0, 0, 0, 0, 0, 0}},
    {"GetZaisithu490", {0, 13, 0, 0, 0, 0, 0, 0}},
    {"GetZaisithu520", {0, 14, 0, 0, 0, 0, 0, 0}},
    {"GetZaisithu570", {0, 15, 0, 0, 0, 0, 0, 0}},
    {"Getl", {0, 0, 2, 0, 0, 0, 0, 0}},
    {"GetTyokukei", {0, 0, 10, 0, 0, 0, 0, 0}},
    {"GetYobina", {0, 0, 9, 8, 9, 10, 0, 0}},
    {"GetAncData", {0, 0, 0, 3, 3, 3, 0, 0}},
    {"GetTus", {0, 0, 0, 7, 7, 7, 0, 0}},
    {"GetTys", {0, 0, 0, 10, 10, 11, 0, 0}},
    {"GetKyoyou", {0, 0, 0, 0, 0, 0, 3, 3}},
};

using OrdinalTable = std::map<std::string, int>;

// The table above for one library; nothing for a library it does not name.
std::optional<OrdinalTable> ExpectedTable(const std::string& library) {
  for (std::size_t column = 0; column < std::size(kLibraryOrder); ++column) {
    if (library != kLibraryOrder[column]) continue;
    OrdinalTable table;
    for (const Export& e : kExports)
      if (e.ordinals[column] != 0) table[e.name] = e.ordinals[column];
    return table;
  }
  return std::nullopt;
}

OrdinalTable ExportList(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  OrdinalTable table;
  std::set<int> ordinals;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int ordinal = 0;
    EXPECT_TRUE(fields >> name >> ordinal) << path << ": " << line;
    EXPECT_TRUE(table.emplace(name, ordinal).second) << "twice: " << name;
    EXPECT_TRUE(ordinals.insert(ordinal).second) << "ordinal twice: " << ordinal;
  }
  return table;
}

std::set<std::string> NamesOf(const OrdinalTable& table) {
  std::set<std::string> names;
  for (const auto& [name, ordinal] : table) names.insert(name);
  return names;
}

#if defined(_WIN32)

// The exported names of a DLL; every export of ours is a function.
std::set<std::string> DynamicExports(const std::string& path, std::set<std::string>* kinds_seen) {
  std::set<std::string> names;
  for (const auto& [name, ordinal] : PeExports(path)) names.insert(name);
  kinds_seen->insert("function");
  return names;
}

#else

// Defined global symbols of a shared library's dynamic symbol table, read from
// the file itself (64-bit little-endian ELF, as we build).
std::set<std::string> DynamicExports(const std::string& path, std::set<std::string>* kinds_seen) {
  const std::string image = ReadFileBytes(path);
  std::set<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr)) {
    ADD_FAILURE() << "not an ELF file: " << path;
    return names;
  }
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    std::size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    for (std::size_t k = 1; k < count; ++k) {
      const Elf64_Sym& s = symbols[k];
      int binding = ELF64_ST_BIND(s.st_info);
      if (s.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      names.insert(strings + s.st_name);
      kinds_seen->insert(ELF64_ST_TYPE(s.st_info) == STT_FUNC ? "function" : "other");
    }
  }
  return names;
}

#endif

TEST(ExportTableTest, EveryLibraryExportsExactlyItsTableWithItsOrdinals) {
  ASSERT_GT(std::size(kLibraries), 0u);
  std::size_t tabled = 0;
  for (const TableLibrary& lib : kLibraries) {
    SCOPED_TRACE(lib.name);
    const OrdinalTable listed = ExportList(lib.export_list);
    if (const std::optional<OrdinalTable> expected = ExpectedTable(lib.name)) {
      EXPECT_EQ(listed, *expected) << "names and ordinals as hosts bind them";
      ++tabled;
    }
    std::set<std::string> kinds;
    EXPECT_EQ(DynamicExports(lib.file, &kinds), NamesOf(listed));
    EXPECT_EQ(kinds, std::set<std::string>{"function"});
#if defined(_WIN32)
    EXPECT_EQ(OrdinalTable(PeExports(lib.file)), listed) << "the DLL's export table: each name at its ordinal";
#endif
  }
  EXPECT_GT(tabled, 0u) << "no library of the table was built";
}

// The scripted backend is the tests' own: the product's class library has
// no part of it.
TEST(ExportTableTest, TheClassLibraryExportsNoScriptedBackend) {
  std::set<std::string> kinds;
  const std::set<std::string> exports = DynamicExports(UIKIT_LIBRARY, &kinds);
  ASSERT_FALSE(exports.empty());
  EXPECT_TRUE(exports.count("_ZN5uikit11FindBackendESt17basic_string_viewIcSt11char_traitsIcEE"))
      << "the registry is read from the table";
  for (const std::string& name : exports)
    for (const char* part : {"ScriptedBackend", "ScriptStep", "5uikit6script"})
      EXPECT_EQ(name.find(part), std::string::npos) << name;
}

}  // namespace
