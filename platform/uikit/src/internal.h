#pragma once
// Helpers shared by uikit's sources, not part of its interface.
#include <string>
#include <string_view>

#include "uikit/error.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace uikit::internal {

// The window a CWnd operation works on; null (after reporting that the
// object is bound to no window) when there is none.
Window* Bound(const CWnd* wnd, const char* operation);
// The same, also requiring a control of that kind.
Window* BoundKind(const CWnd* wnd, ControlKind kind, const char* operation);

// A program writes a text into a control: a numeric edit takes only what
// its data type can hold (vel_edit.cpp), every other window takes it as is.
void SetControlText(Window& window, std::string_view text);
// The commit check over a dialog's numeric edits, in tab order (vel_edit.cpp).
bool CommitDialogEdits(Window& dialog);

// The folding a numeric edit applies to the user's keystrokes
// (vel_edit.cpp): the half-width form of a full-width digit, point or minus
// given as its code page 932 bytes; 0 for any other character.
char NumericHalfWidth(unsigned char lead, unsigned char trail);
// The text without its leading blanks, half- and full-width (vel_edit.cpp).
std::string_view WithoutLeadingBlanks(std::string_view text);

// A system text for an error message: UTF-8 in quotes.
std::string Quoted(std::string_view cp932);

}  // namespace uikit::internal
