#pragma once
// CConcAllowEditDlg: the concrete row dialog 5018. It changes the five
// allowable values of one row; every input may stay empty, and an empty
// input is stored as 0 (0 is shown as an empty input).
#include "concallowtab.h"
#include "edit_base_dlg.h"
#include "uikit/controls.h"
#include "uikit/data_exchange.h"

class CConcAllowEditDlg : public CEditBaseDlg {
 public:
  explicit CConcAllowEditDlg(CWnd* parent = nullptr);
  ~CConcAllowEditDlg() override;

  bool CheckData() override;  // true: nothing is refused
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;  // the five values 0; the design strength kept

  ConcAllowRecord m_rec{};  // the row being edited

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CButton m_btnCancel;
  CVel_Edit m_editEc;
  CVel_Edit m_editSigmaCa;
  CVel_Edit m_editSigmaSa;
  CVel_Edit m_editTauCa;
  CVel_Edit m_editTauOa;
  CString m_strLabel;  // static 13001: the design strength
};
