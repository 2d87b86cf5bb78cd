#pragma once
// The dialog the Qt tests drive: numeric edits of the three data types, a
// label with an exponent, a check box, two radio buttons, a grid of ten
// columns with a context menu, a button with a mnemonic, OK and Cancel; and
// the module that holds it beside the framework's dialogs.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qt_ui.h"
#include "uikit/controls.h"
#include "uikit/module.h"
#include "uikit/spreadsheet.h"
#include "uikit/vel_edit.h"
#include "uikit/wnd.h"

namespace test_ids {
constexpr UINT kDialog = 100;
constexpr int kNumber = 101;   // "int" 0 .. 100
constexpr int kDecimal = 102;  // "double" -5 .. 12.5, two integer digits and one fraction digit
constexpr int kName = 103;     // "CString", 10 bytes
constexpr int kUnit = 104;     // label "cm{^2}"
constexpr int kCheck = 105;
constexpr int kFinish = 107;  // "終了(&E)": ends the dialog with 107
constexpr int kRadioA = 108;
constexpr int kRadioB = 109;
constexpr int kGrid = 110;
constexpr int kHeader = 111;  // "外径": a column-header button, made owner-drawn by a test
constexpr UINT kMenu = 200;
constexpr UINT kAdd = 201;
constexpr UINT kEdit = 202;  // grayed
constexpr UINT kDelete = 203;
constexpr long kGridColumns = 10;
constexpr UINT kBareDialog = 300;  // a grid that shows neither header row nor row headers
constexpr int kBareGrid = 301;
}  // namespace test_ids

class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(test_ids::kDialog) {}

  CVel_Edit m_number, m_decimal, m_name;
  CSpreadSheet m_grid;
  // What the handlers saw.
  long number = -2;
  double decimal = -2;
  CString name;
  int numberChanges = 0;
  std::vector<long> numbersAtChange;  // the value the change handler read
  std::vector<std::pair<long, long>> doubleClicks;  // (column, row)
  long activeRowAtMenu = 0;
  UINT menuCommand = 0;
  std::function<void(TestDialog&)> onInit;  // runs at the end of OnInitDialog

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnNumberChanged() {
    ++numberChanges;
    numbersAtChange.push_back(m_number.GetLong());
  }
  void OnGridDblClick(long col, long row) { doubleClicks.emplace_back(col, row); }
  void OnFinish() { EndDialog(test_ids::kFinish); }
  void OnContextMenu(CWnd* window, CPoint point);

  DECLARE_MESSAGE_MAP()
};

// The test module (this suite's dialogs and the framework's), current for
// the fixture's life.
class QtDialogTest : public QtUiTest {
 protected:
  QtDialogTest();
  int anchor = 0;
  uikit::Module module;
  uikit::ModuleStateScope scope;
};
