#pragma once
// CPCSteelTableDlg: the main dialog 6606 of the three PC-steel libraries,
// titled with the build's kind caption followed by "の規格": the current
// pattern in four columns (name, A, Tus, Tys), add, change and delete with
// the entry dialog under the table's name and order rules, menu 6700. It has
// no display filters and no CSV import or export.
#include "list_base_dlg.h"
#include "pcsteel_kikaku.h"
#include "uikit/data_exchange.h"

class CPCSteelTableDlg : public CListBaseDlg {
 public:
  CPCSteelTableDlg(CString caption, CPCSteelKikaku* table, CWnd* parent);
  ~CPCSteelTableDlg() override;

  UINT GetContextMenuId() override;                  // 6700
  void OnContextMenuCommand(UINT command) override;  // 33000 add, 33001 change, 33002 delete
  void FilterColumn(int col, char* visible) override;
  int GetFilterListIndex(int col) override;  // 0
  void ResetFilters() override;
  void GetRowTexts(CStringList* texts) override;
  bool ImportCsvLine(int lineNo, const char* line) override;  // true, nothing stored: there is no import
  // A duplicate (same trimmed name, A at 0.01, whole Tus and Tys) is refused
  // with "入力された規格は登録済みです。"; otherwise the entry is stored and
  // the table put in the entry order; *row is its new place.
  bool AddFromDialog(CEditBaseDlg* dialog, int* row) override;
  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;
  void FillGrid() override;
  void RefreshView() override;  // EnableButtons, then FillGrid
  void UpdateFilterIndicators() override;
  BOOL OnInitDialog() override;  // the base's, then the title

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void EnableButtons();  // change and delete only while the table holds an entry

  void OnSelchangePatternCombo() { OnSelchangePattern(); }
  void OnPatternNames() { EditPatternNames(); }
  void OnVersion() { ShowVersion(); }
  void OnAdd();
  void OnChange();
  void OnDelete() { DeleteSelectedRow(); }
  void OnGridDblClick(long, long) { OnChange(); }

  CPCSteelKikaku* m_pKikaku;
  CString m_strCaption;
  CComboBox m_cmbPattern;
  CButton m_btnDelete;
  CButton m_btnChange;
  CSpreadSheet m_grid;

  DECLARE_MESSAGE_MAP()
};
