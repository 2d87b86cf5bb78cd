#pragma once
// CSteelAllowTableDlg: the main dialog of steelallowtab, "鋼管の許容応力度":
// the 4 rows of the current pattern, one per material grade (the grid's row
// headers, "400材" .. "570材", which the row dialog shows as the row's
// name), four whole values a row, 0 shown as an empty cell.
#include "allow_table_dlg.h"
#include "steel_allow_kikaku.h"

class CSteelAllowTableDlg : public CAllowTableDlg {
 public:
  CSteelAllowTableDlg(CSteelAllowKikaku* table, CWnd* parent);
  ~CSteelAllowTableDlg() override;

  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;  // in place: no duplicate test, no reordering
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;     // the values and the row header as the name
  void FillGrid() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnChange() override;

  CSteelAllowKikaku* m_pKikaku;
  CButton m_btnCancel;
};
