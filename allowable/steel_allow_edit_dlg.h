#pragma once
// CSteelAllowEditDlg: the steel row dialog 5018. It changes the four
// allowable values of one row (short- and long-term shear and bending);
// every input may stay empty, an empty input is stored as 0 and 0 is shown
// as an empty input. The row's name is the grid's row header, given before
// the dialog opens, since the record holds no key of its own.
#include "edit_base_dlg.h"
#include "steelallowtab.h"
#include "uikit/data_exchange.h"

class CSteelAllowEditDlg : public CEditBaseDlg {
 public:
  explicit CSteelAllowEditDlg(CWnd* parent = nullptr);
  ~CSteelAllowEditDlg() override;

  bool CheckData() override;  // true: nothing is refused
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;  // the four values 0
  void SetRowName(CString name) { m_strRowName = name; }

  SteelAllowRecord m_rec{};  // the row being edited

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CVel_Edit m_editShortSigma;
  CVel_Edit m_editLongSigma;
  CVel_Edit m_editShortTau;
  CVel_Edit m_editLongTau;
  CString m_strLabel;  // static 13001: the row's name
  CString m_strRowName;
};
