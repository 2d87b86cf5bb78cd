#pragma once
// CListBaseDlg: the grid editor base of every library's main dialog (its
// table editor). It links the table object, the pattern-name list and the
// derived dialog's pattern combo and grid; it fills the dialog when it is
// first shown, switches patterns, offers and makes the saves, runs the
// grid's context menu and the version dialog, adds, changes and deletes
// entries through the kind's virtual operations, runs the filter pass and
// the columns' selection dialogs, and imports and exports CSV files.
//
// Grid and table: after every fill, grid row r (1-based) shows entry r of the
// current pattern, the grid has exactly as many data rows as the table has
// entries, and hidden (filtered) rows keep their numbers.
//
// Sections: construction and flags | the kind's operations | pattern and
// saves | entries | filters | CSV import and export | helpers for the
// kinds' main dialogs.
#include <initializer_list>
#include <string>

#include "comp_cond.h"
#include "editor_ids.h"
#include "kikaku_base.h"
#include "pattran_list.h"
#include "uikit/controls.h"
#include "uikit/cstring.h"
#include "uikit/spreadsheet.h"
#include "uikit/wnd.h"

class CEditBaseDlg;

class CListBaseDlg : public CDialog {
 public:
  // ---------------------------------------------------------------- construction and flags

  // The combo and the grid are members of the derived dialog, bound by its
  // data exchange; names is the table's pattern-name list. Nothing is owned.
  CListBaseDlg(CKikakuBase* table, CComboBox* combo, CSpreadSheet* grid, CPattranList* names, UINT template_id,
               CWnd* parent);
  ~CListBaseDlg() override;

  // The entries in memory differ from the current pattern's file.
  bool IsModified() const { return m_bModified; }
  // A pattern file was written while the dialog ran; never cleared.
  bool WasSaved() const { return m_bSaved; }

  // ---------------------------------------------------------------- the kind's operations

