// Each library exports exactly the names of its export list: its dynamic
// symbol table holds those functions and no other defined global symbol.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

// One library to check: its name for the failure trace, the path of the built file and the path of
// its export list.
struct TableLibrary {
  const char* name;
  const char* file;
  const char* export_list;
};
const TableLibrary kLibraries[] = {
#include "table_libraries.inc"
};

std::set<std::string> ExportList(const std::string& path) {
  std::ifstream in(path);
  std::set<std::string> names;
  std::set<int> ordinals;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # are skipped; the others must give a name and a number.
    // The numbers are kept just to find duplicates and are not compared with the library.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int ordinal = 0;
    EXPECT_TRUE(fields >> name >> ordinal) << path << ": " << line;
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    EXPECT_TRUE(ordinals.insert(ordinal).second) << "ordinal twice: " << ordinal;
  }
  return names;
}

// Defined global symbols of a shared library's dynamic symbol table, read from
// the file itself (64-bit little-endian ELF, as we build).
std::set<std::string> DynamicExports(const std::string& path, std::set<std::string>* kinds_seen) {
  const std::string image = ReadFileBytes(path);
  std::set<std::string> names;
  // The header may be read only if the file is long enough to hold it.
  if (image.size() < sizeof(Elf64_Ehdr)) {
    ADD_FAILURE() << "not an ELF file: " << path;
    return names;
  }
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    // For a symbol table, sh_link is the index of the section with its strings, and st_name is an
    // offset into that section.
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    std::size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    // Entry 0 of an ELF symbol table is the reserved null symbol, so counting starts at 1.
    for (std::size_t k = 1; k < count; ++k) {
      const Elf64_Sym& s = symbols[k];
      int binding = ELF64_ST_BIND(s.st_info);
      // Undefined entries are imports and local ones are not visible outside. Weak definitions
      // count, since other modules can bind to them as well.
      if (s.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      names.insert(strings + s.st_name);
      // Collects the type too, so an exported variable fails the test even if its name is on the
      // list.
      kinds_seen->insert(ELF64_ST_TYPE(s.st_info) == STT_FUNC ? "function" : "other");
    }
  }
  return names;
}

TEST(ExportTableTest, EveryLibraryExportsExactlyItsList) {
  // With no entries the loop would pass without checking anything.
  ASSERT_GT(std::size(kLibraries), 0u);
  for (const TableLibrary& lib : kLibraries) {
    SCOPED_TRACE(lib.name);
    std::set<std::string> kinds;
    EXPECT_EQ(DynamicExports(lib.file, &kinds), ExportList(lib.export_list));
    EXPECT_EQ(kinds, std::set<std::string>{"function"});
  }
}

}  // namespace
