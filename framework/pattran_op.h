#pragma once
// CPattranOp: the name editor, dialog 6011 "パターン名の編集": one numeric
// edit control in text mode whose saved properties let a user type at most
// 40 bytes (20 double-byte characters). The name changes only on OK.
#include "uikit/cstring.h"
#include "uikit/data_exchange.h"
#include "uikit/vel_edit.h"
#include "uikit/wnd.h"

class CPattranOp : public CDialog {
  DECLARE_DYNCREATE(CPattranOp)

 public:
  static constexpr UINT kTemplateId = 6011;
  static constexpr int kPromptId = 6005;  // label "変更後の名前を入力して下さい"
  static constexpr int kEditId = 6009;    // the name
  static constexpr int kHintId = 6007;    // label "全角20文字まで入力できます"
  static constexpr int kMaxNameBytes = 40;

  explicit CPattranOp(CWnd* parent = nullptr);
  ~CPattranOp() override;

  void SetName(CString name) { m_name = name; }
  CString GetName() const { return m_name; }

  void OnOK() override;  // the name = the edit's text; IDOK

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnShowWindow(BOOL show, UINT status);  // the name into the edit

  CVel_Edit m_edit;
  CString m_name;

  DECLARE_MESSAGE_MAP()
};
