// "保存終了" of both allowable-stress editors through a failure at every
// operation of the file layer: one row changed in place, kept until a save
// goes through.
#include <gtest/gtest.h>

#include <ostream>

#include "allow_editor_fixture.h"
#include "allow_ids.h"
#include "save_fault_sweep.h"

namespace script = uikit::script;
using namespace allow_ids;

namespace {

struct AllowEditor {
  const char* library;
  const char* patternFile;
  long col, row;  // the cell whose row dialog opens, and whose value changes
  int edit;       // the row dialog's field of that cell
  long cols;      // the grid's value columns
};

void PrintTo(const AllowEditor& editor, std::ostream* out) { *out << editor.library; }

constexpr AllowEditor kEditors[] = {{"concallowtab", "Kyoyou_C0.ktb", 4, 4, kSigmaSaEdit, 5},
                                    {"steelallowtab", "Kyoyou_K0.ktb", 3, 3, kLongTauEdit, 4}};
constexpr const char* kNewValue = "200";

class AllowSaveFaultsTest : public AllowEditorTest, public ::testing::WithParamInterface<AllowEditor> {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    Open(GetParam().library);
  }
};

TEST_P(AllowSaveFaultsTest, SavingSurvivesAFailureAtEveryOperation) {
  const AllowEditor& kind = GetParam();
  const std::string file = folder.File(kind.patternFile);
  const std::string sample = ReadFileBytes(file);
  save_faults::Editor editor;
  editor.ui = &ui;
  editor.module = kind.library;
  editor.folder = folder.path();
  editor.mainDialog = kMainDialog;
  editor.reset = [&] {
    WriteFileBytes(file, sample);
    setPatan(0);
  };
  editor.change = {{script::DoubleClickCell(kGrid, kind.col, kind.row).In(kMainDialog),
                    script::Type(kind.edit, kNewValue).In(kEditDialog), script::Enter().In(kEditDialog)},
                   {},
                   {}};
  editor.showsChange = [&kind](CDialog& main) {
    EXPECT_EQ(allow_view::Row(main, kGrid, kind.row, kind.cols).at(std::size_t(kind.col - 1)), kNewValue);
  };
  editor.run = [&] { return editorDisp(); };
  save_faults::Sweep(editor, save_faults::SaveByOk(file, kMainDialog));
}

INSTANTIATE_TEST_SUITE_P(Libraries, AllowSaveFaultsTest, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<AllowEditor>& info) {
                           return std::string(info.param.library);
                         });

}  // namespace
