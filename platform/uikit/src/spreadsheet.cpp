// CSpreadSheet: the editors' grid operations over the grid window's model
// and control state.
#include "uikit/spreadsheet.h"

#include "internal.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"

// Works on a grid window through two cells kept in its control state: the current one, which
// SetCol and SetRow choose, and the active one, which SetAction moves to the current one. GetText
// and the row hiding calls read the current cell, so it has to be set before them; SetText names
// its own cell and leaves the current one alone. Operations reach the grid through Grid(), and
// without one the setters do nothing and the getters return a fallback value.
bool CSpreadSheet::AcceptsControl(uikit::ControlKind kind) const { return kind == uikit::ControlKind::Grid; }

uikit::GridControl* CSpreadSheet::Grid(const char* operation) const {
  uikit::Window* w = uikit::internal::BoundKind(this, uikit::ControlKind::Grid, operation);
  return w ? w->grid() : nullptr;
}

// Reads the grid straight from the bound window, with no operation name to pass on; null when
// there is no window or it has no grid.
uikit::GridModel* CSpreadSheet::GetModel() const {
  uikit::GridControl* grid = m_hWnd ? m_hWnd->grid() : nullptr;
  return grid ? &grid->model() : nullptr;
}

void CSpreadSheet::SetAction(long action) {
  uikit::GridControl* grid = Grid("CSpreadSheet::SetAction");
  if (!grid) return;
  uikit::GridModel& model = grid->model();
  if (action == kActionActivateCell) {
    // Cells count from 1 here. With 10 rows, a current row of 0 or 11 leaves the active cell as it
    // was.
    if (grid->currentColumn < 1 || grid->currentColumn > model.columnCount() || grid->currentRow < 1 ||
        grid->currentRow > model.rowCount())
      return;
    grid->activeColumn = grid->currentColumn;
    grid->activeRow = grid->currentRow;
    grid->KeepActiveCellShown();  // a row hidden by a filter cannot be the one highlighted
    m_hWnd->Invalidate();
  } else if (action == kActionDeleteRow) {
    // The row deleted is the current one, not the active one.
    model.DeleteRowMovingUp(grid->currentRow);
  }
}

long CSpreadSheet::GetActiveRow() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetActiveRow");
  // Without a grid the active row is -1, while GetRow answers 0.
  return grid ? grid->activeRow : -1;
}

long CSpreadSheet::GetActiveCol() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetActiveCol");
  return grid ? grid->activeColumn : -1;
}

void CSpreadSheet::SetCol(long col) {
  // Stored without a range check; SetAction tests the range when the cell is to become active.
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetCol")) grid->currentColumn = col;
}

long CSpreadSheet::GetCol() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetCol");
  return grid ? grid->currentColumn : 0;
}

void CSpreadSheet::SetRow(long row) {
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetRow")) grid->currentRow = row;
}

long CSpreadSheet::GetRow() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetRow");
  return grid ? grid->currentRow : 0;
}

long CSpreadSheet::GetMaxCols() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetMaxCols");
  return grid ? grid->model().columnCount() : 0;
}

long CSpreadSheet::GetMaxRows() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetMaxRows");
  return grid ? grid->model().rowCount() : 0;
}

void CSpreadSheet::SetMaxRows(long rows) {
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetMaxRows")) {
    grid->model().SetRowCount(rows);
    // Comes after the new count is set, so that the active cell is judged against the rows that
    // now exist.
    grid->KeepActiveCellShown();
  }
}

void CSpreadSheet::SetReDraw(BOOL on) {
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetReDraw")) grid->model().SetRedraw(on != FALSE);
}

BOOL CSpreadSheet::GetReDraw() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetReDraw");
  return grid && grid->model().redraw() ? TRUE : FALSE;
}

void CSpreadSheet::SetRowHidden(BOOL hidden) {
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetRowHidden")) {
    grid->model().SetRowHidden(grid->currentRow, hidden != FALSE);
    // While painting is off (a filter pass), the active cell finds its row
    // once painting comes back, among the rows then shown.
    if (m_hWnd->redraw()) grid->KeepActiveCellShown();
  }
}

BOOL CSpreadSheet::GetRowHidden() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetRowHidden");
  return grid && grid->model().isRowHidden(grid->currentRow) ? TRUE : FALSE;
}

CString CSpreadSheet::GetText() const {
  uikit::GridControl* grid = Grid("CSpreadSheet::GetText");
  if (!grid) return CString();
  const std::string_view text = grid->model().data(grid->currentRow, grid->currentColumn);
  // Built from pointer and length, because a string_view need not end in a null character.
  return CString(text.data(), int(text.size()));
}

void CSpreadSheet::SetText(long col, long row, std::string_view text) {
  // The model takes the row first, this class the column first.
  if (uikit::GridControl* grid = Grid("CSpreadSheet::SetText")) grid->model().SetText(row, col, text);
}

void CSpreadSheet::SetText(long col, long row, const VARIANT& value) { SetText(col, row, value.text()); }

// Null is written as empty text. The explicit string_view picks the overload that writes to the
// model; a plain pointer would call this one again without end.
void CSpreadSheet::SetText(long col, long row, LPCTSTR text) { SetText(col, row, std::string_view(text ? text : "")); }

void CSpreadSheet::SetText(long col, long row, const CString& text) { SetText(col, row, std::string_view(text.str())); }

void CSpreadSheet::Refresh() {
  // Grid() serves only as the check here; the repaint is asked of the window.
  if (Grid("CSpreadSheet::Refresh")) m_hWnd->Invalidate();
}
