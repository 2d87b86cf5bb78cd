// The grid: its model (cells, headers, hidden rows that keep their numbers,
// the pool of long texts, the begin/end notifications), the operations of
// CSpreadSheet, and a user's clicks on cells through the scripted backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_dialogs.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/input.h"
#include "uikit/messages.h"

using namespace test_ids;
namespace script = uikit::script;

namespace {

// Records the notifications a view would get.
struct RecordingView : uikit::GridObserver {
  std::vector<std::string> told;
  void BeginChange(const uikit::GridChange& c) override { told.push_back("begin " + Name(c)); }
  void EndChange(const uikit::GridChange& c) override { told.push_back("end " + Name(c)); }
  static std::string Name(const uikit::GridChange& c) {
    // The array is indexed by the numeric value of c.kind, so its order must follow the order of
    // the enumerators, and a new kind needs its text at its own index.
    static const char* kinds[] = {"reset", "insert", "remove", "cells", "hidden", "move up"};
    return std::string(kinds[c.kind]) + " " + std::to_string(c.first) + "-" + std::to_string(c.last);
  }
};

// Reads the data rows only: rows count from 1, and row 0, the header, is left out. The texts are
// copied into strings, so the result stays valid when the model changes afterwards.
std::vector<std::string> Column(const uikit::GridModel& model, long col) {
  std::vector<std::string> texts;
  for (long row = 1; row <= model.rowCount(); ++row) texts.emplace_back(model.data(row, col));
  return texts;
}

}  // namespace

TEST(GridModelTest, CellsHeadersAndRequestsOutsideTheTable) {
  // The constructor takes the columns first, while SetText and data take the row first. This table
  // has 3 columns and 2 rows, so (2, 3) below is its last cell.
  uikit::GridModel model(3, 2);
  model.SetText(1, 1, "short");
  model.SetText(2, 3, "a text longer than a cell record holds");
  // Row 0 holds the column headers and column 0 the row headers, so both are written and read like
  // cells.
  model.SetText(0, 2, "header B");
  model.SetText(2, 0, "row two");
  model.SetText(3, 1, "beyond the rows");  // ignored
  model.SetText(1, 4, "beyond the columns");
  EXPECT_EQ(model.data(1, 1), "short");
  EXPECT_EQ(model.data(2, 3), "a text longer than a cell record holds");
  EXPECT_EQ(model.data(0, 2), "header B");
  EXPECT_EQ(model.data(2, 0), "row two");
  // The first element fixes the type of the list, and the braced pairs after it convert to it. The
  // cases are a row past the end, a column past the end, a negative row, a negative column and a
  // header past the last column.
  for (auto [row, col] : {std::pair{3L, 1L}, {1L, 4L}, {-1L, 1L}, {1L, -1L}, {0L, 9L}}) EXPECT_EQ(model.data(row, col), "");
  EXPECT_FALSE(model.isRowHidden(0));
  EXPECT_FALSE(model.isRowHidden(99));
}

TEST(GridModelTest, DeletedRowsMoveTheRowsBelowUpAndHiddenRowsKeepTheirNumbers) {
  uikit::GridModel model(1, 5);
  const char* texts[] = {"one", "two", "three, a long text in the pool", "four", "five"};
  for (long r = 1; r <= 5; ++r) model.SetText(r, 1, texts[r - 1]);
  // One hidden row lies above the row deleted below and one lies under it, so the test tells a
  // mark that must stay from a mark that must move.
  model.SetRowHidden(2, true);
  model.SetRowHidden(4, true);
  EXPECT_EQ(model.data(4, 1), "four") << "a hidden row keeps its number and its text";
  // Row 4 becomes row 3 and row 5 becomes row 4, each with its text and its mark. Row 5 is left
  // empty, and a caller who wants fewer rows must lower the row count itself.
  model.DeleteRowMovingUp(3);
  EXPECT_EQ(model.rowCount(), 5) << "the row count stays; the last row is empty";
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"one", "two", "four", "five", ""}));
  EXPECT_TRUE(model.isRowHidden(2));
  EXPECT_TRUE(model.isRowHidden(3)) << "the hidden mark moved up with its row";
  EXPECT_FALSE(model.isRowHidden(4));
  // Shrinking to 2 rows drops row 3, which held "four" and was hidden. Growing back to 3 must give
  // an empty, shown row and not bring the old one back.
  model.SetRowCount(2);
  model.SetRowCount(3);
  EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"one", "two", ""}));
  EXPECT_FALSE(model.isRowHidden(3));
}

