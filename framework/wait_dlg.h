#pragma once
// CWaitDlg: the busy notice, dialog 6504 "規格" ("処理中です。しばらくお待ち
// 下さい。"), shown for exactly the lifetime of the object, modeless, with no
// parent window.
#include "uikit/wnd.h"

class CWaitDlg {
 public:
  static constexpr UINT kTemplateId = 6504;

  CWaitDlg();   // the notice appears (its template is visible at creation)
  ~CWaitDlg();  // and goes, also when the work between ends early
  CWaitDlg(const CWaitDlg&) = delete;
  CWaitDlg& operator=(const CWaitDlg&) = delete;

  CDialog m_dlg;
};
