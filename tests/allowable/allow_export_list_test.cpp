// The whole export table of both allowable-stress libraries, ordinals
// included, as the hosts bind them (the symbol-table test checks that each
// library exports exactly its list).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::map<std::string, int> ExportTable(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::map<std::string, int> table;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int ordinal = 0;
    if (fields >> name >> ordinal) table[name] = ordinal;
  }
  return table;
}

TEST(AllowExportTable, BothLibrariesExportTheirWholeTable) {
  const std::map<std::string, int> expected = {{"SetPatan", 1}, {"GetPatanName", 2}, {"GetKyoyou", 3},
                                               {"hyouji", 4},   {"SetPath", 5},      {"EditorDisp", 6}};
  for (const char* library : {"concallowtab", "steelallowtab"})
    EXPECT_EQ(ExportTable(std::string(ALLOWABLE_SOURCE_DIR "/") + library + "_exports.list"), expected) << library;
}

}  // namespace
