#pragma once
// CHBeamTableDlg: the H-section table editor, main dialog 5011 on
// CListBaseDlg: fourteen grid columns (nominal size, the five dimensions,
// the eight properties), each with its header button and display filter
// (a text for the nominal size, a condition for the numbers), and the CSV
// line of one entry: 15 fields, the nominal size written as its two numbers.
#include "filter_button.h"
#include "hbeam_ids.h"
#include "hbeam_kikaku.h"
#include "list_base_dlg.h"
#include "uikit/data_exchange.h"

class CHBeamTableDlg : public CListBaseDlg {
 public:
  CHBeamTableDlg(CHBeamKikaku* table, CWnd* parent);
  ~CHBeamTableDlg() override;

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
  void RefreshView() override;  // EnableButtons, then the base's
  void UpdateFilterIndicators() override;
  BOOL OnInitDialog() override;  // the base's, then the header buttons owner-drawn

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void EnableButtons();
  void FilterByName(char* visible);  // column 1: the nominal-size text

  void OnSelchangePatternCombo() { OnSelchangePattern(); }
  void OnPatternNames() { EditPatternNames(); }
  void OnVersion() { ShowVersion(); }
  void OnAdd();
  void OnChange();
  void OnDelete() { DeleteSelectedRow(); }
  void OnGridDblClick(long col, long row);
  void OnImportCsv() { ImportCsv(); }
  void OnExportCsv() { ExportCsv(); }
  void OnNameHeader();
  void OnColumnHeader(int col);
  template <int Col>
  void OnHeader() { OnColumnHeader(Col); }

  CHBeamKikaku* m_pKikaku;
  CCompCond m_cond[hbeam::kColumns];  // column col's condition at index col - 1; index 0 unused
  CString m_strNameFilter;            // the nominal size chosen for column 1; "" = no filter
  int m_nListIndex[hbeam::kColumns] = {};
  CFilterButton* m_pHeader[hbeam::kColumns];
  CButton m_btnExport;
  CButton m_btnChange;
  CButton m_btnDelete;
  CFilterButton m_header[hbeam::kColumns];
  CComboBox m_cmbPattern;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
