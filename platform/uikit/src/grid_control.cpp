// The grid control's layout: columns side by side after the row headers,
// rows of one height below the header row, hidden rows (and hidden headers)
// taking no room.
#include "uikit/grid_control.h"

#include <algorithm>

#include "uikit/messages.h"

namespace uikit {

// m_widths[0] belongs to the row headers and data columns start at 1, matching the model's
// numbering. Row headers beyond the row count are dropped, because SetText ignores rows that do
// not exist.
GridControl::GridControl(const GridProperties* properties)
    : m_model(properties ? long(properties->columns.size()) : 0, properties ? properties->rows : 0) {
  if (!properties) {
    m_widths.push_back(kDefaultWidth);
    return;
  }
  m_widths.push_back(properties->rowHeaderWidth > 0 ? properties->rowHeaderWidth : 0);  // 0: no row headers
  if (!properties->showColumnHeaders) m_headerHeight = 0;
  long col = 1;
  for (const GridColumn& c : properties->columns) {
    m_widths.push_back(c.width > 0 ? c.width : kDefaultWidth);
    m_model.SetText(0, col++, c.header ? c.header : "");
  }
  long row = 1;
  for (const char* header : properties->rowHeaders) m_model.SetText(row++, 0, header ? header : "");
}

int GridControl::ColumnWidth(long col) const {
  return col >= 0 && col < long(m_widths.size()) ? m_widths[std::size_t(col)] : 0;
}

bool GridControl::IsDataCell(long col, long row) const {
  return col >= 1 && col <= m_model.columnCount() && row >= 1 && row <= m_model.rowCount() && !m_model.isRowHidden(row);
}

bool GridControl::IsRowCell(long col, long row) const {
  return IsDataCell(col, row) || (col == 0 && HasRowHeadings() && IsDataCell(1, row));
}

// Writes col and row only when it returns true; a point past the last column or row hits nothing.
bool GridControl::CellAt(const CPoint& client, long* col, long* row) const {
  if (client.x < 0 || client.y < 0) return false;
  // Each width passed is taken off x: with widths 40 and 100, x = 50 leaves 10 in column 1. A
  // column of width 0 can never be hit.
  long x = client.x, c = 0;
  while (c < long(m_widths.size()) && x >= m_widths[std::size_t(c)]) x -= m_widths[std::size_t(c++)];
  if (c >= long(m_widths.size())) return false;
  long r = 0;
  if (client.y >= m_headerHeight) {
    long y = client.y - m_headerHeight;
    r = topRow < 1 ? 1 : topRow;
    for (;; ++r) {
      if (r > m_model.rowCount()) return false;
      // Must come before the height test, or a hidden row would be hit in place of the visible one
      // below it.
      if (m_model.isRowHidden(r)) continue;
      if (y < kRowHeight) break;
      y -= kRowHeight;
    }
  }
  *col = c;
  *row = r;
  return true;
}

// The counterpart of CellAt, walking the same widths and visible rows. Cells out of range, hidden
// or scrolled off above topRow give an empty rectangle; the header row never scrolls.
CRect GridControl::CellRect(long col, long row) const {
  if (col < 0 || col >= long(m_widths.size()) || row < 0 || row > m_model.rowCount()) return CRect();
  long left = 0;
  for (long c = 0; c < col; ++c) left += m_widths[std::size_t(c)];
  long top = 0;
  if (row > 0) {
    if (row < topRow || m_model.isRowHidden(row)) return CRect();
    top = m_headerHeight;
    for (long r = topRow < 1 ? 1 : topRow; r < row; ++r)
      if (!m_model.isRowHidden(r)) top += kRowHeight;
  }
  return CRect(left, top, left + m_widths[std::size_t(col)], top + (row == 0 ? m_headerHeight : kRowHeight));
}

long GridControl::RowsShown(int clientHeight) const {
  return std::max(1L, long(clientHeight - m_headerHeight) / kRowHeight);
}

void GridControl::ScrollIntoView(long row, int clientHeight) {
  if (row < 1 || row > m_model.rowCount()) return;
  const long shown = RowsShown(clientHeight);
  if (row < topRow) {
    topRow = row;
    return;
  }
  // Rows from topRow down to row, hidden ones taking no room.
  long before = 0;
  for (long r = topRow; r < row && before < shown; ++r)
    if (!m_model.isRowHidden(r)) ++before;
  if (before >= shown) topRow = row;
}

long GridControl::ShownRowFrom(long row, int step) const {
  for (long r = row; r >= 1 && r <= m_model.rowCount(); r += step)
    if (!m_model.isRowHidden(r)) return r;
  return 0;
}

bool GridControl::MoveActiveCell(WPARAM key, long page) {
  long rows = 0, columns = 0;  // how far: shown rows down (negative: up), columns right
  switch (key) {
    case VK_RETURN:
    case VK_DOWN: rows = 1; break;
    case VK_UP: rows = -1; break;
    case VK_NEXT: rows = std::max(1L, page); break;
    case VK_PRIOR: rows = -std::max(1L, page); break;
    case VK_RIGHT: columns = 1; break;
    case VK_LEFT: columns = -1; break;
    case VK_HOME: columns = -m_model.columnCount(); break;
    case VK_END: columns = m_model.columnCount(); break;
    default: return false;
  }
  if (m_model.rowCount() < 1 || m_model.columnCount() < 1) return true;
  if (columns != 0) {
    activeColumn = std::clamp(activeColumn + columns, 1L, m_model.columnCount());
    return true;
  }
  // Paging stops at the last row shown; one row at a time stays at the edge.
  const int step = rows > 0 ? 1 : -1;
  long row = activeRow;
  for (long moved = 0; moved != rows; moved += step) {
    const long next = ShownRowFrom(row + step, step);
    if (next == 0) break;
    row = next;
  }
  activeRow = row;
  return true;
}

void GridControl::KeepActiveCellShown() {
  const long rows = m_model.rowCount();
  if (rows < 1) return;
  if (activeRow > rows) activeRow = rows;
  if (activeRow < 1 || !m_model.isRowHidden(activeRow)) return;
  if (const long below = ShownRowFrom(activeRow + 1, 1))
    activeRow = below;
  else if (const long above = ShownRowFrom(activeRow - 1, -1))
    activeRow = above;
}

}  // namespace uikit
