#pragma once
// The number texts of the H-section grid: a value with so many significant
// digits, laid out for a grid column (numfmt's AdjustPointStr); the clipping
// variant cuts values below 1 to the column width instead.
#include "uikit/cstring.h"

// Both write the text into *out and return out (null: nothing happens). Each
// forms it in its own static buffer of 100 bytes, as the grid fill expects.
CString* FormatNumber(CString* out, double v, int width, int n, int digits);
CString* FormatNumberClip(CString* out, double v, int width, int n, int digits);
