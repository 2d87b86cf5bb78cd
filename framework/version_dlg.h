#pragma once
// CVersionDlg: dialog 6518 "バージョン情報", which shows "Version a.bc" from
// the FileVersion "a, b, c, d" of a library's own version block.
#include "uikit/cstring.h"
#include "uikit/data_exchange.h"
#include "uikit/wnd.h"

class CVersionDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 6518;
  static constexpr int kVersionId = 6025;  // the static text of the version, centred

  CVersionDlg(HINSTANCE module, CWnd* parent = nullptr);
  ~CVersionDlg() override;

  // Reads the version; an empty line when the module has no version block or
  // no FileVersion of four numbers. Always TRUE.
  BOOL OnInitDialog() override;

  CString m_strVersion;
  HINSTANCE m_hModule;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()
};
