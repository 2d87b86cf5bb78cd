#pragma once
// CTestKindTableDlg: the test kind's main dialog 7000 on CListBaseDlg, built
// the way every library's main dialog is: its pattern combo and grid bound
// for the base, the repeated command handlers, EnableButtons, the context
// menu 5500, and one header button per column: the number columns filter
// by a display condition, the mark column by a text, as the kinds' editors
// do. Its CSV lines hold width, thickness, grade and the mark.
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
  void SetFilterListIndex(int col, int index) override;
  int GetFilterListIndex(int col) override;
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
  void OnImport() { ImportCsv(); }
  void OnExport() { ExportCsv(); }
  void OnHeader(int col);
  void OnHeader1() { OnHeader(1); }
  void OnHeader2() { OnHeader(2); }
  void OnHeader3() { OnHeader(3); }
  void OnHeader4() { OnHeader(4); }

  CTestKindKikaku* m_pKikaku;
  CCompCond m_cond[testkind::kColumns];  // column c's condition at index c - 1; the mark's is not used
  CString m_strMarkFilter;               // the mark column's text; "" = no filter
  int m_nListIndex[testkind::kColumns] = {};
  CFilterButton m_header[testkind::kColumns];
  CButton m_btnChange;
  CButton m_btnDelete;
  CComboBox m_cmbPattern;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
