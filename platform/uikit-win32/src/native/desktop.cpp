// The desktop as the backend finds it, message boxes, the beep of a refused
// keystroke and the wait cursor.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>

#include "native/activation.h"
#include "native/native.h"
#include "native/wide.h"

namespace uikit::win32::native {

bool StartDesktop(std::string* why) {
  MakeActivationContext();
  ActivationScope controls6;
  // The dialogs' list view and the balloon tips are common controls.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // A window station without a desktop (a service; Wine without a display
  // driver) makes no windows: tried once with a window nobody sees.
  HWND probe =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!probe) {
    *why = "no desktop to show windows on (CreateWindowEx failed with error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  DestroyWindow(probe);
  return true;
}

WindowHandle ActiveWindow() { return GetActiveWindow(); }

void CursorPosition(int* x, int* y) {
  POINT at{};
  GetCursorPos(&at);
  *x = at.x;
  *y = at.y;
}

int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption, std::uint32_t style) {
  // Task-modal without an owner, so that a box of the library is never
  // left behind the host's windows.
  const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
  ActivationScope controls6;
  return MessageBoxW(static_cast<HWND>(owner), Wide(text).c_str(), Wide(caption).c_str(), style | modality);
}

void Beep() { MessageBeep(MB_OK); }

void SetWaitCursor(bool on) {
  // Nested: the pointer comes back when the outermost wait ends. It shows
  // during work that handles no messages, so nothing resets it meanwhile.
  static int depth = 0;
  static HCURSOR previous = nullptr;
  if (on) {
    HCURSOR old = SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
    if (depth++ == 0) previous = old;
  } else if (depth > 0 && --depth == 0) {
    SetCursor(previous ? previous : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
  }
}

}  // namespace uikit::win32::native
