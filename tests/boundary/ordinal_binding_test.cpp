// Windows hosts may bind a DLL's exports by ordinal: every library, loaded
// with LoadLibraryW, gives for each ordinal of its export list the very
// function its name gives, and nothing at an ordinal the list does not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "library_loader.h"
#include "table_libraries.h"

namespace {

TEST(OrdinalBindingTest, EachOrdinalBindsTheExportOfItsName) {
  for (const TableLibrary& lib : kLibraries) {
    SCOPED_TRACE(lib.name);
    std::string why;
    void* library = library_loader::Open(lib.file, &why);
    ASSERT_NE(library, nullptr) << why;
    std::ifstream list(lib.export_list);
    ASSERT_TRUE(list) << lib.export_list;
    std::set<unsigned> ordinals;
    for (std::string line; std::getline(list, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string name;
      unsigned ordinal = 0;
      ASSERT_TRUE(fields >> name >> ordinal) << line;
      ordinals.insert(ordinal);
      void* by_name = library_loader::Find(library, name.c_str());
      EXPECT_NE(by_name, nullptr) << name;
      EXPECT_EQ(library_loader::FindOrdinal(library, ordinal), by_name) << name << " @" << ordinal;
    }
    ASSERT_FALSE(ordinals.empty());
    // Past the last ordinal there is nothing to bind.
    EXPECT_EQ(library_loader::FindOrdinal(library, *ordinals.rbegin() + 1), nullptr);
    library_loader::Close(library);
  }
}

}  // namespace
