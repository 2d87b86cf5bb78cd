// The name editor of the pattern-name dialog.
#include "pattran_op.h"

IMPLEMENT_DYNCREATE(CPattranOp, CDialog)

BEGIN_MESSAGE_MAP(CPattranOp, CDialog)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CPattranOp::CPattranOp(CWnd* parent) : CDialog(kTemplateId, parent) {}

CPattranOp::~CPattranOp() = default;

void CPattranOp::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kEditId, m_edit);
}

void CPattranOp::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  // Also runs on hiding; after OK, m_name already holds the edited text, so nothing is lost.
  m_edit.SetText(m_name);
}

void CPattranOp::OnOK() {
  // Taken before the base class ends the dialog; Cancel bypasses this, leaving m_name unchanged.
  m_name = m_edit.GetText();
  CDialog::OnOK();
}
