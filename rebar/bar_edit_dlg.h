#pragma once
// CBarEditDlg: the entry dialog 9002 of one bar (nominal size and nominal
// diameter), checked by calculating its perimeter, area and mass.
#include "edit_base_dlg.h"
#include "rebartab.h"
#include "uikit/controls.h"
#include "uikit/data_exchange.h"

class CBarEditDlg : public CEditBaseDlg {
 public:
  explicit CBarEditDlg(CWnd* parent = nullptr);
  ~CBarEditDlg() override;

  bool CheckData() override;
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;
  void OnOK() override;  // every field filled ("入力データが不足しています。"), then the base's OK

  // The limits of the two numeric edits: the CSV import's input range.
  double MinYobina() const { return m_editYobina.GetMinValue(); }
  double MaxYobina() const { return m_editYobina.GetMaxValue(); }
  double MinDiameter() const { return m_editD.GetMinValue(); }
  double MaxDiameter() const { return m_editD.GetMaxValue(); }

  BarRecord m_data;  // -1.0 in both fields when empty

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CButton m_btnCancel;
  CVel_Edit m_editD;
  CVel_Edit m_editYobina;
};
