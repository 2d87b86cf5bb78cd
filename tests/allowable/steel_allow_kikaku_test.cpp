// The steel-pipe table: four rows of integers, taken from the file as they are.
#include <climits>

#include "allow_fixture.h"

namespace {

using SteelAllowTest = AllowTableTest<CSteelAllowKikaku>;

TEST_F(SteelAllowTest, RowsAreTheFilesIntegersInFieldOrder) {
  const SteelAllowRecord rows[] = {{1, 2, 3, 4}, {INT_MIN, INT_MAX, -1, 0}, {181, 315, 121, 210}, {0, 0, 0, 0}};
  ASSERT_EQ(sizeof rows, 64u);
  folder.Write("Kyoyou_K0.ktb", std::string(reinterpret_cast<const char*>(rows), sizeof rows));
  Open(table);
  table.SetPatan(0);
  SteelAllowRecord out;
  table.GetKyoyou(0, &out);
  EXPECT_EQ(out.shortTauSa, 1);
  EXPECT_EQ(out.shortSigmaSa, 2);
  EXPECT_EQ(out.longTauSa, 3);
  EXPECT_EQ(out.longSigmaSa, 4);
  table.GetKyoyou(1, &out);
  EXPECT_EQ(K::Fields(out), K::Fields(rows[1]));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
