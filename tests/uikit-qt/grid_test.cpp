// The grid's view over the grid model: 10000 rows of 10 columns filled as
// the editors fill them and filtered as they filter, within a time that only
// a view linear in the rows keeps; and every kind of model change reaching
// the view (rows added and removed, a row deleted with the rows below moving
// up, hidden rows, header texts).
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <string>

#include "test_dialog.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/window.h"

namespace {

using namespace test_ids;

constexpr long kRows = 10000;

// As a kind's FillGrid writes: painting off, the rows, every cell, painting on.
void Fill(CSpreadSheet& grid, long rows) {
  grid.SetReDraw(FALSE);
  grid.SetMaxRows(rows);
  char text[32];
  for (long row = 1; row <= rows; ++row) {
    std::snprintf(text, sizeof text, "H-%ld", row);
    grid.SetText(1, row, text);
    for (long col = 2; col <= kGridColumns; ++col) {
      std::snprintf(text, sizeof text, "%7.2f", double(row) + double(col) / 100);
      grid.SetText(col, row, text);
    }
  }
  grid.SetReDraw(TRUE);
}

// As the filter pass hides: the grid window's painting off, one row at a time.
void HideEveryThird(CSpreadSheet& grid, long rows) {
  grid.SendMessage(WM_SETREDRAW, FALSE, 0);
  for (long row = 1; row <= rows; ++row) {
    grid.SetRow(row);
    grid.SetRowHidden(row % 3 == 0 ? TRUE : FALSE);
  }
  grid.SendMessage(WM_SETREDRAW, TRUE, 0);
  grid.Refresh();
}

using GridViewTest = QtDialogTest;

TEST_F(GridViewTest, TenThousandRowsFillAndFilterInLinearTime) {
  TestDialog dialog;
  qint64 fill_ms = 0, filter_ms = 0, unfilter_ms = 0;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* table = Control<QTableView>(widget, kGrid);
    ASSERT_NE(table, nullptr);
    QElapsedTimer clock;
    clock.start();
    Fill(dialog.m_grid, kRows);
    QApplication::processEvents();  // the view lays out and paints the new rows
    fill_ms = clock.restart();
    HideEveryThird(dialog.m_grid, kRows);
    QApplication::processEvents();
    filter_ms = clock.restart();
    // Showing every row again with the grid's painting on, one row at a time
    // (the slowest way a caller can go).
    for (long row = 1; row <= kRows; ++row) {
      dialog.m_grid.SetRow(row);
      dialog.m_grid.SetRowHidden(FALSE);
    }
    QApplication::processEvents();
    unfilter_ms = clock.restart();

    EXPECT_EQ(table->model()->rowCount(), kRows);
    EXPECT_EQ(table->model()->index(kRows - 1, 0).data().toString(), "H-10000");
    EXPECT_EQ(table->model()->index(kRows - 1, 9).data().toString(), "10000.10");
    EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // No widget or item per cell: the view's children are its own few parts.
    EXPECT_LT(table->findChildren<QObject*>().size(), 60);
    HideEveryThird(dialog.m_grid, kRows);
    for (long row = 1; row <= kRows; ++row)
      if (table->isRowHidden(int(row - 1)) != (row % 3 == 0)) ADD_FAILURE() << "row " << row << " is shown wrongly";
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  std::printf("10000 rows x 10 columns: fill %lld ms, filter %lld ms, show again row by row %lld ms\n",
              static_cast<long long>(fill_ms), static_cast<long long>(filter_ms), static_cast<long long>(unfilter_ms));
  // Generous bounds (a sanitizer build included) that quadratic work misses
  // by far: 10^8 header steps for 10^4 rows.
  EXPECT_LT(fill_ms, 4000);
  EXPECT_LT(filter_ms, 2000);
  EXPECT_LT(unfilter_ms, 2000);
}

TEST_F(GridViewTest, EveryModelChangeReachesTheView) {
  TestDialog dialog;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* table = Control<QTableView>(widget, kGrid);
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* model = table->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), Shown("呼び名"));
    EXPECT_EQ(model->columnCount(), kGridColumns);

    CSpreadSheet& grid = dialog.m_grid;
    grid.SetMaxRows(4);  // painting on: rows inserted
    for (long row = 1; row <= 4; ++row) grid.SetText(1, row, std::string_view("r" + std::to_string(row)));
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->index(2, 0).data().toString(), "r3");
    EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "3") << "rows without a header text show their number";

    grid.SetRow(2);
    grid.SetRowHidden(TRUE);
    EXPECT_TRUE(table->isRowHidden(1));
    grid.SetRow(2);
    grid.SetAction(CSpreadSheet::kActionDeleteRow);  // rows 3 and 4 move up, the hidden mark goes with row 2
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->index(1, 0).data().toString(), "r3");
    EXPECT_EQ(model->index(3, 0).data().toString(), "");
    EXPECT_FALSE(table->isRowHidden(1));

    grid.SetRow(1);
    grid.SetRowHidden(TRUE);
    Fill(grid, 3);  // a fill with painting off: one reset, hidden rows kept as the model keeps them
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(table->isRowHidden(0), grid.GetModel()->isRowHidden(1));

    grid.SetText(2, 0, "高さ");  // a header text
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), Shown("高さ"));
    grid.SetMaxRows(1);  // rows removed
    EXPECT_EQ(model->rowCount(), 1);

    grid.SetRow(1);
    grid.SetCol(4);
    grid.SetAction(CSpreadSheet::kActionActivateCell);  // the program's active cell is the view's current one
    EXPECT_EQ(table->currentIndex(), model->index(0, 3));
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(GridViewTest, AGridWithoutHeadersShowsItsCellsFromItsTopLeftCorner) {
  CDialog dialog(kBareDialog);
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* table = Control<QTableView>(widget, kBareGrid);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalHeader()->isVisible());
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    // The model's layout agrees: cell (1, 1) at the client's corner.
    uikit::GridControl* grid = dialog.GetDlgItem(kBareGrid)->m_hWnd->grid();
    const CRect first = grid->CellRect(1, 1);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.top, 0);
    long col = 0, row = 0;
    ASSERT_TRUE(grid->CellAt(CPoint(1, 1), &col, &row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 2)).center());
    EXPECT_EQ(grid->activeColumn, 3);
    EXPECT_EQ(grid->activeRow, 2);
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
