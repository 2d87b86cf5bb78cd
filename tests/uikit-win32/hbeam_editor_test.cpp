// The H-section editor driven as a user drives it, with window messages to
// the native controls: the grid's keys move its active row, the change
// dialog opens on that row, a typed text the numeric edit refuses is
// refused at OK with the field's message and the focus goes back to it,
// full-width digits are folded, a character code page 932 lacks is refused,
// the change dialog opens with its first field's text selected, the context menu opens from the grid and
// runs its command, and a deletion is saved to the pattern file (the CSV
// export and import: csv_files_test.cpp).
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_fixture.h"

namespace desktop {
namespace {

// The ids of the H-section editor's templates (hbeam/hbeam_ids.h, which
// is uikit's side and not for a test that includes <windows.h>), and of
// the framework's display-selection dialog.
constexpr int kGrid = 5010, kChange = 5014, kDelete = 5015, kVersion = 5057;
constexpr int kHEdit = 5042, kBEdit = 5041;
constexpr int kHHeader = 5025;  // the header button of column 2, H
constexpr int kChoices = 6014;  // the selection dialog's list: すべて, ｵﾌﾟｼｮﾝ, then the column's values
class HbeamEditor : public EditorFixture {
 protected:
  HbeamEditor() : EditorFixture("hbeamtab") {}
  HWND entry = nullptr, box = nullptr;
};

TEST_F(HbeamEditor, GridKeysMoveTheRowThatTheChangeDialogOpens) {
  OpenEditor();
  // Row 1 is 100x50; Down and Enter (which moves down in the grid, never
  // pressing 保存終了) make row 3, 125x60, the active one.
  script.Then("Down, then Enter", [&] {
    Key(grid, VK_DOWN);
    Key(grid, VK_RETURN);
    return true;
  });
  script.Then("変更 on the active row", [&] {
    Click(GetDlgItem(editor, kChange));
    return true;
  });
  script.Then("the change dialog shows row 3", DialogOver(&editor, &entry));
  script.Then("its fields hold 125 and 60", [&] {
    EXPECT_EQ(TextOf(GetDlgItem(entry, kHEdit)), "125");
    EXPECT_EQ(TextOf(GetDlgItem(entry, kBEdit)), "60");
    Screenshot(entry, "hbeam-change-dialog");
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, ATypedTextTheFieldRefusesIsRefusedAtOkAndTheFocusGoesBack) {
  OpenEditor();
  HWND height = nullptr;
  script.Then("変更", [&] {
    Click(GetDlgItem(editor, kChange));
    return true;
  });
  script.Then("the change dialog", DialogOver(&editor, &entry));
  script.Then("1a typed over H", [&] {
    height = GetDlgItem(entry, kHEdit);
    SetFocus(height);
    SendMessageW(height, EM_SETSEL, 0, -1);
    Type(height, "1a");
    // A numeric field keeps what is typed; it is judged when it is left and at OK.
    EXPECT_EQ(TextOf(height), "1a");
    Click(GetDlgItem(entry, IDOK));
    return true;
  });
  script.Then("OK refuses it with a message box", DialogOver(&entry, &box));
  script.Then("the message names H's range", [&] {
    EXPECT_NE(StaticTexts(box).find("3 ～ 999"), std::string::npos) << StaticTexts(box);
    Screenshot(box, "hbeam-refusal-box");
    Click(GetDlgItem(box, IDOK));
    return true;
  });
  script.Then("the focus is back on H, its text selected", [&] {
    if (ActiveDialog() != entry) return false;
    EXPECT_EQ(GetFocus(), height);
    DWORD from = 0, to = 0;
    SendMessageW(height, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 2u);
    Screenshot(entry, "hbeam-refused-field");
    return true;
  });
  script.Then("full-width digits are folded", [&] {
    Type(height, "１２５");
    EXPECT_EQ(TextOf(height), "125");
    // é: code page 932 has no such character, and the field is not to hold '?'.
    PostMessageW(height, WM_CHAR, 0x00E9, 1);
    return true;
  });
  script.Then("a character code page 932 lacks is refused", [&] {
    EXPECT_EQ(TextOf(height), "125");
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, TheGridsContextMenuRunsItsCommand) {
  OpenEditor();
  script.Then("the Menu key in the grid", [&] {
    Key(grid, VK_APPS);
    return true;
  });
  script.Then("the menu opens at the active cell; its first command is chosen", [&] {
    HWND menu = OpenMenu();
    if (!menu) return false;
    RECT cell{}, at{};
    cell.top = 1;  // row 1, column 1: the active cell as the editor opens
    cell.left = LVIR_LABEL;
    SendMessageW(grid, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
    MapWindowPoints(grid, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    GetWindowRect(menu, &at);
    EXPECT_NEAR(at.left, (cell.left + cell.right) / 2, 2);
    EXPECT_NEAR(at.top, (cell.top + cell.bottom) / 2, 2);
    Screenshot(GetDesktopWindow(), "hbeam-context-menu");
    // The menu's loop reads the keyboard from the thread's queue.
    Key(editor, VK_DOWN);
    Key(editor, VK_RETURN);
    return true;
  });
  script.Then("the entry dialog of its command opens", DialogOver(&editor, &entry));
  script.Then("which is closed", [&] {
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, ADoubleClickOnACellOpensItsRowsChangeDialog) {
  OpenEditor();
  script.Then("a click on row 3, then a double click on row 4 (125x125)", [&] {
    PressCell(grid, 2, 3, Press::Left);
    PressCell(grid, 3, 2, Press::Double);
    return true;
  });
  script.Then("the change dialog opens on row 4", DialogOver(&editor, &entry));
  script.Then("its fields hold 125 and 125", [&] {
    EXPECT_EQ(TextOf(GetDlgItem(entry, kHEdit)), "125");
    EXPECT_EQ(TextOf(GetDlgItem(entry, kBEdit)), "125");
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, ARightClickOnACellOpensTheContextMenuThere) {
  OpenEditor();
  script.Then("a right click on row 5", [&] {
    PressCell(grid, 4, 5, Press::Right);
    return true;
  });
  script.Then("the menu opens at the pointer", [&] {
    HWND menu = OpenMenu();
    if (!menu) return false;
    RECT cell{}, at{};
    cell.top = 5;
    cell.left = LVIR_LABEL;
    SendMessageW(grid, LVM_GETSUBITEMRECT, 4, reinterpret_cast<LPARAM>(&cell));
    MapWindowPoints(grid, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    GetWindowRect(menu, &at);
    EXPECT_NEAR(at.left, (cell.left + cell.right) / 2, 2);
    EXPECT_NEAR(at.top, (cell.top + cell.bottom) / 2, 2);
    EndMenu();
    return true;
  });
  script.Then("the editor closes", [&] {
    if (OpenMenu()) return false;
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, TabLeavesTheGridForTheNextControl) {
  OpenEditor();
  script.Then("Tab in the grid", [&] {
    Key(grid, VK_TAB);
    return true;
  });
  script.Then("the focus is on the version button, the next in tab order", [&] {
    if (GetFocus() == grid) return false;
    EXPECT_EQ(GetFocus(), GetDlgItem(editor, kVersion));
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, TheChangeDialogOpensWithTheFocusInAFieldItsTextSelected) {
  OpenEditor();
  script.Then("変更", [&] {
    Click(GetDlgItem(editor, kChange));
    return true;
  });
  script.Then("the change dialog", DialogOver(&editor, &entry));
  script.Then("the model's first field has the focus, its text selected", [&] {
    HWND focused = GetFocus();
    EXPECT_NE(focused, nullptr);
    if (!focused) return true;
    EXPECT_EQ(GetParent(focused), entry);
    wchar_t cls[32] = {};
    GetClassNameW(focused, cls, 32);
    EXPECT_STREQ(cls, L"Edit");
    DWORD from = 1, to = 0;
    SendMessageW(focused, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, DWORD(GetWindowTextLengthW(focused)));
    EXPECT_GT(to, 0u);
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, TheEditorGrowsWithItsWindow) {
  OpenEditor();
  RECT grid_before{}, cancel_before{};
  script.Then("the window made 100 pixels wider and higher", [&] {
    GetWindowRect(grid, &grid_before);
    GetWindowRect(GetDlgItem(editor, IDCANCEL), &cancel_before);
    RECT at;
    GetWindowRect(editor, &at);
    SetWindowPos(editor, nullptr, 0, 0, at.right - at.left + 100, at.bottom - at.top + 100, SWP_NOMOVE | SWP_NOZORDER);
    return true;
  });
  script.Then("the grid grew, the buttons below it followed the corner", [&] {
    RECT grid_after{}, cancel_after{};
    GetWindowRect(grid, &grid_after);
    GetWindowRect(GetDlgItem(editor, IDCANCEL), &cancel_after);
    EXPECT_EQ(grid_after.right - grid_after.left, grid_before.right - grid_before.left + 100);
    EXPECT_EQ(grid_after.bottom - grid_after.top, grid_before.bottom - grid_before.top + 100);
    EXPECT_EQ(cancel_after.top - grid_after.top, cancel_before.top - grid_before.top + 100);
    Screenshot(editor, "hbeam-editor-grown");
    RECT at;
    GetWindowRect(editor, &at);
    SetWindowPos(editor, nullptr, 0, 0, at.right - at.left - 100, at.bottom - at.top - 100, SWP_NOMOVE | SWP_NOZORDER);
    return true;
  });
  script.Then("back at its first size, the grid and the buttons are where they were", [&] {
    RECT grid_after{}, cancel_after{};
    GetWindowRect(grid, &grid_after);
    GetWindowRect(GetDlgItem(editor, IDCANCEL), &cancel_after);
    EXPECT_EQ(grid_after.bottom - grid_after.top, grid_before.bottom - grid_before.top);
    EXPECT_EQ(cancel_after.top - grid_after.top, cancel_before.top - grid_before.top);
    EXPECT_EQ(cancel_after.left - grid_after.left, cancel_before.left - grid_before.left);
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, AFilterShowsTheRowsOfTheValueChosen) {
  OpenEditor();
  HWND choices = nullptr;
  int rows = 0;
  script.Then("the header button of H", [&] {
    rows = ListView_GetItemCount(grid);
    Click(GetDlgItem(editor, kHHeader));
    return true;
  });
  script.Then("the display selection opens", DialogOver(&editor, &choices));
  script.Then("150 typed into the list finds H's value 150", [&] {
    HWND list = GetDlgItem(choices, kChoices);
    if (!list || SendMessageW(list, LB_GETCOUNT, 0, 0) < 3) return false;
    SetFocus(list);
    Type(list, "１５０");  // full-width, as an input method types it
    const int found = int(SendMessageW(list, LB_GETCURSEL, 0, 0));
    wchar_t item[64] = {};
    if (found >= 0) SendMessageW(list, LB_GETTEXT, WPARAM(found), reinterpret_cast<LPARAM>(item));
    EXPECT_NE(std::wstring(item).find(L"150"), std::wstring::npos);
    Screenshot(choices, "hbeam-filter-choices");
    Click(GetDlgItem(choices, IDOK));
    return true;
  });
  script.Then("the grid shows fewer rows", [&] {
    if (ActiveDialog() != editor) return false;
    EXPECT_GT(ListView_GetItemCount(grid), 0);
    EXPECT_LT(ListView_GetItemCount(grid), rows);
    Screenshot(editor, "hbeam-filtered");
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, TheSelectionStepsAsideForTheOptionDialog) {
  OpenEditor();
  HWND choices = nullptr, option = nullptr;
  script.Then("the header button of H", [&] {
    Click(GetDlgItem(editor, kHHeader));
    return true;
  });
  script.Then("the display selection opens", DialogOver(&editor, &choices));
  script.Then("ｵﾌﾟｼｮﾝ chosen", [&] {
    HWND list = GetDlgItem(choices, kChoices);
    if (!list || SendMessageW(list, LB_GETCOUNT, 0, 0) < 2) return false;
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    SendMessageW(choices, WM_COMMAND, MAKEWPARAM(kChoices, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Click(GetDlgItem(choices, IDOK));
    return true;
  });
  script.Then("the option dialog opens, the selection hidden behind it", DialogOver(&choices, &option));
  script.Then("which is cancelled", [&] {
    EXPECT_FALSE(IsWindowVisible(choices));
    Screenshot(option, "hbeam-filter-option");
    Click(GetDlgItem(option, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(HbeamEditor, ADeletionIsSavedToThePatternFile) {
  const std::filesystem::path table = library.folder() / "Hkou0.ktb";
  const auto before = std::filesystem::file_size(table);
  int rows = 0;
  OpenEditor();
  script.Then("削除 on row 1", [&] {
    rows = ListView_GetItemCount(grid);
    Click(GetDlgItem(editor, kDelete));
    return true;
  });
  script.Then("the deletion is asked or done", [&] {
    HWND front = ActiveDialog();
    if (front && front != editor) {
      Click(GetDlgItem(front, IDYES) ? GetDlgItem(front, IDYES) : GetDlgItem(front, IDOK));
      return false;  // until the question is gone
    }
    return ListView_GetItemCount(grid) == rows - 1 || rows == 0;
  });
  script.Then("保存終了 saves and closes the editor", [&] {
    Click(GetDlgItem(editor, IDOK));
    return true;
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_GT(rows, 1);
  EXPECT_LT(std::filesystem::file_size(table), before);
}

}  // namespace
}  // namespace desktop
