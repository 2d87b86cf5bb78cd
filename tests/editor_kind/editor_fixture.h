#pragma once
// The test kind's library on the shared editor fixture: a folder of six
// named patterns, and the editor opened on pattern 2 ("厚板").
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "table_editor_fixture.h"
#include "testkind_ids.h"
#include "testkindtab.h"

bool operator==(const TestKindRecord& a, const TestKindRecord& b);
std::ostream& operator<<(std::ostream& out, const TestKindRecord& r);
using Records = std::vector<TestKindRecord>;

class EditorTest : public TableEditorTest {
 protected:
  // Pattern 0 full (4 plates), 2 three plates, 3 an empty file, 4 three
  // plates of which two share a grade, 5 two plates; 1 has no file.
  static const Records kPattern0, kPattern2, kPattern4, kPattern5;
  static constexpr const char* kNames = "標準\r\n薄板\r\n厚板\r\n空\r\n特注\r\n試験\r\n";

  void SetUp() override;

  // A fresh library: no folder, no pattern.
  void Reload() { Load("testkindtab"); }

  // The entries the table object holds now.
  Records Entries() const { return TableEditorTest::Entries<TestKindRecord>(); }

  // Pattern files.
  static std::string PatternName(int n) { return "KData" + std::to_string(n) + ".ktb"; }
  void WritePattern(int n, const Records& records) const { WriteRecords(PatternName(n), records); }
  Records ReadPattern(int n) const { return ReadRecords<TestKindRecord>(PatternName(n)); }
  std::string PatternFile(int n) const { return folder.File(PatternName(n)); }
};

// The commands of the grid's context menu 5500.
namespace menu {
constexpr UINT kAdd = 32771;
constexpr UINT kChange = 32772;
constexpr UINT kDelete = 32773;
constexpr UINT kShowAll = 32774;
}  // namespace menu

// Steps and looks shared by the editor tests.
namespace editor {

using editor_view::Control;
using editor_view::FocusId;
// The texts of a grid column, rows 1..n; hidden rows in brackets.
inline std::vector<std::string> Column(CDialog& dialog, long col) {
  return editor_view::Column(dialog, testkind::kGrid, col);
}
inline std::vector<std::string> Widths(CDialog& dialog) { return Column(dialog, 1); }
inline long ActiveRow(CDialog& dialog) { return editor_view::ActiveRow(dialog, testkind::kGrid); }

// The change of grid row `row`'s grade (double click, type, OK).
std::vector<uikit::ScriptStep> ChangeGrade(long row, const std::string& grade);
// The add of one plate; empty texts leave their fields empty.
std::vector<uikit::ScriptStep> TypePlate(const std::string& mark, const std::string& width,
                                         const std::string& thickness, const std::string& grade);
// The file layer fails from its next operation on, until Clear.
uikit::ScriptStep FailSaves();
uikit::ScriptStep AllowSaves();

}  // namespace editor
