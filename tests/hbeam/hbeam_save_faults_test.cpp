// The H-section editor's "保存終了" through a failure at every operation of
// the file layer: the JIS pattern whole or replaced, never lost, and the
// deletion kept until a save goes through.
#include <gtest/gtest.h>

#include "hbeam_editor_fixture.h"
#include "save_fault_sweep.h"

using namespace hbeam;

namespace {

TEST_F(HBeamEditorTest, SavingSurvivesAFailureAtEveryOperation) {
  const std::string jis = ReadFileBytes(PatternFile(kJisPattern));
  const long rows = getKikakuSu();
  save_faults::Editor editor;
  editor.ui = &ui;
  editor.module = "hbeamtab";
  editor.folder = folder.path();
  editor.mainDialog = kMainDialog;
  editor.reset = [&] {
    WriteFileBytes(PatternFile(kJisPattern), jis);
    setPatan(kJisPattern);
  };
  editor.change = save_faults::DeleteFirstRow(kMainDialog, kGrid, kDelete);
  editor.showsChange = [rows](CDialog& main) { EXPECT_EQ(save_faults::GridRows(main, kGrid), rows - 1); };
  editor.run = [&] { return editorDisp(); };
  save_faults::Sweep(editor, save_faults::SaveByOk(PatternFile(kJisPattern), kMainDialog));
  EXPECT_EQ(long(Entries().size()), rows - 1);
}

}  // namespace
