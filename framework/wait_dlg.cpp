// The busy notice.
#include "wait_dlg.h"

CWaitDlg::CWaitDlg() { m_dlg.Create(kTemplateId, nullptr); }

CWaitDlg::~CWaitDlg() { m_dlg.DestroyWindow(); }
