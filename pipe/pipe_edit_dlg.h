#pragma once
// CPipeEditDlg: the entry dialog 1002 of one pipe size (outer diameter,
// wall thickness, the four grade flags), checked by calculating its section.
#include "edit_base_dlg.h"
#include "pipetab.h"
#include "uikit/data_exchange.h"

class CPipeEditDlg : public CEditBaseDlg {
 public:
  explicit CPipeEditDlg(CWnd* parent = nullptr);
  ~CPipeEditDlg() override;

  bool CheckData() override;
  void CtrlToData() override;  // D and t to 0.1 mm
  void DataToCtrl() override;
  void ClearData() override;
  void OnOK() override;  // every field filled, then the base's OK

  // The limits of the two numeric edits: the CSV import's input range.
  double MinD() const { return m_editD.GetMinValue(); }
  double MaxD() const { return m_editD.GetMaxValue(); }
  double MinT() const { return m_editT.GetMinValue(); }
  double MaxT() const { return m_editT.GetMaxValue(); }

  PipeRecord m_data;  // D = t = -1.0 when empty

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CVel_Edit m_editD;
  CVel_Edit m_editT;
  int m_b400 = 0, m_b490 = 0, m_b520 = 0, m_b570 = 0;  // the check boxes
};
