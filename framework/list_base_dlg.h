#pragma once
// CListBaseDlg: the grid editor base of every library's main dialog (its
// table editor). It links the table object, the pattern-name list and the
// derived dialog's pattern combo and grid; it fills the dialog when it is
// first shown, switches patterns, offers and makes the saves, runs the
// grid's context menu and the version dialog, adds, changes and deletes
// entries through the kind's virtual operations, and runs the filter pass.
//
// Grid and table: after every fill, grid row r (1-based) shows entry r of the
// current pattern, the grid has exactly as many data rows as the table has
// entries, and hidden (filtered) rows keep their numbers.
//
// Sections: construction and flags | the kind's operations | pattern and
// saves | entries | filters | helpers for the kinds' main dialogs.
#include <initializer_list>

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

  CComboBox* m_pPatternCombo;
  CSpreadSheet* m_pGrid;
  CPattranList* m_pPattranList;
  CKikakuBase* m_pTable;
  bool m_bModified = false;
  bool m_bSaved = false;

  DECLARE_MESSAGE_MAP()

 private:
  bool m_bFilled = false;  // the first fill has run
};
