#pragma once
// CCompCondDlg: the option dialog (template 6502 "ｵﾌﾟｼｮﾝ") in which the user
// builds a column's display condition from operator and value lists. The
// caller sets m_cond, runs the dialog and takes m_cond back after IDOK.
#include "comp_cond.h"
#include "uikit/controls.h"
#include "uikit/cstring.h"
#include "uikit/data_exchange.h"
#include "uikit/wnd.h"

class CCompCondDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 6502;
  static constexpr int kTitleId = 6015;   // group box around comparison 1, captioned with the title
  static constexpr int kComp1Id = 6016;   // operator of comparison 1
  static constexpr int kJoinBoxId = 6017;
  static constexpr int kValue1Id = 6018;  // value of comparison 1
  static constexpr int kAndId = 6019;     // "AND(&A)", first of the radio group
  static constexpr int kOrId = 6020;      // "OR(&O)"
  static constexpr int kResetId = 6021;   // "リセット"
  static constexpr int kSecondBoxId = 6022;
  static constexpr int kComp2Id = 6023;   // operator of comparison 2
  static constexpr int kValue2Id = 6024;  // value of comparison 2
  // The operator lists, in this order.
  static constexpr const char* kOperators[] = {"=", "<>", ">=", "<=", ">", "<"};
  static constexpr int kOperatorCount = 6;

  // values: the column's distinct cell texts, not owned.
  CCompCondDlg(CString title, CStringList* values, CWnd* parent);
  ~CCompCondDlg() override;

  // Operator list position <-> code, radio <-> m_nAndOr (-1: none).
  static int IndexToComp(int index);
  static int CompToIndex(int code);
  static int RadioToAndOr(int radio);
  static int AndOrToRadio(int andOr);

  CCompCond m_cond;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnChangeCond() { UpdateEnable(); }
  void OnReset();

  void LoadCond();
  void LoadOneCond(CComboBox& comp, CComboBox& value, int code, double reference);
  void SaveCond();
  void SaveOneCond(CComboBox& comp, CComboBox& value, int* code, double* reference);
  void UpdateEnable();

  CButton m_btnTitle;
  CComboBox m_cmbComp1;
  CComboBox m_cmbValue1;
  CComboBox m_cmbComp2;
  CComboBox m_cmbValue2;
  int m_nAndOrRadio = -1;
  CStringList* m_pValues;
  CString m_strTitle;

  DECLARE_MESSAGE_MAP()
};
