#pragma once
// GridMirror: the grid model as its list view reads it. The list shows the
// rows that are not hidden, in order; the mirror keeps which model row each
// list item is, and tells the list its item count and columns again after
// each change of the model.
#include <vector>

#include "native/native.h"
#include "uikit/grid_control.h"
#include "uikit/window.h"

namespace uikit::win32 {

class GridMirror final : public GridObserver {
 public:
  GridMirror(Window& window, native::DialogWindow& dialog, int control);
  ~GridMirror() override;
  GridMirror(const GridMirror&) = delete;
  GridMirror& operator=(const GridMirror&) = delete;

  // The columns, headers and rows as the model has them now.
  void ApplyAll();
  // The active cell shown (after it moved).
  void ShowActiveCell();
  // Model rows of list items and back (-1 / 0 for none).
  long RowOf(int item) const;
  int ItemOf(long row) const;
  native::CellView CellOf(int item, int column) const;
  // Where a menu asked from the keyboard opens: the active cell's centre
  // (scrolled into sight); false without an active cell in sight.
  bool ActiveCellCenter(int* screenX, int* screenY);

  void BeginChange(const GridChange& change) override;
  void EndChange(const GridChange& change) override;

 private:
  void ApplyRows();
  void ApplyColumns();

  Window& m_window;
  GridControl& m_grid;
  native::DialogWindow& m_dialog;
  int m_control;
  std::vector<long> m_rows;  // per list item, the model row
};

}  // namespace uikit::win32
