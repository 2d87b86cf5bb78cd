#pragma once
// CTestKindEditDlg: the test kind's entry dialog 7100 on CEditBaseDlg: one
// plate in four numeric edits, every one of them required (width,
// thickness, grade, mark: the check order, which differs from the screen
// order), and a check that the thickness does not exceed the width.
#include "edit_base_dlg.h"
#include "testkindtab.h"
#include "uikit/data_exchange.h"

class CTestKindEditDlg : public CEditBaseDlg {
 public:
  CTestKindEditDlg();
  ~CTestKindEditDlg() override;

  bool CheckData() override;
  void CtrlToData() override;
  void DataToCtrl() override;
  void ClearData() override;
  void OnOK() override;  // every field filled, then the base's OK

  TestKindRecord m_data;  // the entry in table units; -1 / -1.0 / "" when empty

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CVel_Edit m_editMark;
  CVel_Edit m_editWidth;
  CVel_Edit m_editThickness;
  CVel_Edit m_editGrade;
};