  virtual UINT GetContextMenuId() = 0;                  // the grid's menu; its commands are the first popup's items
  virtual void OnContextMenuCommand(UINT command) = 0;  // other commands than the menu's: nothing
  // Clears visible[row] (rows 1..GetMaxRows) for the rows that column col's
  // filter rejects; the grid's current column is col already.
  virtual void FilterColumn(int col, char* visible) = 0;
  virtual void SetFilterListIndex(int col, int index);  // remembers the selection list's position; base: nothing
  virtual int GetFilterListIndex(int col);              // the remembered position; base: -1
  virtual void ResetFilters() = 0;                      // every column unfiltered; neither re-filters nor redraws
  // Appends the CSV fields of the grid's current row; base: the text of
  // every column 1..GetMaxCols.
  virtual void GetRowTexts(CStringList* texts);
  virtual bool ImportCsvLine(int lineNo, const char* line) = 0;  // false: the line is unreadable
  // An import's lines run between these two, over the emptied table: a kind
  // that keeps an index of its entries while it imports builds it in the
  // first, and drops it, with the entries put in order, in the second.
  // Base: nothing.
  virtual void BeginImport() {}
  virtual void EndImport() {}
  // Stores the entry confirmed in the dialog as a new entry; on true *row is
  // its grid row after the kind's ordering. False: nothing stored (the kind
  // has told the user why).
  virtual bool AddFromDialog(CEditBaseDlg* dialog, int* row) = 0;
  // Stores the edited entry over grid row *row; on true *row is its new grid row.
  virtual bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) = 0;
  virtual void LoadIntoDialog(CEditBaseDlg* dialog, int row) = 0;  // entry of grid row into the dialog's data block
  // Every entry of the current pattern into the grid (row count = entries,
  // row r = entry r), then the display filters where the kind has them.
  virtual void FillGrid() = 0;
  virtual void RefreshView();                // the grid and the dialog's own controls after a change; base: FillGrid
  virtual void UpdateFilterIndicators() = 0;  // header buttons marked from their columns' filters

  // ---------------------------------------------------------------- pattern and saves

  BOOL OnInitDialog() override;  // the class library's start, then the pattern combo; TRUE
  void FillPatternCombo();       // the names again, the selected position kept (none: the first)
  void OnSelchangePattern();     // switch to the pattern chosen in the combo
  void EditPatternNames();       // the rename dialog; the combo refilled after OK
  // Offers to save the current pattern when it is modified. True when the
  // pattern is safe: not modified, saved, or the user chose not to save.
  // False only when a save was asked for and failed (the box has said so):
  // the changes are still in memory and still marked modified.
  bool SaveIfModified();
  void OnOK() override;      // "保存終了": writes a modified pattern, then ends; a failed write keeps the dialog open
  void OnCancel() override;  // "ｷｬﾝｾﾙ", Esc, the close box: the save offer first
  void ShowVersion();        // the version dialog of the library's own module

  // ---------------------------------------------------------------- entries

  void AddEntry(CEditBaseDlg* dialog);     // the add flow with the entry dialog, not yet shown
  bool CanAddEntry();                      // one more entry fits; otherwise a message and false
  void SelectNewRow(int row);              // after an add: SelectRow
  void ChangeEntry(CEditBaseDlg* dialog);  // the change flow on the active row (the add flow on an empty table)
  void SelectChangedRow(int row);          // after a change: SelectRow
  // Refreshes the view, makes cell (1, row) active when row is a data row,
  // and marks the pattern modified.
  void SelectRow(int row);
  bool DeleteSelectedRow();  // asks, then deletes the active row; true when a row went

  // ---------------------------------------------------------------- filters

  // The filter pass: one visibility byte per row, FilterColumn for every
  // column, then each row hidden or shown once, with the grid's redrawing
  // suspended for the whole pass.
  void ApplyFilters();
  // "すべて表示(&A)": every column unfiltered, its header button and rows shown so.
  void ShowAllRows() {
    ResetFilters();
    UpdateFilterIndicators();
    ApplyFilters();
  }
  // The entry menu (5500) of a kind whose rows filter: add and change through
  // the kind's own steps, delete, and show all rows.
  template <class Add, class Change>
  void RunEntryMenuCommand(UINT command, Add add, Change change) {
    switch (command) {
      case kEntryMenuAdd: add(); break;
      case kEntryMenuChange: change(); break;
      case kEntryMenuDelete: DeleteSelectedRow(); break;
      case kEntryMenuShowAll: ShowAllRows(); break;
      default: break;
    }
  }
  // For the grid's current column: clears visible[row] of every row whose
  // cell, read as a number (an empty cell reads as 0), fails the condition.
  void FilterNumericColumn(CCompCond* condition, char* visible);
  // The selection dialog of a number column (flags of CSelCond); on OK the
  // new condition goes into *condition, the column's list position is
  // remembered, and the rows are filtered again. Cancel changes nothing.
  void SelectNumericFilter(CCompCond* condition, int column, const char* caption, int flags);
  // The same for a text column: on OK the chosen text ("" for all) goes into
  // *text, and the rows are filtered again.
  void SelectStringFilter(CString* text, int column, const char* caption, int flags);
  // Appends the column's distinct cell texts, hidden rows included, in the
  // order of code page 932 characters (uikit::Cp932Compare).
  void CollectColumnValues(int column, CStringList* out);

  // ---------------------------------------------------------------- CSV import and export

  // The current pattern to a comma-separated file chosen in the save dialog,
  // one line per entry in grid order (hidden rows too), written whole
  // through the file layer; a file that cannot be written is reported.
  void ExportCsv();
  // Grid row `row` as one CSV line (its fields trimmed, CR LF) onto *out.
  void WriteCsvRow(std::string* out, int row);
  // The save offer, then the file chosen in the open dialog in place of the
  // current pattern's entries. A file that cannot be read is reported and
  // changes nothing; an unreadable line stops the import with its message
  // and keeps the entries read before it.
  void ImportCsv();
  // "<path>を読み込めませんでした。" and why ("ERROR", stop icon), owned by the
  // dialog; error is an errno value or uikit::kNotRegularFile.
  void ShowCsvUnreadable(const char* path, int error);

  // Bytes of an input line before its line end; longer lines are read in
  // pieces of kCsvLineRead bytes, each a line of its own.
  static constexpr int kCsvLineBuffer = 2000;
  static constexpr int kCsvLineRead = kCsvLineBuffer - 1;
  static constexpr int kCsvMaxLineBytes = kCsvLineBuffer - 2;
  // Characters of one numeric field's text; a longer field is unreadable.
  static constexpr int kCsvMaxFieldChars = 255;
  // The numeric field that starts at byte *pos of line: an optional minus
  // sign, digits and at most one point, blanks and double quotes around it
  // ignored. On true *pos is past the field and its comma; an empty field
  // reads as -1.0. False: the field is not such a number.
  static bool ParseCsvDouble(double* value, int* pos, const char* line);
  // The same for an integer: an empty field reads as 0; a value outside the
  // 32-bit range is refused.
  static bool ParseCsvInt(int* value, int* pos, const char* line);
  // The commas outside double quotes; the trail byte of a double-byte
  // character is never taken for a comma or a quote.
  static int CountCsvSeparators(const char* line);

 protected:
  // ---------------------------------------------------------------- helpers for the kinds' main dialogs

  // EnableButtons of a kind: the controls enabled when GetKikakuSu() is not 0
  // (a negative answer counts as not 0), disabled when it is 0.
  void EnableEntryButtons(std::initializer_list<CWnd*> controls);
  // Whether row is a data row of the grid (1..GetMaxRows).
  bool IsDataRow(long row) const;

  // The first fill, once, when the dialog is first shown (the hide at the
  // end of a run and later show notifications leave the grid alone).
  void OnShowWindow(BOOL show, UINT status);
  // The grid's context menu, after the cell under the pointer became active.
  void OnContextMenu(CWnd* window, CPoint point);
  // The Delete key in the grid runs the menu's delete command, where the
  // menu has one, on the active row.
  BOOL PreTranslateMessage(MSG* msg) override;

  CComboBox* m_pPatternCombo;
  CSpreadSheet* m_pGrid;
  CPattranList* m_pPattranList;
  CKikakuBase* m_pTable;
  bool m_bModified = false;
  bool m_bSaved = false;

  DECLARE_MESSAGE_MAP()

 private:
  // WritePatan with the flags after it: true when written (no longer
  // modified). A failure keeps the changes modified, yet counts as a save
  // when the file holds them all the same (only its folder sync failed), so
  // that the host hears that the file changed.
  bool WriteCurrentPattern();
  // The delete command of the grid's context menu; 0 when it has none.
  UINT DeleteCommand();

  bool m_bFilled = false;  // the first fill has run
};
