#pragma once
// CAllowTableDlg: what the two allowable-stress main dialogs (template 5011)
// share on CListBaseDlg. Their rows are fixed, so they only change a row in
// place: menu 5500 with "編集(&E)" alone, no add, delete, filters or CSV, and
// no buttons switched. The kinds supply the grid fill, the row dialog and
// how a row goes into it and back.
#include "list_base_dlg.h"
#include "uikit/data_exchange.h"

class CAllowTableDlg : public CListBaseDlg {
 public:
  CAllowTableDlg(CKikakuBase* table, CPattranList* names, CWnd* parent);
  ~CAllowTableDlg() override;

  UINT GetContextMenuId() override;                  // 5500 (the library's change-only menu)
  void OnContextMenuCommand(UINT command) override;  // 32772: OnChange
  void FilterColumn(int col, char* visible) override;
  int GetFilterListIndex(int col) override;  // 0
  void ResetFilters() override;
  void GetRowTexts(CStringList* texts) override;
  bool ImportCsvLine(int lineNo, const char* line) override;     // false: there is no import
  bool AddFromDialog(CEditBaseDlg* dialog, int* row) override;  // false: rows are never added
  void UpdateFilterIndicators() override;

 protected:
  // The row dialog of the kind, run by ChangeEntry on the active row.
  virtual void OnChange() = 0;

  void DoDataExchange(CDataExchange* dx) override;
  void OnSelchangePatternCombo() { OnSelchangePattern(); }
  void OnPatternNames() { EditPatternNames(); }
  void OnVersion() { ShowVersion(); }
  void OnChangeClicked() { OnChange(); }
  void OnGridDblClick(long, long) { OnChange(); }

  CComboBox m_cmbPattern;
  CButton m_btnChange;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
