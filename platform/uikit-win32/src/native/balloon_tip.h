#pragma once
// The balloon that says at once why a field was refused: a tracking tooltip
// of the balloon style pointing at the field, shown until the field's mark
// goes or the user types into it. A tooltip of its own rather than the
// edit's EM_SHOWBALLOONTIP, which only common controls 6 have: the tip shows
// also where the manifest's context cannot be made.
#include <windows.h>

#include <string>

namespace uikit::win32::native {

class BalloonTip {
 public:
  void Show(HWND dialog, HWND field, const std::wstring& text);
  void Hide();
  HWND field() const { return m_field; }

 private:
  HWND m_tip = nullptr;  // owned by the dialog: destroyed with it
  HWND m_field = nullptr;
  std::wstring m_text;  // the tool's text, kept while it shows
};

}  // namespace uikit::win32::native
