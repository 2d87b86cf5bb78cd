#pragma once
// CSpreadSheet: the grid control of the table editors, a CWnd over a grid
// window (its GridModel and GridControl), with exactly the operations the
// editors use. Rows and columns of data count from 1; the current cell is the
// one addressed by the last SetCol and SetRow; the active cell is the user's
// selection. Its double-click event (11) reaches the dialog's message map
// with (column, row).
#include <string>
#include <string_view>

#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/wnd.h"

namespace uikit {
class GridControl;
class GridModel;
}  // namespace uikit

// A value passed to the grid: a text.
class UIKIT_API COleVariant {
 public:
  COleVariant() = default;
  COleVariant(LPCTSTR text) : m_text(text ? text : "") {}        // NOLINT: texts convert implicitly
  COleVariant(const CString& text) : m_text(text.str()) {}       // NOLINT
  std::string_view text() const { return m_text; }

 private:
  std::string m_text;
};
typedef COleVariant VARIANT;

class UIKIT_API CSpreadSheet : public CWnd {
 public:
  static constexpr long kActionActivateCell = 0;  // the current cell becomes the active cell
  static constexpr long kActionDeleteRow = 5;     // the current row goes, the rows below move up one
  static constexpr UINT kDblClickEvent = 11;      // (long col, long row)

  void SetAction(long action);  // other actions do nothing
  long GetActiveRow() const;    // -1 without a window
  long GetActiveCol() const;
  void SetCol(long col);
  long GetCol() const;
  void SetRow(long row);
  long GetRow() const;
  long GetMaxCols() const;
  long GetMaxRows() const;
  void SetMaxRows(long rows);   // exactly that many data rows (0: none)
  void SetReDraw(BOOL on);      // painting off while cells are written
  BOOL GetReDraw() const;
  void SetRowHidden(BOOL hidden);  // the current row; hidden rows keep their numbers
  BOOL GetRowHidden() const;
  CString GetText() const;      // the current cell's text (headers included: row or column 0)
  void SetText(long col, long row, const VARIANT& value);
  void SetText(long col, long row, LPCTSTR text);
  void SetText(long col, long row, const CString& text);
  void SetText(long col, long row, std::string_view text);
  void Refresh();

  // The model behind the grid, for views and tests (null without a window).
  uikit::GridModel* GetModel() const;

  bool AcceptsControl(uikit::ControlKind kind) const override;

 private:
  uikit::GridControl* Grid(const char* operation) const;
};
