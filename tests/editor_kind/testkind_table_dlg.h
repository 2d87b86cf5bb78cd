#pragma once
// CTestKindTableDlg: the test kind's main dialog 7000 on CListBaseDlg, built
// the way every library's main dialog is: its pattern combo and grid bound
// for the base, the repeated command handlers, EnableButtons, the context
// menu 5500, and one header button per column. Its display filter is the
// simplest there is: a header button filters its column to the active row's
// text, or clears that column's filter when it has one.
#include "filter_button.h"
#include "list_base_dlg.h"
#include "testkind_ids.h"
#include "testkind_kikaku.h"
#include "uikit/data_exchange.h"

class CTestKindTableDlg : public CListBaseDlg {
 public:
  CTestKindTableDlg(CTestKindKikaku* table, CWnd* parent);
  ~CTestKindTableDlg() override;

  UINT GetContextMenuId() override;
  void OnContextMenuCommand(UINT command) override;
  void FilterColumn(int col, char* visible) override;
  void ResetFilters() override;
  bool ImportCsvLine(int lineNo, const char* line) override;
  bool AddFromDialog(CEditBaseDlg* dialog, int* row) override;
  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;
  void FillGrid() override;
  void RefreshView() override;  // EnableButtons, then the base's
  void UpdateFilterIndicators() override;
  BOOL OnInitDialog() override;  // the base's, then the header buttons owner-drawn

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void EnableButtons();

  void OnSelchangePatternCombo() { OnSelchangePattern(); }
  void OnPatternNames() { EditPatternNames(); }
  void OnVersion() { ShowVersion(); }
  void OnAdd();
  void OnChange();
  void OnDelete() { DeleteSelectedRow(); }
  void OnGridDblClick(long col, long row);
  void OnHeader(int col);
  void OnHeader1() { OnHeader(1); }
  void OnHeader2() { OnHeader(2); }
  void OnHeader3() { OnHeader(3); }
  void OnHeader4() { OnHeader(4); }

  CTestKindKikaku* m_pKikaku;
  CString m_strFilter[testkind::kColumns];  // column c's text at index c - 1; "" = no filter
  CFilterButton m_header[testkind::kColumns];
  CButton m_btnChange;
  CButton m_btnDelete;
  CComboBox m_cmbPattern;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
