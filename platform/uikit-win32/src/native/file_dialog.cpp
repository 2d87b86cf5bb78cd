// The open and save file dialogs of the system, with the request's filters
// ("name\0pattern\0...\0\0"), proposed name, default extension and flags.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commdlg.h>

#include "native/activation.h"
#include "native/native.h"
#include "native/wide.h"

namespace uikit::win32::native {

bool RunFileDialog(const FileDialogPlan& plan, std::string* path) {
  std::wstring filter;
  for (const FileFilterPlan& entry : plan.filters) {
    filter += Wide(entry.name);
    filter += L'\0';
    filter += Wide(entry.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  // The longest path the dialog returns, and the proposed name in it.
  std::wstring file(32768, L'\0');
  const std::wstring proposed = Wide(plan.fileName);
  proposed.copy(file.data(), std::min(proposed.size(), file.size() - 1));
  const std::wstring extension = Wide(plan.defaultExtension);
  const std::wstring title = plan.open ? L"ファイルを開く" : L"名前を付けて保存";
  OPENFILENAMEW request{};
  request.lStructSize = sizeof(request);
  request.hwndOwner = static_cast<HWND>(plan.owner);
  request.lpstrFilter = plan.filters.empty() ? nullptr : filter.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = DWORD(file.size());
  request.lpstrTitle = title.c_str();
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  request.Flags = plan.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  ActivationScope controls6;
  const BOOL chosen = plan.open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request);
  if (!chosen) return false;
  file.resize(wcslen(file.c_str()));
  if (!ToCp932(file, path)) {
    // The libraries hold paths in code page 932: a name outside it could
    // never be opened again by the name they keep.
    MessageBoxW(request.hwndOwner, (file + L"\n\nこの名前は使えません。").c_str(), title.c_str(),
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

}  // namespace uikit::win32::native
