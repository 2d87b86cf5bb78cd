#pragma once
// CHBeamEditDlg: the H-section entry dialog 5018 on CEditBaseDlg: the nominal
// size, the five standard dimensions and the eight section properties in
// fifteen numeric edits, every one of them required; the dimension check;
// "計算(&C)..." that computes the properties from the dimensions; and the
// copy of a typed nominal H or B into an empty H or B.
#include "edit_base_dlg.h"
#include "hbeamtab.h"
#include "uikit/controls.h"
#include "uikit/data_exchange.h"

class CHBeamEditDlg : public CEditBaseDlg {
 public:
  explicit CHBeamEditDlg(CWnd* parent = nullptr);
  ~CHBeamEditDlg() override;

  bool CheckData() override;  // the five dimensions present and consistent
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;
  void OnOK() override;  // every field filled, then the base's OK

  // The numeric edit of HBeamData field k (0..14).
  const CVel_Edit& InputEdit(int k) const { return *m_lstCheck[std::size_t(k)]; }

  HBeamData m_data;  // the entry in table units; -1.0 in every empty field

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  void OnCalc();
  void OnYobinaHEvent(void*);
  void OnYobinaBEvent(void*);

  CButton m_btnCancel;
  CVel_Edit m_editA;
  CVel_Edit m_editB;
  CVel_Edit m_editYobinaB;
  CVel_Edit m_editH;
  CVel_Edit m_editYobinaH;
  CVel_Edit m_editIx;
  CVel_Edit m_editix;
  CVel_Edit m_editIy;
  CVel_Edit m_editiy;
  CVel_Edit m_editR;
  CVel_Edit m_editT1;
  CVel_Edit m_editT2;
  CVel_Edit m_editW;
  CVel_Edit m_editZx;
  CVel_Edit m_editZy;

  DECLARE_MESSAGE_MAP()
};
