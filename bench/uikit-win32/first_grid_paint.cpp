// The first paint of a grid, seen through a WH_GETMESSAGE hook: the paint
// message is taken as the thread retrieves it and the paint done there and
// then (UpdateWindow), so that its end can be timed.
#include "first_grid_paint.h"

#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>

namespace first_grid_paint {
namespace {

HHOOK g_hook = nullptr;
UINT_PTR g_giveUp = 0;
std::optional<Clock::time_point> g_painted;

bool IsListWithRows(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return lstrcmpiW(name, WC_LISTVIEWW) == 0 && ListView_GetItemCount(window) > 0;
}

LRESULT CALLBACK Watch(int code, WPARAM removed, LPARAM data) {
  auto* msg = reinterpret_cast<MSG*>(data);
  if (code == HC_ACTION && removed == PM_REMOVE && !g_painted && msg->message == WM_PAINT &&
      IsListWithRows(msg->hwnd)) {
    UpdateWindow(msg->hwnd);
    g_painted = Clock::now();
    PostMessageW(GetDlgItem(GetParent(msg->hwnd), IDCANCEL), BM_CLICK, 0, 0);
  }
  return CallNextHookEx(g_hook, code, removed, data);
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  HWND front = GetActiveWindow();
  if (front) EndDialog(front, IDCANCEL);
}

}  // namespace

void* LoadDll(const char* file) { return LoadLibraryA(file); }

void* ExportOf(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void Arm(int give_up_ms) {
  g_painted.reset();
  if (!g_hook) g_hook = SetWindowsHookExW(WH_GETMESSAGE, Watch, nullptr, GetCurrentThreadId());
  g_giveUp = SetTimer(nullptr, 0, UINT(give_up_ms), GiveUp);
}

std::optional<Clock::time_point> Painted() { return g_painted; }

void Disarm() {
  if (g_giveUp) KillTimer(nullptr, g_giveUp);
  g_giveUp = 0;
}

}  // namespace first_grid_paint
