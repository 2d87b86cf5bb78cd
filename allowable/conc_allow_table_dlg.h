#pragma once
// CConcAllowTableDlg: the main dialog of concallowtab, "鉄筋コンクリートの
// 許容応力度": the 11 rows of the current pattern, one per design strength
// (the grid's row headers), five values a row, 0 shown as an empty cell.
#include "allow_table_dlg.h"
#include "conc_allow_kikaku.h"

class CConcAllowTableDlg : public CAllowTableDlg {
 public:
  CConcAllowTableDlg(CConcAllowKikaku* table, CWnd* parent);
  ~CConcAllowTableDlg() override;

  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;  // in place: no duplicate test, no reordering
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;
  void FillGrid() override;

 protected:
  void OnChange() override;

  CConcAllowKikaku* m_pKikaku;
};
