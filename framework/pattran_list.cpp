// The pattern-name list: default names and the name file (data side), and
// the rename dialog 6000 (dialog side).
#include "pattran_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "messages.h"
#include "pattran_op.h"
#include "text_helpers.h"
#include "uikit/file_read.h"
#include "uikit/file_store.h"
#include "uikit/message_box.h"

CString DefaultPatternName(int i) {
  CString name;
  if (i < 26)
    name.Format("ﾊﾟﾀｰﾝ%c", 'A' + i);
  else
    name.Format("ﾊﾟﾀｰﾝ%d", i - 25);
  return name;
}

CPattranList::CPattranList(int count, CWnd* parent)
    : CDialog(kTemplateId, parent), m_count(std::clamp(count, 0, kMaxPatterns)) {}

CPattranList::~CPattranList() = default;

void CPattranList::Load(CString folder, CString file_name) {
  m_path = folder + file_name;
  for (int i = 0; i < m_count; ++i) m_names[i] = DefaultPatternName(i);
  if (folder.IsEmpty()) {
    m_file.Forget();
    return;
  }

  // The names are read as a text-mode reader sees them: CR LF becomes LF, and
  // each read takes one line, or its next 49 bytes when it is longer. Only the
  // beginning of the file can hold the names (two bytes per name byte at most).
  std::string raw(std::size_t(m_count) * kNameReadSize * 2 + 2, '\0');
  std::size_t size = 0;
  uikit::FileIdentity identity;
  const uikit::ReadError read = uikit::ReadFileStart(m_path, raw.data(), raw.size(), &size, &identity);
  raw.resize(size);
  // Unreadable: the default names, and a save never writes them over the file.
  m_file.Remember(m_path, read, identity);
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text += raw[i];

  std::size_t at = 0;
  for (int i = 0; i < m_count && at < text.size(); ++i) {
    std::size_t end = std::min(text.size(), at + (kNameReadSize - 1));
    // The line end right after a piece of the longest length belongs to it:
    // a line of 49 bytes is one name, as Save writes it, and not that name
    // and an empty one.
    std::size_t newline = text.find('\n', at);
    if (newline != std::string::npos && newline <= end) end = newline + 1;
    char piece[kNameReadSize + 1] = {};
    std::memcpy(piece, text.data() + at, end - at);  // a NUL inside ends the name there
    at = end;
    StripNewline(piece);
    m_names[i] = piece;
  }
}

bool CPattranList::Save() {
  std::string text;
  for (int i = 0; i < m_count; ++i) {
    text += m_names[i].str();
    text += "\r\n";
  }
  if (m_path.IsEmpty()) {
    ShowSaveFailed(m_path, uikit::kFolderMissing);
    return false;
  }
  return m_file.Save(m_path, text.data(), text.size());  // every failure is reported there
}

CString CPattranList::GetName(int i) const { return (i >= 0 && i < m_count) ? m_names[i] : CString(); }

// ---------------------------------------------------------------- dialog side

BEGIN_MESSAGE_MAP(CPattranList, CDialog)
  ON_WM_SHOWWINDOW()
  ON_BN_CLICKED(kChangeId, &CPattranList::ChangeSelected)
  ON_LBN_DBLCLK(kListId, &CPattranList::ChangeSelected)
END_MESSAGE_MAP()

void CPattranList::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kListId, m_list);
}

void CPattranList::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  // Only when the dialog appears: refilling it while it is hidden at the end
  // of a run would do nothing but work.
  if (!show) return;
  m_list.ResetContent();
  for (int i = 0; i < m_count; ++i) m_list.AddString(m_names[i]);
  m_list.SetCurSel(0);
}

void CPattranList::ChangeSelected() {
  const int sel = m_list.GetCurSel();
  if (sel == LB_ERR) {
    AfxMessageBox("変更するパターン名を選択して下さい", MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  CString name;
  m_list.GetText(sel, name);
  CPattranOp editor(nullptr);
  editor.SetName(name);
  editor.DoModal();  // a cancelled edit leaves the name as it was
  m_list.DeleteString(UINT(sel));
  m_list.InsertString(sel, editor.GetName());
  m_list.SetCurSel(sel);
}

void CPattranList::OnOK() {
  // The list has one line per pattern; a line it lacks keeps its name.
  const int lines = std::min(m_count, m_list.GetCount());
  for (int i = 0; i < lines; ++i) m_list.GetText(i, m_names[i]);
  Save();  // a failure is reported there; the names stay changed in memory
  CDialog::OnOK();
}
