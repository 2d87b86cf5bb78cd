// The file dialogs: the request a backend shows, the default extension and
// the must-exist rule applied to its answer.
#include "uikit/file_dialog.h"

#include "internal.h"
#include "os/library.h"
#include "uikit/backend.h"
#include "uikit/module.h"

namespace uikit {

// Cuts the string at each '|' and pairs the parts as name and pattern: "Text|*.txt||" gives one
// filter, and a last name with no pattern gets an empty one.
std::vector<FileFilter> ParseFileFilter(const char* filter) {
  std::vector<FileFilter> filters;
  if (!filter) return filters;
  std::string_view rest(filter);
  auto next = [&rest]() {
    const std::size_t bar = rest.find('|');
    std::string_view part = rest.substr(0, bar);
    // Without the npos case, bar + 1 would wrap to 0 and the last part would be returned forever.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    return part;
  };
  while (!rest.empty()) {
    const std::string_view name = next();
    if (name.empty()) break;  // "||" ends the list
    const std::string_view pattern = next();
    filters.push_back({std::string(name), std::string(pattern)});
  }
  return filters;
}

}  // namespace uikit

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent) {
  m_request.open = openFileDialog != FALSE;
  m_request.defaultExtension = defaultExtension ? defaultExtension : "";
  m_request.fileName = fileName ? fileName : "";
  m_request.flags = flags;
  m_request.filters = uikit::ParseFileFilter(filter);
  m_request.owner = parent;
}

// The module is looked up on each run, not at construction. A cancelled run leaves m_path as it
// was.
INT_PTR CFileDialog::DoModal() {
  m_request.module = uikit::CurrentModule();
  std::string path;
  const int answer = uikit::CurrentBackend().ShowFileDialog(m_request, &path);
  if (answer != IDOK || path.empty()) return IDCANCEL;
  // A name given without an extension takes the default one.
  const std::size_t name = path.find_last_of('/') + 1;
  // The search starts after the last slash, so with "txt" the path "/a.d/notes" becomes
  // "/a.d/notes.txt"; without a slash, npos + 1 wraps to 0.
  if (!m_request.defaultExtension.empty() && path.find('.', name) == std::string::npos)
    path += "." + m_request.defaultExtension;
  // Tested after the extension is added, so the name checked is the one handed out.
  if (m_request.open && (m_request.flags & OFN_FILEMUSTEXIST) && !uikit::os::PathExists(path)) {
    uikit::ReportError("CFileDialog: the open dialog was answered with " + uikit::internal::Quoted(path) +
                       ", which does not exist; cancelled");
    return IDCANCEL;
  }
  m_path = path.c_str();
  return IDOK;
}

// With no slash the index stays -1, and Mid(0) gives the whole path.
CString CFileDialog::GetFileName() const {
  const int slash = [&] {
    int at = -1;
    for (int i = 0; i < m_path.GetLength(); ++i)
      if (m_path.GetAt(i) == '/') at = i;
    return at;
  }();
  return m_path.Mid(slash + 1);
}

// Searches the file name alone, so a folder's dot doesn't count; "a.tar.gz" gives "gz".
CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  int dot = -1;
  for (int i = 0; i < name.GetLength(); ++i)
    if (name.GetAt(i) == '.') dot = i;
  return dot < 0 ? CString() : name.Mid(dot + 1);
}
