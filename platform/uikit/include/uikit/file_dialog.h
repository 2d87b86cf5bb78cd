#pragma once
// The open and save file dialogs, shown through the backend.
#include <string>
#include <vector>

#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/object.h"
#include "uikit/types.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;  // save: ask before replacing a file
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;   // open: only an existing file

namespace uikit {

class Module;

struct FileFilter {
  std::string name;     // "テキスト（カンマ区切り）（*.CSV）"
  std::string pattern;  // "*.CSV"
};
// "name|pattern|name|pattern||" into its filters.
UIKIT_API std::vector<FileFilter> ParseFileFilter(const char* filter);

struct FileDialogRequest {
  bool open = true;
  std::string defaultExtension;  // without the point
  std::string fileName;          // proposed
  DWORD flags = 0;
  std::vector<FileFilter> filters;
  CWnd* owner = nullptr;
  const Module* module = nullptr;
};

}  // namespace uikit

class UIKIT_API CFileDialog : public CObject {
 public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);

  // IDOK with the chosen path, IDCANCEL. A chosen name without an extension
  // gets the default one.
  virtual INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;  // the name without its folder
  CString GetFileExt() const;   // without the point

  const uikit::FileDialogRequest& request() const { return m_request; }

 private:
  uikit::FileDialogRequest m_request;
  CString m_path;
};
