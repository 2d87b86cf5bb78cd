#pragma once
// libhbeamtab.so on the shared editor fixture, on a copy of the sample
// folder: pattern 0 holds the JIS sizes, pattern 1 has no file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hbeam_ids.h"
#include "hbeamtab.h"
#include "table_editor_fixture.h"

class HBeamEditorTest : public TableEditorTest {
 protected:
  static constexpr int kJisPattern = 0;
  static constexpr int kNoFilePattern = 1;

  void SetUp() override {
    TableEditorTest::SetUp();
    OpenOnSamples("hbeamtab", kJisPattern);
  }

  std::vector<HBeamData> Entries() const { return TableEditorTest::Entries<HBeamData>(); }
  // The pattern file, read through a fresh library.
  std::vector<HBeamData> ReadPattern(int n) const { return EntriesReadAgain<HBeamData>(n); }
  static std::string PatternName(int n) { return "Hkou" + std::to_string(n) + ".ktb"; }
  std::string PatternFile(int n) const { return folder.File(PatternName(n)); }
};

// Steps and looks shared by the editor tests.
namespace hbeam_editor {

using editor_view::Expect;
using editor_view::FocusId;
using editor_view::Text;
// The texts of a grid column, rows 1..n; hidden rows in brackets.
inline std::vector<std::string> Column(CDialog& dialog, long col) {
  return editor_view::Column(dialog, hbeam::kGrid, col);
}
// Typing into the entry dialog: {control, text} in order.
std::vector<uikit::ScriptStep> Type(std::initializer_list<std::pair<int, std::string>> fields);
// The dimensions of H-200×100×5.5×8 r8, typed as a user does: the nominal
// size first, which fills the empty H and B.
std::vector<uikit::ScriptStep> TypeH200x100();

}  // namespace hbeam_editor
