#pragma once
// CPCSteelEditDlg: the entry dialog 6600 of the three PC-steel libraries: one
// entry's nominal name (at most 15 code page 932 bytes), section area A and
// the loads Tus and Tys, every field required. Its title is the build's kind
// caption followed by "の編集".
#include "edit_base_dlg.h"
#include "pcsteel.h"
#include "uikit/controls.h"
#include "uikit/data_exchange.h"

class CPCSteelEditDlg : public CEditBaseDlg {
 public:
  CPCSteelEditDlg(CString caption, CWnd* parent);
  ~CPCSteelEditDlg() override;

  BOOL OnInitDialog() override;  // the base's, then the title
  void OnOK() override;          // every field filled, then the base's OK
  bool CheckData() override;     // true: the controls' limits are the only checks
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;  // empty name, -1.0 in A, Tus and Tys

  PCSteelRecord m_rec;  // the entry being entered or changed

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CButton m_btnCancel;
  CVel_Edit m_editA;
  CVel_Edit m_editYobina;
  CVel_Edit m_editTus;
  CVel_Edit m_editTys;
  CString m_strCaption;
};
