// CDialog: building a dialog from its template, the modal run (nested runs
// on a stack), modeless dialogs, and the defaults of OK, Cancel and
// initialisation.
#include <algorithm>

#include "internal.h"
#include "uikit/backend.h"
#include "uikit/module.h"
#include "uikit/styles.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace uikit {
namespace {

// The innermost run is at the back. DoModal pushes before it initialises the dialog, so the dialog
// already counts as the top one while its init handler runs.
std::vector<CDialog*>& ModalStack() {
  static std::vector<CDialog*> stack;
  return stack;
}

std::string ModuleName(const Module* module) { return module ? "module \"" + module->name() + "\"" : "the host (no module)"; }

}  // namespace

// Returns a copy, so a caller can walk the list while runs start or end.
std::vector<CDialog*> ModalDialogs() { return ModalStack(); }

CDialog* TopModalDialog() { return ModalStack().empty() ? nullptr : ModalStack().back(); }

}  // namespace uikit

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_nIDTemplate(0), m_pParentWnd(nullptr) {}

CDialog::CDialog(UINT template_id, CWnd* parent) : m_nIDTemplate(template_id), m_pParentWnd(parent) {}

CDialog::~CDialog() { DestroyTree(); }

bool CDialog::BuildWindow(UINT template_id, const char* how) {
  if (m_hWnd) {
    uikit::ReportError(std::string(how) + ": " + m_hWnd->Describe() + " is open already");
    return false;
  }
  const uikit::Module* module = uikit::CurrentModule();
  const uikit::DialogTemplate* dialog = uikit::FindDialogTemplate(module, template_id);
  if (!dialog) {
    uikit::ReportError(std::string(how) + ": no dialog template " + std::to_string(template_id) + " in " +
                       uikit::ModuleName(module));
    return false;
  }
  m_tree = uikit::Window::CreateDialogTree(*dialog, module);
  m_tree->SetAttached(this);
  m_tree->m_dialog = this;
  m_hWnd = m_tree.get();
  return true;
}

// The tree moves to a local first, so m_tree is already empty while the windows are destroyed, and
// a nested call finds nothing left to destroy. Calling this with no tree does nothing harmful.
void CDialog::DestroyTree() {
  std::unique_ptr<uikit::Window> tree = std::move(m_tree);
  tree.reset();  // detaches this and every member bound to a control
  m_hWnd = nullptr;
}

// The init handler may close the dialog, so m_hWnd is tested again after the message. Only direct
// children are tried, and a focus the handler already set is kept.
void CDialog::Initialise() {
  const LRESULT focus_default = SendMessage(WM_INITDIALOG, 0, 0);
  // TRUE: the focus goes to the first control that takes it.
  if (focus_default && m_hWnd && !m_hWnd->focus()) {
    for (const auto& child : m_hWnd->children()) {
      if ((child->style() & WS_TABSTOP) && child->enabled() && child->visible()) {
        m_hWnd->SetFocus(child.get());
        break;
      }
    }
  }
}

INT_PTR CDialog::DoModal() {
  if (!BuildWindow(m_nIDTemplate, "CDialog::DoModal")) return -1;
  m_bModal = true;
  m_bEnded = false;
  m_nResult = IDCANCEL;
  uikit::ModalStack().push_back(this);
  // On every way out (a handler may throw std::bad_alloc): off the stack, the
  // windows destroyed.
  struct RunEnd {
    CDialog* dialog;
    ~RunEnd() {
      auto& stack = uikit::ModalStack();
      stack.erase(std::remove(stack.begin(), stack.end(), dialog), stack.end());
      dialog->m_bModal = false;
      dialog->DestroyTree();
    }
  } run_end{this};

  Initialise();
  if (!m_bEnded && m_hWnd) ShowWindow(SW_SHOW);
  if (!m_bEnded && m_hWnd) {
    uikit::CurrentBackend().RunModal(*m_hWnd);
    if (!m_bEnded) {
      uikit::ReportError(std::string("backend \"") + uikit::CurrentBackend().name() + "\" left the modal run of " +
                         (m_hWnd ? m_hWnd->Describe() : "a dialog") + " before it ended");
      m_nResult = IDCANCEL;
      m_bEnded = true;
    }
  }
  // Hiding tells the dialog once more (WM_SHOWWINDOW with FALSE).
  if (m_hWnd && m_hWnd->visible()) ShowWindow(SW_HIDE);
  return m_nResult;
}

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
  if (!BuildWindow(template_id, "CDialog::Create")) return FALSE;
  m_nIDTemplate = template_id;
  m_pParentWnd = parent;
  m_bModal = false;
  m_bEnded = false;
  Initialise();
  if (m_hWnd && (m_hWnd->style() & WS_VISIBLE)) ShowWindow(SW_SHOW);
  // The window can be gone by now if OnInitDialog destroyed it, and then the creation counts as
  // failed.
  return m_hWnd ? TRUE : FALSE;
}

BOOL CDialog::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  if (m_bModal) {  // the modal run destroys its windows when it ends
    EndDialog(IDCANCEL);
    return TRUE;
  }
  DestroyTree();
  return TRUE;
}

void CDialog::EndDialog(int result) {
  if (!m_hWnd) return;
  m_nResult = result;
  m_bEnded = true;
  if (m_bModal)
    uikit::CurrentBackend().EndModal(*m_hWnd);
  else
    ShowWindow(SW_HIDE);
}

// TRUE lets Initialise pick the focus; an override that sets its own focus returns FALSE.
BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// When UpdateData refuses the input the dialog stays open and no result is recorded.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  return CWnd::WindowProc(message, wParam, lParam);
}

namespace uikit {

// A dialog's run state, read through its window by backends.
bool Window::IsModal() const { return m_dialog && m_dialog->IsModal(); }

bool Window::HasEnded() const { return !m_dialog || m_dialog->HasEnded(); }

int Window::result() const { return m_dialog ? m_dialog->GetResult() : IDCANCEL; }

void Window::EndDialog(int result) {
  if (m_dialog) m_dialog->EndDialog(result);
}

}  // namespace uikit

bool CDialog::AcceptsControl(uikit::ControlKind kind) const { return kind == uikit::ControlKind::Dialog; }
