// The rebar editor as it opens and in its grid's empty space: the busy
// notice stands on the screen while the editor fills its grid and is gone
// once the editor is there; a right click below the last row opens the
// grid's context menu at the pointer, and its command runs.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"

namespace desktop {
namespace {

constexpr int kGrid = 9000;  // rebar/rebar_ids.h
const char* const kBusyText = "処理中です。しばらくお待ち下さい。";

class RebarEditor : public EditorFixture {
 protected:
  RebarEditor() : EditorFixture("rebartab", kGrid) {}
};

// What the watch saw as the busy notice went.
struct Notice {
  bool seen = false, shown = false;
  bool editorShown = false;  // a grid on the screen then
};
Notice g_notice;

bool HasBusyText(HWND window) { return FindChildByText(window, kBusyText) != nullptr; }

BOOL CALLBACK FindShownGrid(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr)) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

// The notice lives only while the editor fills its grid, with no message
// loop that a script's step could run in: it is looked at as it is destroyed
// (still on the screen then).
LRESULT CALLBACK WatchNotice(int code, WPARAM wparam, LPARAM lparam) {
  HWND window = reinterpret_cast<HWND>(wparam);
  if (code == HCBT_DESTROYWND && !g_notice.seen && !GetParent(window) && HasBusyText(window)) {
    g_notice.seen = true;
    g_notice.shown = IsWindowVisible(window);
    EnumThreadWindows(GetCurrentThreadId(), FindShownGrid, reinterpret_cast<LPARAM>(&g_notice.editorShown));
    Screenshot(window, "rebar-busy-notice");
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

BOOL CALLBACK FindNotice(HWND window, LPARAM found) {
  if (HasBusyText(window)) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

TEST_F(RebarEditor, TheBusyNoticeStandsWhileTheGridIsFilledAndIsGoneAfter) {
  g_notice = {};
  HHOOK watch = SetWindowsHookExW(WH_CBT, WatchNotice, nullptr, GetCurrentThreadId());
  ASSERT_TRUE(watch);
  OpenEditor();
  script.Then("the notice stood before the editor came with its rows, and is gone", [&] {
    EXPECT_TRUE(g_notice.seen) << "no busy notice";
    EXPECT_TRUE(g_notice.shown);
    EXPECT_FALSE(g_notice.editorShown);
    EXPECT_GT(ListView_GetItemCount(grid), 0);
    bool left = false;
    EnumThreadWindows(GetCurrentThreadId(), FindNotice, reinterpret_cast<LPARAM>(&left));
    EXPECT_FALSE(left);
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
  UnhookWindowsHookEx(watch);
}

TEST_F(RebarEditor, ARightClickInTheGridsEmptySpaceOpensItsMenu) {
  HWND entry = nullptr;
  POINT below{};
  OpenEditor();
  script.Then("a right click below the last row", [&] {
    RECT last{}, client{};
    ListView_GetItemRect(grid, ListView_GetItemCount(grid) - 1, &last, LVIR_BOUNDS);
    GetClientRect(grid, &client);
    below = {(client.left + client.right) / 3, (last.bottom + client.bottom) / 2};
    EXPECT_GT(client.bottom - last.bottom, 20) << "the sample rows leave room below them";
    LVHITTESTINFO hit{};
    hit.pt = below;
    EXPECT_EQ(ListView_SubItemHitTest(grid, &hit), -1) << "in no row";
    PostMessageW(grid, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(below.x, below.y));
    PostMessageW(grid, WM_RBUTTONUP, 0, MAKELPARAM(below.x, below.y));
    return true;
  });
  script.Then("the menu opens at the pointer; its first command, 追加, is chosen", [&] {
    HWND menu = OpenMenu();
    if (!menu) return false;
    POINT at = below;
    ClientToScreen(grid, &at);
    RECT shown{};
    GetWindowRect(menu, &shown);
    EXPECT_NEAR(shown.left, at.x, 2);
    EXPECT_NEAR(shown.top, at.y, 2);
    Screenshot(GetDesktopWindow(), "rebar-grid-space-menu");
    Key(editor, VK_DOWN);
    Key(editor, VK_RETURN);
    return true;
  });
  script.Then("the entry dialog of 追加 opens", DialogOver(&editor, &entry));
  script.Then("which is cancelled", [&] {
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace desktop
