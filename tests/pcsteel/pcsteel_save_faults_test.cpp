// "保存終了" of the PC-steel editor of each of the three libraries through a
// failure at every operation of the file layer.
#include <gtest/gtest.h>

#include <ostream>

#include "pcsteel_editor_fixture.h"
#include "save_fault_sweep.h"

// The build by its library's name in the test's name and messages.
void PrintTo(const PCSteelBuild& build, std::ostream* out) { *out << build.library; }

namespace {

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
  const std::string file = folder.File(GetParam().patternFile);
  const std::string sample = ReadFileBytes(file);
  const long rows = getKikakuSu();
  ASSERT_GT(rows, 1);
  save_faults::Editor editor;
  editor.ui = &ui;
  editor.module = GetParam().library;
  editor.folder = folder.path();
  editor.mainDialog = kMain;
  editor.reset = [&] {
    WriteFileBytes(file, sample);
    setPatan(0);
  };
  editor.change = save_faults::DeleteFirstRow(kMain, kGrid, kDelete);
  editor.showsChange = [rows](CDialog& main) { EXPECT_EQ(save_faults::GridRows(main, kGrid), rows - 1); };
  editor.run = [&] { return editorDisp(); };
  save_faults::Sweep(editor, save_faults::SaveByOk(file, kMain));
  EXPECT_EQ(long(FileEntries().size()), rows - 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, PCSteelSaveFaultsTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<PCSteelBuild>& info) {
                           return std::string(info.param.library);
                         });

}  // namespace
