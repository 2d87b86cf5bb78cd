// Popup menus: the menu tree as a system popup menu, tracked with
// TPM_RETURNCMD so that the command comes back to the caller rather than
// as a message to a window.
#include <windows.h>

#include "native/native.h"
#include "native/wide.h"

namespace uikit::win32::native {
namespace {

void Fill(HMENU menu, const std::vector<MenuEntry>& items) {
  for (const MenuEntry& item : items) {
    const UINT state = (item.flags & MF_GRAYED) | (item.flags & MF_CHECKED);
    if (item.flags & MF_SEPARATOR) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (item.flags & MF_POPUP) {
      HMENU sub = CreatePopupMenu();
      Fill(sub, item.popup);
      AppendMenuW(menu, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(sub), Wide(item.text).c_str());
    } else {
      AppendMenuW(menu, MF_STRING | state, item.id, Wide(item.text).c_str());
    }
  }
}

}  // namespace

unsigned TrackPopupMenu(const std::vector<MenuEntry>& items, int screenX, int screenY, WindowHandle owner) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  Fill(menu, items);
  // A menu needs a window of the thread to report to; the owner's, or the
  // window the user works in.
  HWND window = owner ? static_cast<HWND>(owner) : GetActiveWindow();
  if (window) SetForegroundWindow(window);
  const BOOL chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_NONOTIFY, screenX,
                                       screenY, window, nullptr);
  DestroyMenu(menu);  // and its sub-menus
  return chosen > 0 ? unsigned(chosen) : 0;
}

}  // namespace uikit::win32::native