// Each text has 20 to 49 characters and changes its length from pass to pass, so a new text often
// does not fit the place of the old one.
TEST(GridModelTest, RewrittenLongTextsDoNotGrowThePoolWithoutBound) {
  uikit::GridModel model(10, 1000);
  for (int pass = 0; pass < 20; ++pass)
    for (long r = 1; r <= 1000; ++r)
      for (long c = 1; c <= 10; ++c) model.SetText(r, c, std::string(20 + (pass + r + c) % 30, char('a' + pass)));
  // One pass writes about 345,000 characters, so 20 passes write about 6.9 million. The limit is
  // 2,000,000 bytes, which a pool that only appends would exceed, while the texts in use at one
  // time stay far below it.
  EXPECT_LT(model.PoolBytes(), 4u * 1000 * 10 * 50) << "the pool is compacted";
  // The last pass is 19, so the length is 20 + 29 % 30 = 49 and the letter is 't'. This shows that
  // compaction kept the text of each cell checked here with its own cell.
  EXPECT_EQ(model.data(7, 3), std::string(20 + (19 + 7 + 3) % 30, char('a' + 19)));
  model.SetRowCount(0);
  EXPECT_EQ(model.PoolBytes(), 0u);
}

TEST(GridModelTest, ViewsAreToldOfChangesAndOfOneResetWhilePaintingIsOff) {
  uikit::GridModel model(2, 0);
  RecordingView view;
  model.AddObserver(&view);
  model.SetRowCount(3);
  model.SetText(2, 1, "x");
  model.SetRowHidden(2, true);
  model.SetRowHidden(2, true);  // no change, nothing told
  // From here to SetRedraw(true) the hundred texts and the new row count are not told one by one.
  // The view gets a single reset pair in their place.
  model.SetRedraw(false);
  model.SetRowCount(100);
  for (long r = 1; r <= 100; ++r) model.SetText(r, 2, "y");
  model.SetRedraw(true);
  // The rows below the deleted one shift as well, so the change is told as 1-100 and not as row 1
  // alone.
  model.DeleteRowMovingUp(1);
  // The view is declared after the model and is destroyed before it, so the model must not keep
  // its address. The write that follows must leave no trace in the list.
  model.RemoveObserver(&view);
  model.SetText(1, 1, "unseen");
  // The numbers are rows, not columns. Begin of the reset carries the old extent, 1-3, and end
  // carries the new one, 1-100, because the row count changed between them.
  EXPECT_EQ(view.told, (std::vector<std::string>{"begin insert 1-3", "end insert 1-3", "begin cells 2-2", "end cells 2-2",
                                                 "begin hidden 2-2", "end hidden 2-2", "begin reset 1-3", "end reset 1-100",
                                                 "begin move up 1-100", "end move up 1-100"}));
}

TEST(GridModelTest, HoldsTenThousandRowsInOneArray) {
  uikit::GridModel model(10, 10000);
  for (long r = 1; r <= 10000; ++r)
    for (long c = 1; c <= 10; ++c) model.SetText(r, c, "123.45");
  EXPECT_EQ(model.PoolBytes(), 0u) << "short texts live in the cell records";
  EXPECT_EQ(model.data(10000, 10), "123.45");
}

// The grid in a dialog, through CSpreadSheet, as the editors use it.
class SpreadSheetTest : public UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    // A fatal assertion in SetUp keeps the test body from running, so the tests need not check
    // that the dialog exists.
    ASSERT_TRUE(dialog.Create(kMain));  // hidden, as at fill time
  }
  MainDialog dialog;
};

