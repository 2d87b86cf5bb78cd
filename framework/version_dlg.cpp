// The version dialog: the first translation of the module's version block,
// its FileVersion, and the text "Version %d.%02d".
#include "version_dlg.h"

#include <cstdio>

#include "uikit/resources.h"
#include "uikit/version_info.h"

BEGIN_MESSAGE_MAP(CVersionDlg, CDialog)
END_MESSAGE_MAP()

CVersionDlg::CVersionDlg(HINSTANCE module, CWnd* parent) : CDialog(kTemplateId, parent), m_hModule(module) {}

CVersionDlg::~CVersionDlg() = default;

void CVersionDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kVersionId, m_strVersion);
}

BOOL CVersionDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the empty version into the static
  const uikit::VersionBlock* block = uikit::FindVersionBlock(m_hModule);
  if (!block) return TRUE;
  uikit::VersionTranslation translation{};
  if (!uikit::QueryVersionTranslation(*block, &translation)) return TRUE;
  char path[64];
  std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", unsigned(translation.language),
                unsigned(translation.codePage), "FileVersion");
  const char* file_version = uikit::QueryVersionString(*block, path);
  if (!file_version) return TRUE;
  int a = 0, b = 0, c = 0, d = 0;
  // All four numbers or nothing: a shorter text would show numbers never read.
  if (std::sscanf(file_version, "%d,%d,%d,%d", &a, &b, &c, &d) != 4) return TRUE;
  m_strVersion.Format("Version %d.%02lld", a, static_cast<long long>(b) * 10 + c);
  UpdateData(FALSE);
  return TRUE;
}
