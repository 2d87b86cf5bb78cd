#pragma once
// CSelCond: the display-selection dialog of a column (template 6503). It
// lists "すべて" (show all), "ｵﾌﾟｼｮﾝ" (build a condition in the option dialog)
// and the column's distinct cell texts; the choice becomes a condition
// (number columns) or a text (text mode). The caller sets m_selIndex,
// m_flags, m_cond and m_values before running it.
#include "comp_cond.h"
#include "uikit/controls.h"
#include "uikit/cstring.h"
#include "uikit/data_exchange.h"
#include "uikit/wnd.h"

class CSelCond : public CDialog {
  DECLARE_DYNAMIC(CSelCond)

 public:
  static constexpr UINT kTemplateId = 6503;
  static constexpr int kListId = 6014;
  // m_flags.
  static constexpr int kWithAll = 1;     // item "すべて"
  static constexpr int kWithOption = 2;  // item "ｵﾌﾟｼｮﾝ"
  static constexpr int kTextMode = 4;    // the result is a text, not a condition
  static constexpr int kNumberFlags = kWithAll | kWithOption;
  static constexpr int kTextFlags = kWithAll | kTextMode;

  explicit CSelCond(CWnd* parent = nullptr);
  ~CSelCond() override;

  void SetCaption(const char* caption) { m_caption = caption; }
  CString GetSelText() const { return m_selText; }

  int m_selIndex = 0;  // in: the position to preselect; out: the one selected at OK, -1 when none
  CStringList m_values;
  int m_flags = 0;
  CCompCond m_cond;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDblclkList() { OnOK(); }

  CListBox m_list;
  CString m_selText;
  CString m_caption;

  DECLARE_MESSAGE_MAP()
};