TEST_F(SpreadSheetTest, TheOperationsOfTheEditors) {
  CSpreadSheet& grid = dialog.m_grid;
  EXPECT_EQ(grid.GetMaxCols(), 3);
  EXPECT_EQ(grid.GetMaxRows(), 4) << "the template's rows";
  // SetCol and SetRow choose the current cell, on which GetText, SetRowHidden and SetAction work.
  // It is separate from the active cell, which moves only when an action, a click or a hidden row
  // moves it.
  grid.SetCol(2);
  grid.SetRow(0);
  EXPECT_EQ(grid.GetText(), "B") << "the design-time header text";
  grid.SetCol(0);
  grid.SetRow(2);
  EXPECT_EQ(grid.GetText(), "r2") << "a design-time row header";

  grid.SetReDraw(FALSE);
  grid.SetMaxRows(3);
  // This SetText takes the column first, unlike that of the model: (1, r) is row r of column 1.
  for (long r = 1; r <= 3; ++r) grid.SetText(1, r, CString("row ") + std::to_string(r).c_str());
  grid.SetText(2, 3, COleVariant("variant"));
  grid.SetReDraw(TRUE);
  EXPECT_EQ(grid.GetMaxRows(), 3);
  grid.SetCol(2);
  grid.SetRow(3);
  EXPECT_EQ(grid.GetText(), "variant");

  grid.SetCol(1);
  grid.SetRow(3);
  grid.SetAction(CSpreadSheet::kActionActivateCell);
  EXPECT_EQ(grid.GetActiveRow(), 3);
  EXPECT_EQ(grid.GetActiveCol(), 1);

  // The active row is 3, so hiding row 2 leaves it alone.
  grid.SetRow(2);
  grid.SetRowHidden(TRUE);
  EXPECT_TRUE(grid.GetRowHidden());
  grid.SetRow(1);
  grid.SetAction(CSpreadSheet::kActionDeleteRow);
  // The delete action moves the rows up but leaves the count at 3 with an empty last row, so the
  // caller takes that row away. This second step is the one that puts active row 3 out of range.
  grid.SetMaxRows(grid.GetMaxRows() - 1);
  EXPECT_EQ(grid.GetMaxRows(), 2);
  EXPECT_EQ(grid.GetActiveRow(), 2) << "the active row removed: the last row is active";
  grid.SetRow(1);
  EXPECT_EQ(grid.GetText(), "row 2");
  EXPECT_TRUE(grid.GetRowHidden()) << "row 2 moved up with its hidden mark";
  grid.SetRow(2);
  EXPECT_EQ(grid.GetText(), "row 3");

  grid.SetAction(3);  // an action the editors never use: nothing happens
  // Only 2 rows are left, so row 9 is accepted as the current row but names no cell. For this
  // reason the activation changes nothing and GetText gives an empty text.
  grid.SetRow(9);
  grid.SetAction(CSpreadSheet::kActionActivateCell);  // not a data row: the active cell stays
  EXPECT_EQ(grid.GetActiveRow(), 2);
  EXPECT_EQ(grid.GetText(), "");
}

// Where the active cell goes when a filter hides its row: the nearest shown
// row below, else above; with every row hidden it stays. Rows 1..4.
struct HiddenActiveCase {
  long active;
  std::vector<long> hidden;
  long expected;
};

