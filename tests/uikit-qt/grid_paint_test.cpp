// What the grid's view paints while a person pages through 10000 rows from
// the top to the bottom: each paint draws the rows in sight and no others,
// no cell is ever measured for its size, and every row is drawn on the way;
// a jump to the last row draws only the last page.
#include <QApplication>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <map>
#include <set>

#include "test_dialog.h"

namespace {

using namespace test_ids;

constexpr long kRows = 10000;

// Stands before the view's own delegate: notes every cell it is asked to
// paint, by the paint it belongs to, and every size it is asked for.
class CountingDelegate final : public QStyledItemDelegate {
 public:
  CountingDelegate(QAbstractItemDelegate* drawn, QObject* parent) : QStyledItemDelegate(parent), m_drawn(drawn) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    rowsByPaint[paints].insert(index.row());
    ++cells;
    m_drawn->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++sizeHints;
    return m_drawn->sizeHint(option, index);
  }

  int paints = 0;  // paint events of the viewport so far
  mutable std::map<int, std::set<int>> rowsByPaint;
  mutable long cells = 0;
  mutable long sizeHints = 0;

 private:
  QAbstractItemDelegate* m_drawn;
};

// Counts the viewport's paint events into the delegate.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(CountingDelegate& delegate) : m_delegate(delegate) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_delegate.paints;
    return false;
  }

 private:
  CountingDelegate& m_delegate;
};

using GridPaintTest = QtDialogTest;

TEST_F(GridPaintTest, PagingFromTopToBottomPaintsOnlyTheRowsInSight) {
  TestDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    d.m_grid.SetReDraw(FALSE);
    d.m_grid.SetMaxRows(kRows);
    for (long row = 1; row <= kRows; ++row)
      for (long col = 1; col <= kGridColumns; ++col) d.m_grid.SetText(col, row, std::to_string(row * 100 + col));
    d.m_grid.SetReDraw(TRUE);
  };
  int in_sight = 0, pages = 0;
  std::size_t widest_paint = 0, rows_drawn = 0, last_page_lowest = 0;
  long cells = 0, size_hints = 0;
  bool reached_bottom = false;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* table = Control<QTableView>(widget, kGrid);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), kRows);
    auto* delegate = new CountingDelegate(table->itemDelegate(), table);
    table->setItemDelegate(delegate);
    PaintCounter counter(*delegate);
    table->viewport()->installEventFilter(&counter);
    in_sight = table->viewport()->height() / table->rowHeight(0) + 1;  // a part row at the foot counts

    // A click into the first cell, then Page Down until the last row is in sight.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QApplication::processEvents();
    const QModelIndex last = table->model()->index(int(kRows - 1), 0);
    for (pages = 0; pages < 2 * kRows && !reached_bottom; ++pages) {
      QTest::keyClick(table, Qt::Key_PageDown);
      QApplication::processEvents();
      reached_bottom = table->viewport()->rect().intersects(table->visualRect(last));
    }
    QApplication::processEvents();
    std::set<int> every_row;
    for (const auto& [paint, rows] : delegate->rowsByPaint) {
      widest_paint = std::max(widest_paint, rows.size());
      every_row.insert(rows.begin(), rows.end());
    }
    rows_drawn = every_row.size();
    cells = delegate->cells;
    size_hints = delegate->sizeHints;

    // Back to the top, then one jump to the end: that paint draws the last page only.
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QApplication::processEvents();
    delegate->rowsByPaint.clear();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_FALSE(delegate->rowsByPaint.empty()) << "the jump painted nothing";
    last_page_lowest = *delegate->rowsByPaint.rbegin()->second.begin();

    table->viewport()->removeEventFilter(&counter);
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  std::printf("%ld rows, %d in sight: %d pages, at most %zu rows a paint, %ld cells painted in all\n", kRows, in_sight,
              pages, widest_paint, cells);

  ASSERT_GT(in_sight, 3);
  EXPECT_TRUE(reached_bottom) << "after " << pages << " pages";
  EXPECT_LE(widest_paint, std::size_t(in_sight + 1)) << "a paint draws only the rows in sight";
  EXPECT_EQ(rows_drawn, std::size_t(kRows)) << "every row was drawn on the way down";
  // Each page is drawn about once (a paint per Page Down, the first page too).
  EXPECT_LE(cells, long(pages + 2) * (in_sight + 1) * kGridColumns);
  EXPECT_EQ(size_hints, 0) << "fixed row heights: no cell is measured";
  EXPECT_GE(last_page_lowest, std::size_t(kRows - in_sight - 1)) << "the jump drew rows far above the end";
}

}  // namespace
