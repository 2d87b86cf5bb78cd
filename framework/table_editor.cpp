// The steps of the editor's entry points around the modal run of the
// library's main dialog.
#include "table_editor.h"

#include "messages.h"

namespace {

// Reads pattern n of the table again when it goes out of scope.
class ReloadPattern {
 public:
  ReloadPattern(CKikakuBase& table, int n) : m_table(table), m_n(n) {}
  ~ReloadPattern() { m_table.SetPatan(m_n); }
  ReloadPattern(const ReloadPattern&) = delete;
  ReloadPattern& operator=(const ReloadPattern&) = delete;

 private:
  CKikakuBase& m_table;
  int m_n;
};

}  // namespace

bool RunTableEditor(CKikakuBase& table, TableDialogFactory make_dialog) {
  if (table.GetFolder().IsEmpty()) {
    ShowFolderNotFound(table.GetFolder());
    return false;
  }
  const int n = table.GetPatan();
  if (n < 0 || n >= table.GetPatanSu()) {
    ShowBadRecordNumber();
    return false;
  }
  ReloadPattern reload(table, n);
  std::unique_ptr<CListBaseDlg> dialog = make_dialog(table);
  if (!dialog) return false;
  dialog->DoModal();  // its result says nothing the flags do not
  return dialog->WasSaved();
}
