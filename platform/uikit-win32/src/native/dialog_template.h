#pragma once
// A dialog's plan as the in-memory extended dialog template (DLGTEMPLATEEX
// and one DLGITEMTEMPLATEEX per control) that the dialog manager builds a
// window from: dialog units, styles, the template's font, the controls in
// tab order.
#include <windows.h>

#include <vector>

#include "native/native.h"

namespace uikit::win32::native {

// The window style a control is made with: WS_CHILD, the class's own bits
// (a check box that the model checks, an owner-drawn label).
DWORD NativeStyle(const ControlPlan& control);

// The template, DWORD-aligned in its buffer.
std::vector<WORD> BuildDialogTemplate(const DialogPlan& plan, bool modeless);

}  // namespace uikit::win32::native
