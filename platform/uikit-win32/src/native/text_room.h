#pragma once
// Room for the texts the stand-in font draws wider than the template's font
// did (IPA Gothic for MS P Gothic): a static text or label whose caption its
// rectangle cannot hold is widened beside it, where no other control stands,
// rather than cut ("(N/mm" for "(N/mm²)"), as the Qt backend does.
#include <windows.h>

#include <vector>

#include "native/native.h"

namespace uikit::win32::native {

// Widens the texts among `controls` (template order, as `plan` has them) in
// the dialog's client area; `placed` follows.
void WidenCutTexts(HWND dialog, const DialogPlan& plan, const std::vector<HWND>& controls, std::vector<RECT>& placed);

}  // namespace uikit::win32::native