TEST_F(SpreadSheetTest, AnActiveRowHiddenGivesWayToTheNearestShownRow) {
  // With row 2 active and rows 2 and 3 hidden, the search goes down past 3 to 4. With row 3 active
  // and rows 3 and 4 hidden, nothing is shown below, so it goes up to 2. In the last case the
  // hidden row is not the active one and nothing moves.
  const HiddenActiveCase cases[] = {
      {2, {2}, 3}, {2, {2, 3}, 4}, {4, {4}, 3}, {3, {3, 4}, 2}, {2, {1, 2, 3, 4}, 2}, {2, {3}, 2},
  };
  CSpreadSheet& grid = dialog.m_grid;
  for (const HiddenActiveCase& c : cases) {
    SCOPED_TRACE("active " + std::to_string(c.active) + ", hidden " + std::to_string(c.hidden.size()));
    // The cases share one grid, so every row is shown again first. A row left hidden by the case
    // before would divert the activation below.
    for (long row = 1; row <= 4; ++row) {
      grid.SetRow(row);
      grid.SetRowHidden(FALSE);
    }
    grid.SetCol(1);
    grid.SetRow(c.active);
    grid.SetAction(CSpreadSheet::kActionActivateCell);
    // As the filter pass hides rows: painting off, row by row, painting on.
    grid.SendMessage(WM_SETREDRAW, FALSE);
    for (long row : c.hidden) {
      grid.SetRow(row);
      grid.SetRowHidden(TRUE);
    }
    // The expected rows fit one decision over the whole hidden set, made with painting on again. A
    // decision after each hidden row would move the case that hides all four from 2 to 3 and then
    // to 4, and it would end on 4 where 2 is expected.
    grid.SendMessage(WM_SETREDRAW, TRUE);
    EXPECT_EQ(grid.GetActiveRow(), c.expected);
  }
  // A change that lands on a hidden row: the same rule.
  for (long row = 1; row <= 4; ++row) {
    grid.SetRow(row);
    grid.SetRowHidden(FALSE);
  }
  grid.SetRow(2);
  grid.SetRowHidden(TRUE);
  // The current row is still 2, the hidden one, so this asks for row 2 and lands on row 3.
  grid.SetAction(CSpreadSheet::kActionActivateCell);
  EXPECT_EQ(grid.GetActiveRow(), 3);
}

// A user's clicks on the grid of a modal dialog.
using GridInputTest = UiModuleTest;

TEST_F(GridInputTest, ADoubleClickActivatesTheCellAndRaisesTheEvent) {
  MainDialog dialog;
  // The steps are queued before DoModal because DoModal returns only when the dialog has ended.
  // The last step therefore has to close it.
  ui.Queue({script::DoubleClickCell(kGrid, 2, 3),
            script::Inspect([&](CDialog&) {
              EXPECT_EQ(dialog.m_grid.GetActiveRow(), 3);
              EXPECT_EQ(dialog.m_grid.GetActiveCol(), 2);
            }),
            script::ClickCell(kGrid, 1, 4), script::Escape()});
  dialog.DoModal();
  // The script's cells are column, then row, as in the event text. The single click on (1, 4) adds
  // no event.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "grid dblclick 2,3", "hide"}));
}

TEST_F(GridInputTest, ARightClickShowsTheMenuAtTheCellWhichBecomesActive) {
  MainDialog dialog;
  // Each menu that opens is answered by the step after it, with a command or a dismissal. The
  // right click on the list needs no answer because it opens no menu.
  ui.Queue({script::RightClickCell(kGrid, 3, 2), script::MenuCommand(kCommandC), script::RightClickCell(kGrid, 1, 4),
            script::DismissMenu(), script::RightClick(kList), script::Escape()});
  dialog.DoModal();
  // The number after "menu" is the command chosen, 512 for kCommandC, and 0 stands for a dismissed
  // menu.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "menu 512 at row 2", "menu 0 at row 4",
                                                     "context menu elsewhere", "hide"}));
  ASSERT_EQ(ui.Menus().size(), 2u);
  // The grayed item B is listed like the others, and the separator shows as "-".
  EXPECT_EQ(ui.Menus()[0].items, (std::vector<std::string>{"A(&A)", "B(&B)", "-", "C(&C)"}));
  EXPECT_EQ(ui.Menus()[0].ownerTitle, "Main");
}

