#pragma once
// CPipeTableDlg: the steel-pipe table editor, main dialog 1000: ten columns
// (D, t, A, W, I, Z and the four grade marks), display filters on D and t
// behind their header buttons; its CSV lines hold D, t and the four flags.
#include <cstdint>
#include <unordered_set>

#include "comp_cond.h"
#include "filter_button.h"
#include "list_base_dlg.h"
#include "pipe_ids.h"
#include "pipe_kikaku.h"
#include "uikit/data_exchange.h"

class CPipeTableDlg : public CListBaseDlg {
 public:
  CPipeTableDlg(CPipeKikaku* table, CWnd* parent);
  ~CPipeTableDlg() override;

  UINT GetContextMenuId() override;
  void OnContextMenuCommand(UINT command) override;
  void FilterColumn(int col, char* visible) override;
  void SetFilterListIndex(int col, int index) override;
  int GetFilterListIndex(int col) override;
  void ResetFilters() override;
  void GetRowTexts(CStringList* texts) override;
  // An import keeps an index of the sizes for its duplicate test and puts
  // the entries in order once, at its end.
  void BeginImport() override;
  bool ImportCsvLine(int lineNo, const char* line) override;
  void EndImport() override;
  bool AddFromDialog(CEditBaseDlg* dialog, int* row) override;
  bool ChangeFromDialog(CEditBaseDlg* dialog, int* row) override;
  void LoadIntoDialog(CEditBaseDlg* dialog, int row) override;
  void FillGrid() override;
  void RefreshView() override;  // EnableButtons, then FillGrid
  void UpdateFilterIndicators() override { MarkHeaders(); }
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void EnableButtons();
  void MarkHeaders();

  void OnSelchangePatternCombo() { OnSelchangePattern(); }
  void OnPatternNames() { EditPatternNames(); }
  void OnVersion() { ShowVersion(); }
  void OnAdd();
  void OnChange();
  void OnDelete() { DeleteSelectedRow(); }
  void OnGridDblClick(long col, long row);
  void OnImport() { ImportCsv(); }
  void OnExport() { ExportCsv(); }
  void OnHeaderD();
  void OnHeaderT();

  // A size as the duplicate test sees it: D and t at 0.01 mm.
  struct SizeKey {
    double D, t;
    bool operator==(const SizeKey& other) const { return D == other.D && t == other.t; }
  };
  struct SizeKeyHash {
    std::size_t operator()(const SizeKey& key) const;
  };
  static SizeKey KeyOf(const PipeRecord& rec);

  CPipeKikaku* m_pKikaku;
  CCompCond m_cond[pipe::kColumns];  // column c's at index c - 1
  int m_nListIndex[pipe::kColumns] = {};
  CFilterButton m_btnHeaderD;
  CFilterButton m_btnHeaderT;
  CFilterButton* m_header[pipe::kHeaderButtons] = {&m_btnHeaderD, &m_btnHeaderT};
  CButton m_btnChange;
  CButton m_btnExport;
  CButton m_btnDelete;
  CComboBox m_cmbPattern;
  CSpreadSheet m_grid;
  // While an import runs: the sizes in the table, and whether the entries
  // wait for their sort.
  std::unordered_set<SizeKey, SizeKeyHash> m_importSizes;
  bool m_bImportUnsorted = false;

  DECLARE_MESSAGE_MAP()
};
