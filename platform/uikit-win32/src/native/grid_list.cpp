// The grid's list view: columns from the template, the cells asked for as
// they are painted, the active cell highlighted, and clicks reported with
// the cell under them.
#include "native/grid_list.h"

#include <commctrl.h>
#include <windowsx.h>

#include "native/wide.h"

namespace uikit::win32::native {

void GridList::Attach(HWND list) {
  m_list = list;
  ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
}

void GridList::SetColumns(HWND dialog, const std::vector<GridColumnPlan>& columns, bool headers) {
  if (!m_list) return;
  SetWindowRedraw(m_list, FALSE);
  while (m_columns > 0) ListView_DeleteColumn(m_list, --m_columns);
  for (const GridColumnPlan& column : columns) {
    RECT width{0, 0, column.width, 0};
    MapDialogRect(dialog, &width);
    std::wstring text = Wide(column.header);
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    entry.fmt = m_columns == 0 ? LVCFMT_LEFT : LVCFMT_CENTER;
    entry.cx = width.right;
    entry.pszText = text.data();
    SendMessageW(m_list, LVM_INSERTCOLUMNW, WPARAM(m_columns), reinterpret_cast<LPARAM>(&entry));
    ++m_columns;
  }
  LONG_PTR style = GetWindowLongPtrW(m_list, GWL_STYLE);
  style = headers ? (style & ~LVS_NOCOLUMNHEADER) : (style | LVS_NOCOLUMNHEADER);
  SetWindowLongPtrW(m_list, GWL_STYLE, style);
  SetWindowRedraw(m_list, TRUE);
  InvalidateRect(m_list, nullptr, TRUE);
}

void GridList::SetItemCount(int count) {
  if (!m_list) return;
  // The scroll position stays where it is: a change of one row must not jump.
  ListView_SetItemCountEx(m_list, count, LVSICF_NOSCROLL);
  InvalidateRect(m_list, nullptr, FALSE);
}

void GridList::EnsureVisible(int item) {
  if (m_list && item >= 0) ListView_EnsureVisible(m_list, item, FALSE);
}

int GridList::TopItem() const { return m_list ? ListView_GetTopIndex(m_list) : 0; }

bool GridList::CellCenter(int item, int column, int* screenX, int* screenY) const {
  if (!m_list || item < 0 || column < 0 || column >= m_columns) return false;
  RECT cell{};
  cell.top = column;
  cell.left = LVIR_LABEL;
  if (!SendMessageW(m_list, LVM_GETSUBITEMRECT, WPARAM(item), reinterpret_cast<LPARAM>(&cell))) return false;
  RECT client;
  GetClientRect(m_list, &client);
  POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  if (!PtInRect(&client, at)) return false;
  ClientToScreen(m_list, &at);
  *screenX = at.x;
  *screenY = at.y;
  return true;
}

void GridList::HitTest(int screenX, int screenY, int* item, int* column) const {
  *item = -1;
  *column = -1;
  if (!m_list) return;
  LVHITTESTINFO hit{};
  hit.pt = {screenX, screenY};
  ScreenToClient(m_list, &hit.pt);
  if (ListView_SubItemHitTest(m_list, &hit) < 0 || !(hit.flags & LVHT_ONITEM)) return;
  *item = hit.iItem;
  *column = hit.iSubItem;
}

namespace {

// The cell of a click notification's point.
void CellAtClick(const GridList& grid, HWND list, const NMITEMACTIVATE& click, int* item, int* column) {
  POINT at = click.ptAction;
  ClientToScreen(list, &at);
  grid.HitTest(at.x, at.y, item, column);
}

LRESULT CustomDraw(DialogEvents& events, int control, NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      // The list's own selection is not the grid's: only the active cell shows.
      draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      const CellView cell = events.CellOf(control, int(draw.nmcd.dwItemSpec), draw.iSubItem);
      draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
      if (cell.active) {
        draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
      } else if (cell.heading) {
        draw.clrText = GetSysColor(COLOR_BTNTEXT);
        draw.clrTextBk = GetSysColor(COLOR_BTNFACE);
      } else {
        draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
        draw.clrTextBk = GetSysColor(COLOR_WINDOW);
      }
      return CDRF_NEWFONT;
    }
    default: return CDRF_DODEFAULT;
  }
}

}  // namespace

bool HandleGridNotify(GridList& grid, DialogEvents& events, int control, const NMHDR* header, bool applying,
                      LRESULT* result) {
  switch (header->code) {
    case LVN_GETDISPINFOW: {
      auto* info = const_cast<NMLVDISPINFOW*>(reinterpret_cast<const NMLVDISPINFOW*>(header));
      if (!(info->item.mask & LVIF_TEXT)) return true;
      grid.m_text = Wide(events.CellOf(control, info->item.iItem, info->item.iSubItem).text);
      info->item.pszText = grid.m_text.data();  // valid until the next cell is asked for
      return true;
    }
    case NM_CUSTOMDRAW:
      *result =
          CustomDraw(events, control, *const_cast<NMLVCUSTOMDRAW*>(reinterpret_cast<const NMLVCUSTOMDRAW*>(header)));
      return true;
    case NM_CLICK:
    case NM_DBLCLK: {
      if (applying) return true;
      int item = -1, column = -1;
      CellAtClick(grid, header->hwndFrom, *reinterpret_cast<const NMITEMACTIVATE*>(header), &item, &column);
      if (item >= 0 && column >= 0) events.CellClicked(control, item, column, header->code == NM_DBLCLK);
      return true;
    }
    case NM_RCLICK: {
      if (applying) return true;
      const auto& click = *reinterpret_cast<const NMITEMACTIVATE*>(header);
      POINT at = click.ptAction;
      ClientToScreen(header->hwndFrom, &at);
      int item = -1, column = -1;
      grid.HitTest(at.x, at.y, &item, &column);
      events.RightClick(control, at.x, at.y, item, column);
      *result = TRUE;  // no WM_CONTEXTMENU after it
      return true;
    }
    case LVN_ENDSCROLL:
      if (!applying) events.GridScrolled(control, grid.TopItem());
      return true;
    default: return false;
  }
}

}  // namespace uikit::win32::native
