// The whole export table of the three PC-steel libraries, ordinals included,
// as the hosts bind them (the symbol-table test checks that each library
// exports exactly its list).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using ExportTable = std::map<std::string, int>;

// Skips blank lines and lines starting with #. A line without a name followed by an integer is
// dropped without a message, so it shows up later as a missing entry, and a repeated name keeps
// its last ordinal. A list that cannot be opened records a failure naming the path and yields an
// empty map.
ExportTable ReadExportTable(const std::string& library) {
  const std::string path = std::string(PCSTEEL_SOURCE_DIR "/") + library + "_exports.list";
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  ExportTable table;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int ordinal = 0;
    if (fields >> name >> ordinal) table[name] = ordinal;
  }
  return table;
}

TEST(PCSteelExportTable, EachLibraryExportsItsWholeTable) {
  const struct {
    const char* library;
    ExportTable expected;
  } kCases[] = {
      {"strandtab",
       {{"SetPatan", 1}, {"GetPatanName", 2}, {"GetAncData", 3}, {"hyouji", 4}, {"SetPath", 5}, {"GetA", 6},
        {"GetTus", 7}, {"GetYobina", 8}, {"GetKikakuSu", 9}, {"GetTys", 10}, {"EditorDisp", 11}}},
      {"multistrandtab",
       {{"SetPatan", 1}, {"GetPatanName", 2}, {"GetAncData", 3}, {"hyouji", 4}, {"SetPath", 5}, {"GetA", 6},
        {"GetTus", 7}, {"GetKikakuSu", 8}, {"GetYobina", 9}, {"GetTys", 10}, {"EditorDisp", 11}}},
      {"pcbartab",
       {{"SetPatan", 1}, {"GetPatanName", 2}, {"GetAncData", 3}, {"hyouji", 4}, {"SetPath", 5}, {"GetA", 6},
        {"GetTus", 7}, {"EditorDisp", 8}, {"GetKikakuSu", 9}, {"GetYobina", 10}, {"GetTys", 11}}},
  };
  // Maps compare name and ordinal together, so the order of lines in a list is free but a swapped
  // number fails. GetYobina, for one, is 8 in strandtab, 9 in multistrandtab and 10 in pcbartab.
  for (const auto& c : kCases) EXPECT_EQ(ReadExportTable(c.library), c.expected) << c.library;
}

}  // namespace
