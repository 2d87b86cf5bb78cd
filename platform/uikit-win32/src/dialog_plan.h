#pragma once
// A dialog of the window model as the native side makes it: its template's
// dialog units, styles and font, its controls in template order with their
// classes, and the grid a table editor grows with.
#include "native/native.h"
#include "uikit/window.h"

namespace uikit::win32 {

native::DialogPlan PlanOf(const Window& top);

}  // namespace uikit::win32
