#pragma once
// CPattranList: the pattern names of a library, kept in its pattern-name file
// (one name per line, code page 932), and the dialog that renames them.
#include "uikit/cstring.h"
#include "uikit/wnd.h"

class CPattranList : public CDialog {
 public:
  static constexpr int kMaxPatterns = 50;     // the largest pattern count of any library
  static constexpr int kNameReadSize = 50;    // a name line is read in pieces of at most 49 bytes
  static constexpr UINT kTemplateId = 6000;

  CPattranList(int count, CWnd* parent);
  ~CPattranList() override;

  // Default names, then the lines of folder + file_name.
  void Load(CString folder, CString file_name);
  // Rewrites the name file with the names; false (after the save-failure box)
  // when it could not be written, the names staying as they are in memory.
  bool Save();
  CString GetName(int i) const;  // empty for a number outside the list
  int GetCount() const { return m_count; }
  CString GetPath() const { return m_path; }

 protected:
  CString m_names[kMaxPatterns];
  CString m_path;
  int m_count;
};

// "ﾊﾟﾀｰﾝ" followed by A..Z for 0..25 and by 1, 2, ... from 26 on.
CString DefaultPatternName(int i);
