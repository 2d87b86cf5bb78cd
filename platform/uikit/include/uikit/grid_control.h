#pragma once
// GridControl: the state of a grid window beside its model: the current cell
// (the one the next cell call addresses), the active cell (the user's
// selection), and the layout in dialog units that turns a point into a cell,
// with the first row shown (the scroll position a view keeps up to date).
// The active cell is the one a view highlights: it moves only by the user's
// input, SetAction and, when its row is hidden or removed, to the nearest
// row still shown.
#include "uikit/api.h"
#include "uikit/control_properties.h"
#include "uikit/geometry.h"
#include "uikit/grid_model.h"
#include "uikit/types.h"

namespace uikit {

class UIKIT_API GridControl {
 public:
  static constexpr int kRowHeight = 10;     // dialog units, every row and the header row
  static constexpr int kDefaultWidth = 40;  // a column the template gives no width

  explicit GridControl(const GridProperties* properties);

  GridModel& model() { return m_model; }
  const GridModel& model() const { return m_model; }

  long currentColumn = 1;
  long currentRow = 1;
  long activeColumn = 1;
  long activeRow = 1;
  long topRow = 1;  // the first data row shown

  // Width of column col in dialog units (0: the row headers, 0 wide when the grid has none).
  int ColumnWidth(long col) const;
  // Whether the grid shows row headings (column 0 has a width).
  bool HasRowHeadings() const { return ColumnWidth(0) > 0; }
  // A data cell of a shown row, counted from 1.
  bool IsDataCell(long col, long row) const;
  // A data cell, or the heading of a shown row where the grid shows headings.
  bool IsRowCell(long col, long row) const;
  // Height of the header row in dialog units: kRowHeight, 0 when hidden.
  int HeaderHeight() const { return m_headerHeight; }
  // The cell under a point of the grid's client area: data cells from 1,
  // headers as 0; false outside every cell.
  bool CellAt(const CPoint& client, long* col, long* row) const;
  // The cell's rectangle in the client area; empty for a hidden row or one
  // above topRow.
  CRect CellRect(long col, long row) const;
  // How many data rows a client area of that height (dialog units) shows; at least 1.
  long RowsShown(int clientHeight) const;
  // Scrolls so that row shows in a client area of that height.
  void ScrollIntoView(long row, int clientHeight);

  // The first shown data row from `row` on in `step`'s direction (+1 down,
  // -1 up), row itself included; 0 when there is none.
  long ShownRowFrom(long row, int step) const;
  // A key the grid keeps: Enter and Down move the active cell one shown row
  // down, Up one up, Left and Right one column, Home and End to the first
  // and the last column, Page Down and Page Up by `page` shown rows; at an
  // edge, and in an empty grid, it stays. False for any other key.
  bool MoveActiveCell(WPARAM key, long page);
  // After rows were hidden or removed (CSpreadSheet calls it; a filter pass
  // once, when painting comes back on): an active row past the last row
  // becomes the last row, and a hidden one the nearest shown row below it,
  // else above it. With no row shown it stays where it is.
  void KeepActiveCellShown();

 private:
  GridModel m_model;
  std::vector<int> m_widths;  // per column, 0 = the row headers
  int m_headerHeight = kRowHeight;
};

}  // namespace uikit
