#pragma once
// The two owner-drawn controls: the label, whose caption raises its "{^...}"
// parts as exponents, and the editors' column-header button, drawn pushed
// while its column has a filter and as the default button while Enter would
// press it.
#include <windows.h>

#include "native/native.h"

namespace uikit::win32::native {

// style: the template's (SS_CENTER, SS_RIGHT place the caption).
void DrawLabel(const DRAWITEMSTRUCT& item, const Drawing& drawing, DWORD style);
void DrawPushButton(const DRAWITEMSTRUCT& item, const Drawing& drawing);

}  // namespace uikit::win32::native