TEST_F(GridInputTest, HiddenRowsAndGrayedCommandsCannotBeChosen) {
  // Both runs below end in a step that must fail, and Failed then looks for the text of that
  // failure.
  CollectFailures();
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog&) {
              dialog.m_grid.SetRow(2);
              dialog.m_grid.SetRowHidden(TRUE);
            }),
            script::RightClickCell(kGrid, 1, 3), script::MenuCommand(kCommandB)});
  // No step closes the dialog here. The refused command leaves the menu with result 0, and the
  // "hide" event shows that the run still came to an end.
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "menu 0 at row 3", "hide"}))
      << "the point of row 3 passes over hidden row 2";
  EXPECT_TRUE(Failed("no enabled command 511"));

  // Cleared so that the next check can be met only by a failure of the second run.
  failures.clear();
  MainDialog again;
  ui.Queue({script::Inspect([&](CDialog&) {
              again.m_grid.SetRow(2);
              again.m_grid.SetRowHidden(TRUE);
            }),
            script::ClickCell(kGrid, 1, 2)});
  again.DoModal();
  EXPECT_TRUE(Failed("shows no cell (1, 2)"));
}

// The keys a focused grid keeps. The grid holds rows 1..4 (row 3 hidden in
// some cases) and shows five rows.
struct GridKeyCase {
  const char* name;
  long startRow;
  bool hideRow3;
  WPARAM key;
  long endRow;
  long endColumn;
};
// Every case starts with a click in column 2 of startRow, so an end column of 2 means that the key
// did not move sideways. With row 3 hidden, Enter goes from 2 to 4 and Up from 4 to 2. The grid
// shows more rows than the 4 it has, so one page reaches either end.
const GridKeyCase kGridKeys[] = {
    {"Enter moves one row down", 1, false, VK_RETURN, 2, 2},
    {"Enter passes over a hidden row", 2, true, VK_RETURN, 4, 2},
    {"Enter on the last row stays", 4, false, VK_RETURN, 4, 2},
    {"Down moves as Enter", 1, false, VK_DOWN, 2, 2},
    {"Up moves one row up", 4, true, VK_UP, 2, 2},
    {"Up on the first row stays", 1, false, VK_UP, 1, 2},
    {"Page Down stops at the last row", 1, false, VK_NEXT, 4, 2},
    {"Page Up stops at the first row", 4, false, VK_PRIOR, 1, 2},
    {"Right moves one column", 2, false, VK_RIGHT, 2, 3},
    {"Left moves one column", 2, false, VK_LEFT, 2, 1},
    {"Home moves to the first column", 2, false, VK_HOME, 2, 1},
    {"End moves to the last column", 2, false, VK_END, 2, 3},
};

TEST_F(GridInputTest, AFocusedGridKeepsEnterAndItsMovingKeys) {
  for (const GridKeyCase& c : kGridKeys) {
    SCOPED_TRACE(c.name);
    MainDialog dialog;
    long row = 0, col = 0;
    ui.Queue({script::Inspect([&](CDialog&) {
                // The row is hidden before the click so that the click already meets the final
                // layout of the rows.
                dialog.m_grid.SetRow(3);
                dialog.m_grid.SetRowHidden(c.hideRow3 ? TRUE : FALSE);
              }),
              script::ClickCell(kGrid, 2, c.startRow), script::Key(c.key), script::Inspect([&](CDialog&) {
                row = dialog.m_grid.GetActiveRow();
                col = dialog.m_grid.GetActiveCol();
              }),
              script::Escape()});
    // Enter that reached the dialog would press the default OK button and return IDOK, so IDCANCEL
    // proves that the grid kept the key.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the dialog stayed open until Esc";
    EXPECT_EQ(row, c.endRow);
    EXPECT_EQ(col, c.endColumn);
  }
}

TEST_F(GridInputTest, EnterInAnEmptyGridDoesNothingAndFromAButtonPressesTheDefaultOne) {
  MainDialog dialog;
  // The click gives the grid the focus and makes row 1 active before the rows are taken away. The
  // step after the first Enter shows that the dialog is still open and that the active row is
  // still 1. Clicking the check box then moves the focus, so the second Enter reaches the default
  // button.
  ui.Queue({script::ClickCell(kGrid, 1, 1), script::Inspect([&](CDialog&) { dialog.m_grid.SetMaxRows(0); }),
            script::Enter(), script::Inspect([&](CDialog&) { EXPECT_EQ(dialog.m_grid.GetActiveRow(), 1); }),
            script::Click(kCheck), script::Enter()});
  EXPECT_EQ(dialog.DoModal(), IDOK) << "Enter from the check box";
}

