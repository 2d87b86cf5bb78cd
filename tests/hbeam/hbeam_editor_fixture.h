#pragma once
// libhbeamtab.so loaded as a host loads it, with the scripted backend, on a
// copy of the sample folder: pattern 0 holds the JIS sizes, pattern 1 has
// no file. Every message box needs its answer queued before it appears; a
// box, step or file answer left over fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hbeam_ids.h"
#include "hbeamtab.h"
#include "loaded_library.h"
#include "scripted_ui.h"
#include "temp_folder.h"
#include "uikit/scripted_backend.h"
#include "uikit/wnd.h"

class HBeamEditorTest : public ScriptedUiTest {
 protected:
  static constexpr int kJisPattern = 0;
  static constexpr int kNoFilePattern = 1;

  void SetUp() override;
  void TearDown() override;

  void Answers(std::initializer_list<int> answers) {
    for (int a : answers) Answer(a);
  }

  // The exports.
  hbeamtab_SetPatan_fn setPatan = nullptr;
  hbeamtab_GetKikakuSu_fn getKikakuSu = nullptr;
  hbeamtab_GetKikakuData_fn getKikakuData = nullptr;
  hbeamtab_EditorDisp_fn editorDisp = nullptr;
  hbeamtab_hyouji_fn hyouji = nullptr;

  std::vector<HBeamData> Entries();  // what the table object holds now
  std::vector<HBeamData> ReadPattern(int n);  // the pattern file, read through a fresh library
  std::string PatternFile(int n) const { return folder.File("Hkou" + std::to_string(n) + ".ktb"); }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> library;
};

// Steps and looks shared by the editor tests.
namespace hbeam_editor {

uikit::ScriptStep Expect(std::function<void(CDialog&)> check);
// The texts of a grid column, rows 1..n; hidden rows in brackets.
std::vector<std::string> Column(CDialog& dialog, long col);
// A control's text in the top-most dialog.
std::string Text(CDialog& dialog, int id);
int FocusId(CDialog& dialog);  // 0: none
// Typing into the entry dialog: {control, text} in order.
std::vector<uikit::ScriptStep> Type(std::initializer_list<std::pair<int, std::string>> fields);
// The dimensions of H-200×100×5.5×8 r8, typed as a user does: the nominal
// size first, which fills the empty H and B.
std::vector<uikit::ScriptStep> TypeH200x100();

}  // namespace hbeam_editor

void QueueSteps(uikit::ScriptedBackend& ui, std::initializer_list<std::vector<uikit::ScriptStep>> parts);
