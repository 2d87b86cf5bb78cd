#pragma once
// The grid as a virtual report-mode list view (LVS_OWNERDATA): the list
// holds no text; it asks for each cell it paints (LVN_GETDISPINFO), so that
// 10,000 rows open as fast as ten. Its column 0 is the row headers; the
// model's data columns follow. The active cell is painted highlighted
// through custom draw, and the list's own selection is never shown.
#include <windows.h>

#include <vector>

#include "native/native.h"

namespace uikit::win32::native {

class GridList {
 public:
  void Attach(HWND list);
  void SetColumns(HWND dialog, const std::vector<GridColumnPlan>& columns, bool headers);
  void SetItemCount(int count);
  void EnsureVisible(int item);
  int TopItem() const;
  // The centre of a cell on the screen; false when it is not in sight.
  bool CellCenter(int item, int column, int* screenX, int* screenY) const;
  // The cell under a screen point: list item and column, -1 where there is none.
  void HitTest(int screenX, int screenY, int* item, int* column) const;

 private:
  friend bool HandleGridNotify(GridList&, DialogEvents&, int, const NMHDR*, bool, LRESULT*);
  HWND m_list = nullptr;
  int m_columns = 0;    // list columns, the row headers' included
  std::wstring m_text;  // the cell text handed to the list last
};

// A notification of the grid's list view: true (with the answer) when taken.
bool HandleGridNotify(GridList& grid, DialogEvents& events, int control, const NMHDR* header, bool applying,
                      LRESULT* result);

}  // namespace uikit::win32::native
