#pragma once
// The test kind's library loaded as a host loads it, with the scripted
// backend installed, a folder of six named patterns, and the editor opened
// on pattern 2 ("厚板"). Every message box needs its answer queued (Answer)
// before it appears; a box, step or file answer left over fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "temp_folder.h"
#include "testkind_ids.h"
#include "testkindtab.h"
#include "uikit/grid_control.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

// The scripted backend that also counts the top-level windows made from
// each template: the busy notice is modeless and never runs a modal loop.
class EditorBackend : public uikit::ScriptedBackend {
 public:
  void WindowChanged(uikit::Window& window, uikit::WindowChange what) override;
  int Created(UINT template_id) const;

 private:
  std::map<UINT, int> m_created;
};

bool operator==(const TestKindRecord& a, const TestKindRecord& b);
std::ostream& operator<<(std::ostream& out, const TestKindRecord& r);
using Records = std::vector<TestKindRecord>;

class EditorTest : public ::testing::Test {
 protected:
  // Pattern 0 full (4 plates), 2 three plates, 3 an empty file, 4 three
  // plates of which two share a grade, 5 two plates; 1 has no file.
  static const Records kPattern0, kPattern2, kPattern4, kPattern5;
  static constexpr const char* kNames = "標準\r\n薄板\r\n厚板\r\n空\r\n特注\r\n試験\r\n";

  void SetUp() override;
  void TearDown() override;

  // A fresh library: no folder, no pattern.
  void Reload();
  void SetPath() { ASSERT_TRUE(setPath(folder.path().c_str())); }

  // The exports.
  tablelib_SetPath_fn setPath = nullptr;
  tablelib_SetPatan_fn setPatan = nullptr;
  tablelib_GetKikakuSu_fn getKikakuSu = nullptr;
  testkindtab_GetKikakuData_fn getKikakuData = nullptr;
  testkindtab_EditorDisp_fn editorDisp = nullptr;
  testkindtab_hyouji_fn hyouji = nullptr;
  // The entries the table object holds now.
  Records Entries();

  // Pattern files.
  void WritePattern(int n, const Records& records) const;
  Records ReadPattern(int n) const;
  std::string PatternFile(int n) const { return folder.File("KData" + std::to_string(n) + ".ktb"); }

  // Boxes.
  void Answer(int answer) { ui.QueueAnswer(answer); }
  void Answers(std::initializer_list<int> answers) {
    for (int a : answers) Answer(a);
  }
  std::vector<std::string> BoxTexts() const;  // code page 932, in order
  void ExpectBox(std::size_t index, const std::string& text, const std::string& caption, UINT style,
                 const std::string& owner_title) const;

  EditorBackend ui;
  TempFolder folder;
  std::unique_ptr<LoadedLibrary> library;

 private:
  uikit::Backend* m_previous = nullptr;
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

// The texts of a grid column, rows 1..n; hidden rows in brackets.
std::vector<std::string> Column(CDialog& dialog, long col);
std::vector<std::string> Widths(CDialog& dialog);  // column 1
// A control of the top-most dialog.
uikit::Window& Control(CDialog& dialog, int id);
long ActiveRow(CDialog& dialog);
int FocusId(CDialog& dialog);  // 0: none

// The change of grid row `row`'s grade (double click, type, OK).
std::vector<uikit::ScriptStep> ChangeGrade(long row, const std::string& grade);
// The add of one plate; empty texts leave their fields empty.
std::vector<uikit::ScriptStep> TypePlate(const std::string& mark, const std::string& width,
                                         const std::string& thickness, const std::string& grade);
// The file layer fails from its next operation on, until Clear.
uikit::ScriptStep FailSaves();
uikit::ScriptStep AllowSaves();

}  // namespace editor

// Queues steps and step lists in order.
void QueueSteps(uikit::ScriptedBackend& ui, std::initializer_list<std::vector<uikit::ScriptStep>> parts);
