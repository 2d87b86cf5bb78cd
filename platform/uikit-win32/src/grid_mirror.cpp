// The grid model as the list view reads it: visible rows, columns from the
// template's widths and the model's header texts, cell texts on demand.
#include "grid_mirror.h"

#include <algorithm>

namespace uikit::win32 {
// The window must have a grid, since its pointer is dereferenced here. Nothing is sent to the list
// yet; ApplyAll does that.
GridMirror::GridMirror(Window& window, native::DialogWindow& dialog, int control)
    : m_window(window), m_grid(*window.grid()), m_dialog(dialog), m_control(control) {
  m_grid.model().AddObserver(this);
}

// The model must still exist here, or the observer would be removed from a dead object.
GridMirror::~GridMirror() { m_grid.model().RemoveObserver(this); }

// The active cell comes last because ItemOf searches the row map that ApplyRows builds.
void GridMirror::ApplyAll() {
  ApplyColumns();
  ApplyRows();
  ShowActiveCell();
}

void GridMirror::ApplyColumns() {
  std::vector<native::GridColumnPlan> columns;
  // Row 0 of the model holds the header texts and column 0 the row headings, so a model of 3
  // columns gives the list 4.
  columns.push_back({std::string(m_grid.model().data(0, 0)), m_grid.ColumnWidth(0)});
  for (long col = 1; col <= m_grid.model().columnCount(); ++col)
    columns.push_back({std::string(m_grid.model().data(0, col)), m_grid.ColumnWidth(col)});
  m_dialog.SetGridColumns(m_control, columns, m_grid.HeaderHeight() > 0);
}

void GridMirror::ApplyRows() {
  // Filled in ascending order, which the binary search in ItemOf relies on. With 5 rows and row 2
  // hidden it holds 1, 3, 4, 5: item 1 is row 3, and row 2 has no item.
  m_rows.clear();
  const GridModel& model = m_grid.model();
  for (long row = 1; row <= model.rowCount(); ++row)
    if (!model.isRowHidden(row)) m_rows.push_back(row);
  m_dialog.SetGridItems(m_control, int(m_rows.size()));
}

void GridMirror::ShowActiveCell() {
  // The active mark is worked out in CellOf while drawing, so the cell that lost it must be drawn
  // again as well as the new one.
  m_dialog.Repaint(m_control);
  const int item = ItemOf(m_grid.activeRow);
  if (item >= 0) m_dialog.ShowGridItem(m_control, item);
}

bool GridMirror::ActiveCellCenter(int* screenX, int* screenY) {
  ShowActiveCell();
  return m_dialog.GridCellCenter(m_control, ItemOf(m_grid.activeRow), int(m_grid.activeColumn), screenX, screenY);
}

long GridMirror::RowOf(int item) const {
  // The sign is tested before the cast, which would turn -1 into a huge index. 0 can mean none
  // because the mapped rows start at 1.
  return item >= 0 && std::size_t(item) < m_rows.size() ? m_rows[std::size_t(item)] : 0;
}

int GridMirror::ItemOf(long row) const {
  const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), row);
  return at != m_rows.end() && *at == row ? int(at - m_rows.begin()) : -1;
}

native::CellView GridMirror::CellOf(int item, int column) const {
  native::CellView cell;
  const long row = RowOf(item);
  if (row <= 0) return cell;
  const std::string_view text = m_grid.model().data(row, column);
  if (column == 0) {
    cell.heading = true;
    // The number is the model's row, not the list's item, so it skips over hidden rows.
    cell.text = text.empty() ? std::to_string(row) : std::string(text);
    return cell;
  }
  cell.text = std::string(text);
  cell.active = row == m_grid.activeRow && column == m_grid.activeColumn;
  return cell;
}

// Nothing to do before a change: the list is updated from the model's new state in EndChange.
void GridMirror::BeginChange(const GridChange&) {}

void GridMirror::EndChange(const GridChange& change) {
  if (!m_grid.model().redraw()) return;  // told again as one Reset when painting comes back
  switch (change.kind) {
    case GridChange::Cells:
      // Header texts are kept by the list's columns, so a repaint alone would not renew them when
      // row 0 is touched.
      if (change.first == 0) ApplyColumns();
      m_dialog.Repaint(m_control);
      break;
    case GridChange::Reset:  // header texts too may have changed meanwhile
      ApplyColumns();
      ApplyRows();
      break;
    default: ApplyRows(); break;
  }
}

}  // namespace uikit::win32
