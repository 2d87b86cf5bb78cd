// "保存終了" of the PC-steel editor of each of the three libraries through a
// failure at every operation of the file layer.
#include <gtest/gtest.h>

#include <ostream>

#include "pcsteel_editor_fixture.h"

// The build by its library's name in the test's name and messages.
void PrintTo(const PCSteelBuild& build, std::ostream* out) { *out << build.library; }

namespace {

// Each file named here is its library's pattern 0, which must match the SetPatan(0) in the reset
// step below.
constexpr PCSteelBuild kBuilds[] = {{"strandtab", "PC鋼より線", "PCKou0.ktb"},
                                    {"multistrandtab", "多重PC鋼より線", "Tajyu0.ktb"},
                                    {"pcbartab", "異形PC鋼棒", "Ikei0.ktb"}};

class PCSteelSaveFaultsTest : public PCSteelEditorTest, public ::testing::WithParamInterface<PCSteelBuild> {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    Open(GetParam());
  }
};

TEST_P(PCSteelSaveFaultsTest, SavingSurvivesAFailureAtEveryOperation) {
  const long rows = getKikakuSu();
  SweepSavesOfRowDeletion({kMain, kGrid, kDelete}, 0, GetParam().patternFile);
  EXPECT_EQ(long(FileEntries().size()), rows - 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, PCSteelSaveFaultsTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<PCSteelBuild>& info) {
                           // Test names may hold only letters, digits and underscores, which the
                           // library names satisfy and the Japanese titles would not.
                           return std::string(info.param.library);
                         });

}  // namespace
