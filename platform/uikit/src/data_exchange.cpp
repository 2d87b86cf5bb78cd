// Dialog data exchange: binding, texts, check boxes and radio groups.
#include "uikit/data_exchange.h"

#include "internal.h"
#include "uikit/messages.h"
#include "uikit/styles.h"

// Moves values between a dialog's controls and its members, in the direction given by
// m_bSaveAndValidate. Each exchange first finds its control here; a missing window or control is
// reported, sets m_bFailed and returns null, and the exchange then leaves its member alone. The
// flag is only ever set, so later exchanges still run and one failure marks the whole pass.
uikit::Window* CDataExchange::PrepareCtrl(int id, const char* exchange) {
  uikit::Window* dialog = m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr;
  uikit::Window* control = dialog ? dialog->FindChild(id) : nullptr;
  if (!control) {
    uikit::ReportError(std::string(exchange) + ": " + (dialog ? dialog->Describe() : std::string("a dialog with no window")) +
                       " has no control " + std::to_string(id));
    m_bFailed = true;
  }
  return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  uikit::Window* window = dx->PrepareCtrl(id, "DDX_Control");
  // The exchange runs again on each UpdateData, so finding the member already bound to this very
  // window is normal and no error.
  if (!window || control.m_hWnd == window) return;  // bound at the first exchange
  std::string problem;
  if (control.m_hWnd)
    problem = "the member is bound to another window already";
  else if (window->attached())
    problem = "another object is bound to it already";
  else if (!control.AcceptsControl(window->kind()))
    problem = std::string("the member's class (") + control.GetRuntimeClass()->m_lpszClassName + ") does not fit it";
  if (!problem.empty()) {
    uikit::ReportError("DDX_Control: " + window->Describe() + ": " + problem);
    dx->m_bFailed = true;
    return;
  }
  // Reached only when both sides are unbound and the class fits the control's kind.
  control.Attach(window);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  uikit::Window* window = dx->PrepareCtrl(id, "DDX_Text");
  if (!window) return;
  if (dx->m_bSaveAndValidate)
    value = window->text().c_str();
  else
    uikit::internal::SetControlText(*window, value.str());
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  uikit::Window* window = dx->PrepareCtrl(id, "DDX_Check");
  if (!window) return;
  if (!window->IsCheckBox()) {
    uikit::ReportError("DDX_Check: " + window->Describe() + " is no check box");
    dx->m_bFailed = true;
    return;
  }
  // Saving copies the check state as it is, while loading treats any value other than BST_CHECKED
  // as unchecked.
  if (dx->m_bSaveAndValidate)
    value = window->check();
  else
    window->SetCheck(value == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  uikit::Window* first = dx->PrepareCtrl(id, "DDX_Radio");
  if (!first) return;
  if (!first->IsRadioButton()) {
    uikit::ReportError("DDX_Radio: " + first->Describe() + " is no radio button");
    dx->m_bFailed = true;
    return;
  }
  // The group: the radio buttons from the first up to the next WS_GROUP.
  std::vector<uikit::Window*> group;
  bool inside = false;
  // Walks the siblings in the dialog's order. The first button is matched before the WS_GROUP
  // test, so its own WS_GROUP doesn't end the group; a later sibling with that style, or one that
  // is no radio button, does.
  for (const auto& child : first->parent()->children()) {
    if (child.get() == first) {
      inside = true;
    } else if (inside && ((child->style() & WS_GROUP) || !child->IsRadioButton())) {
      break;
    }
    if (inside) group.push_back(child.get());
  }
  if (dx->m_bSaveAndValidate) {
    // Stays -1 when no button is checked; otherwise value is the position in the group, not a
    // control id: the second button gives 1.
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i)
      if (group[i]->check() == BST_CHECKED) value = int(i);
  } else {
    // Sets every button of the group, so the old choice is cleared too; a value of -1 leaves them
    // all unchecked.
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->SetCheck(int(i) == value ? BST_CHECKED : BST_UNCHECKED);
  }
}
