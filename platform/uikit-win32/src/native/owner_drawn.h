#pragma once
// The two owner-drawn controls: the label, whose caption raises its "{^...}"
// parts as exponents, and the editors' column-header button, drawn pushed
// while its column has a filter.
#include <windows.h>

#include "native/native.h"

namespace uikit::win32::native {

void DrawLabel(const DRAWITEMSTRUCT& item, const Drawing& drawing);
void DrawPushButton(const DRAWITEMSTRUCT& item, const Drawing& drawing);

}  // namespace uikit::win32::native
