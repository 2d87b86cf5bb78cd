// The display-selection dialog of a column.
#include "sel_cond.h"

#include "comp_cond_dlg.h"

// Lets the user pick what a column shows and turns the pick into a filter. OnInitDialog fills the
// list from m_flags and m_values; OnOK reads the chosen text back and sets m_selText in text mode
// or m_cond otherwise, running CCompCondDlg for the option item. The caller's fields must be set
// before the dialog starts.
IMPLEMENT_DYNAMIC(CSelCond, CDialog)

BEGIN_MESSAGE_MAP(CSelCond, CDialog)
  ON_LBN_DBLCLK(CSelCond::kListId, &CSelCond::OnDblclkList)
END_MESSAGE_MAP()

namespace {

constexpr const char* kAllItem = "すべて";
constexpr const char* kOptionItem = "ｵﾌﾟｼｮﾝ";
constexpr const char* kTitleSuffix = "の表示選択";

}  // namespace

CSelCond::CSelCond(CWnd* parent) : CDialog(kTemplateId, parent) {}

CSelCond::~CSelCond() = default;

void CSelCond::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kListId, m_list);
}

BOOL CSelCond::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.ResetContent();
  // The order fixes what m_selIndex means: with kNumberFlags the values start at position 2, with
  // kTextFlags at 1.
  if (m_flags & kWithAll) m_list.AddString(kAllItem);
  if (m_flags & kWithOption) m_list.AddString(kOptionItem);
  for (const CString& text : m_values.items()) m_list.AddString(text);
  // A position that does not exist (-1 included) selects nothing.
  m_list.SetCurSel(m_selIndex >= 0 && m_selIndex < m_list.GetCount() ? m_selIndex : -1);
  if (!m_caption.IsEmpty()) SetWindowText(m_caption + kTitleSuffix);
  return TRUE;
}

void CSelCond::OnOK() {
  m_selIndex = m_list.GetCurSel();
  // No selection counts as the first item, though m_selIndex still reports -1.
  const int position = m_selIndex == LB_ERR ? 0 : m_selIndex;
  CString text;
  if (position < m_list.GetCount()) m_list.GetText(position, text);
  // The items are told apart by their texts, not their positions.
  if (text == kOptionItem) {
    CCompCondDlg option(m_caption, &m_values, nullptr);
    // The option dialog edits its own m_cond, copied back only on IDOK, so cancelling leaves this
    // one unchanged.
    option.m_cond = m_cond;
    ShowWindow(SW_HIDE);
    const INT_PTR result = option.DoModal();
    ShowWindow(SW_SHOW);
    if (result == IDOK) {
      m_cond = option.m_cond;
      EndDialog(IDOK);
    } else {
      // The column keeps its filter and its remembered position.
      EndDialog(IDCANCEL);
    }
    return;
  }
  if (text == kAllItem) {
    if (m_flags & kTextMode)
      m_selText.Empty();
    else
      m_cond.Reset();
  } else if (m_flags & kTextMode) {
    m_selText = text;
  } else {
    m_cond.Reset();
    // A single value becomes one equality test, with the second comparison unused.
    m_cond.m_nAndOr = CCompCond::kFirstOnly;
    m_cond.m_nComp1 = CCompCond::kEqual;
    m_cond.m_dValue1 = CellNumber(text);
  }
  EndDialog(IDOK);
}
