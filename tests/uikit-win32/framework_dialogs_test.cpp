// The framework's small dialogs through the H-section editor: the version
// dialog opens and closes with Enter, and the pattern-name dialog's name
// field (40 bytes) refuses the keystroke that would pass its limit and says
// so in a balloon at the field.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace desktop {
namespace {

// hbeam/hbeam_ids.h and the framework's dialogs (framework/*.h).
constexpr int kVersion = 5057, kRename = 5017;
constexpr int kVersionText = 6025;
constexpr int kNames = 6003, kChangeName = 6010, kNameEdit = 6009;

// The balloon that shows now, or null.
HWND ShownTip() {
  for (HWND tip = FindWindowW(TOOLTIPS_CLASSW, nullptr); tip;
       tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
    if (IsWindowVisible(tip)) return tip;
  return nullptr;
}

class FrameworkDialogs : public EditorFixture {
 protected:
  FrameworkDialogs() : EditorFixture("hbeamtab") {}
};

TEST_F(FrameworkDialogs, TheVersionDialogShowsTheVersionAndClosesWithEnter) {
  OpenEditor();
  HWND version = nullptr;
  script.Then("バージョン", [&] {
    Click(GetDlgItem(editor, kVersion));
    return true;
  });
  script.Then("the version dialog", DialogOver(&editor, &version));
  script.Then("its version line, then Enter", [&] {
    EXPECT_EQ(TextOf(GetDlgItem(version, kVersionText)).rfind("Version ", 0), 0u)
        << TextOf(GetDlgItem(version, kVersionText));
    Screenshot(version, "version-dialog");
    Key(GetFocus(), VK_RETURN);
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

TEST_F(FrameworkDialogs, TheNameFieldRefusesTheKeystrokePastItsByteLimitWithATip) {
  OpenEditor();
  HWND names = nullptr, name = nullptr, field = nullptr;
  script.Then("パターン名変更", [&] {
    Click(GetDlgItem(editor, kRename));
    return true;
  });
  script.Then("the pattern names", DialogOver(&editor, &names));
  script.Then("the first name to change", [&] {
    HWND list = GetDlgItem(names, kNames);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(names, WM_COMMAND, MAKEWPARAM(kNames, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Click(GetDlgItem(names, kChangeName));
    return true;
  });
  script.Then("the name dialog", DialogOver(&names, &name));
  script.Then("21 full-width characters typed over the name", [&] {
    field = GetDlgItem(name, kNameEdit);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    Type(field, "あいうえおかきくけこさしすせそたちつてとな");
    // Twenty fill the 40 bytes; the 21st is refused.
    EXPECT_EQ(TextOf(field),
              "あいうえおかきくけこさしすせそたちつて"
              "と");
    EXPECT_NE(ShownTip(), nullptr);
    Screenshot(name, "name-byte-limit");
    Click(GetDlgItem(name, IDCANCEL));
    return true;
  });
  script.Then("the names closed", [&] {
    if (ActiveDialog() != names) return false;
    Click(GetDlgItem(names, IDCANCEL));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace desktop
