#pragma once
// CPattranList: the pattern names of a library, kept in its pattern-name file
// (one name per line, code page 932), and the dialog 6000 "パターン名変更"
// that renames them: a list of the names, "変更(&C)..." (or a double click)
// edits the selected one in CPattranOp, OK makes the list the names and
// saves them, Cancel throws the renames away.
#include "tracked_file.h"
#include "uikit/controls.h"
#include "uikit/cstring.h"
#include "uikit/data_exchange.h"
#include "uikit/wnd.h"

class CPattranList : public CDialog {
 public:
  static constexpr int kMaxPatterns = 50;     // the largest pattern count of any library
  static constexpr int kNameReadSize = 50;    // a name line is read in pieces of at most 49 bytes
  static constexpr UINT kTemplateId = 6000;
  static constexpr int kPromptId = 6012;      // label "変更したい名前を選択して下さい"
  static constexpr int kListId = 6003;        // the names, one line per pattern
  static constexpr int kChangeId = 6010;      // "変更(&C)..."

  CPattranList(int count, CWnd* parent);
  ~CPattranList() override;

  // Default names, then the lines of folder + file_name. A name file that is
  // there but cannot be read is reported, and leaves the default names.
  void Load(CString folder, CString file_name);
  // Rewrites the name file with the names; false (after a box) when it was
  // not written: it could not be written, or could not be read when it was
  // loaded, or another program changed it since and the user chose to keep
  // that. The names stay as they are in memory.
  bool Save();
  CString GetName(int i) const;  // empty for a number outside the list
  int GetCount() const { return m_count; }
  CString GetPath() const { return m_path; }

  // The list's lines become the names, which are saved; the dialog ends with
  // IDOK also when the file was not written (a box has said why).
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Each time the dialog is shown: the list refilled from the names, line 0 selected.
  void OnShowWindow(BOOL show, UINT status);
  // Renames the selected line in the name editor.
  void ChangeSelected();

  CListBox m_list;
  CString m_names[kMaxPatterns];
  CString m_path;
  int m_count;
  TrackedFile m_file;  // the name file as Load found it

  DECLARE_MESSAGE_MAP()
};

// "ﾊﾟﾀｰﾝ" followed by A..Z for 0..25 and by 1, 2, ... from 26 on.
CString DefaultPatternName(int i);
