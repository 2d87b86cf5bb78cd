#pragma once
// CBarTableDlg: the reinforcing-bar table editor, main dialog 9000: five
// columns (nominal size, diameter, perimeter, area, mass), each with a
// display filter behind its header button; its CSV lines hold the nominal
// size and the diameter.
#include "comp_cond.h"
#include "filter_button.h"
#include "list_base_dlg.h"
#include "rebar_ids.h"
#include "rebar_kikaku.h"
#include "uikit/data_exchange.h"

class CBarTableDlg : public CListBaseDlg {
 public:
  CBarTableDlg(CBarKikaku* table, CWnd* parent);
  ~CBarTableDlg() override;

  UINT GetContextMenuId() override;
  void OnContextMenuCommand(UINT command) override;
  void FilterColumn(int col, char* visible) override;
  void SetFilterListIndex(int col, int index) override;
  int GetFilterListIndex(int col) override;
  void ResetFilters() override;
  void GetRowTexts(CStringList* texts) override;
  bool ImportCsvLine(int lineNo, const char* line) override;
  bool AddFromDialog(CEditBaseDlg* dialog, int* row) override;
  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;
  void FillGrid() override;
  void RefreshView() override;  // EnableButtons, then FillGrid
  void UpdateFilterIndicators() override;
  BOOL OnInitDialog() override;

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
  void OnHeader5() { OnHeader(5); }

  CBarKikaku* m_pKikaku;
  CCompCond m_cond[rebar::kColumns];  // column c's at index c - 1
  int m_nListIndex[rebar::kColumns] = {};
  CFilterButton m_header[rebar::kColumns];
  CButton m_btnDelete;
  CButton m_btnChange;
  CButton m_btnExport;
  CComboBox m_cmbPattern;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