TEST_F(GridInputTest, TheMenuKeyShowsTheMenuAtTheActiveCellAndARightClickBesideTheCellsToo) {
  MainDialog dialog;
  ui.Queue({script::ClickCell(kGrid, 2, 3), script::RightClickCell(kGrid, 2, 3), script::DismissMenu(), script::Key(VK_APPS), script::DismissMenu(),
            script::Inspect([&](CDialog& main) {
              dialog.m_grid.SetMaxRows(0);  // an empty grid: no cell anywhere
              // The right click beside the cells opens a menu that the MenuCommand step after this
              // one answers.
              EXPECT_TRUE(uikit::input::RightClickGridSpace(*main.GetDlgItem(kGrid)->m_hWnd));
            }),
            script::MenuCommand(kCommandA), script::Key(VK_APPS), script::DismissMenu(), script::Escape()});
  dialog.DoModal();
  // The active row stays 3 after the grid is emptied, so the last two menus still report row 3.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "menu 0 at row 3", "menu 0 at row 3",
                                                     "menu 510 at row 3", "menu 0 at row 3", "hide"}));
  ASSERT_EQ(ui.Menus().size(), 4u);
  EXPECT_EQ(ui.Menus()[1].point, ui.Menus()[0].point) << "the Menu key's menu at the active cell";
}

TEST_F(GridInputTest, ARowsHeadingSelectsItsRowForClicksDoubleClicksAndTheMenu) {
  MainDialog dialog;
  long row_after_click = 0, col_after_click = 0;
  // Column 0 is the row heading. The first click puts the active column at 2, so the heading click
  // on row 3 can show that only the row changes.
  ui.Queue({script::ClickCell(kGrid, 2, 1), script::ClickCell(kGrid, 0, 3), script::Inspect([&](CDialog&) {
              row_after_click = dialog.m_grid.GetActiveRow();
              col_after_click = dialog.m_grid.GetActiveCol();
            }),
            script::DoubleClickCell(kGrid, 0, 4), script::RightClickCell(kGrid, 0, 2), script::MenuCommand(kCommandA),
            script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(row_after_click, 3);
  EXPECT_EQ(col_after_click, 2) << "the active column stays";
  // The double click reports column 0, the place that was hit, and not the active column.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "grid dblclick 0,4", "menu 510 at row 2", "hide"}));
}

TEST_F(GridInputTest, CtrlCCopiesTheActiveRowWithoutPaddingAndWithItsHeading) {
  MainDialog dialog;
  std::string first, second, none;
  ui.Queue({script::Inspect([&](CDialog&) {
              // Column first again: these are columns 1 and 2 of row 1, then column 1 of row 3.
              // The spaces are there to be trimmed.
              dialog.m_grid.SetText(1, 1, "   3.1 ");
              dialog.m_grid.SetText(2, 1, " D10");
              dialog.m_grid.SetText(1, 3, "  7");  // column 3 of row 3 stays empty
            }),
            script::ClickCell(kGrid, 2, 1), script::Inspect([&](CDialog& main) {
              first = uikit::input::CopiedRow(*main.GetDlgItem(kGrid)->m_hWnd);
            }),
            script::ClickCell(kGrid, 1, 3), script::Inspect([&](CDialog& main) {
              second = uikit::input::CopiedRow(*main.GetDlgItem(kGrid)->m_hWnd);
              dialog.m_grid.SetMaxRows(0);
              none = uikit::input::CopiedRow(*main.GetDlgItem(kGrid)->m_hWnd);
            }),
            script::Escape()});
  dialog.DoModal();
  // The tab at the end stands before the empty third column, so empty cells keep their place in
  // the copied row.
  EXPECT_EQ(first, "r1\t3.1\tD10\t") << "the heading, then every cell trimmed";
  // The template names only rows 1 and 2, so row 3 has no heading and gets no leading tab either.
  // Its two tabs separate three cells, of which the last two are empty.
  EXPECT_EQ(second, "7\t\t") << "a row without a heading text starts with its first cell";
  EXPECT_EQ(none, "");
}
