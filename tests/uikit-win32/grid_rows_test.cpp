// The grid's row headings and Ctrl+C, in the concrete allowable-stress
// editor (its rows have headings, σck): a click on a heading makes that row
// the active one, and Ctrl+C copies the active row, its heading first and
// the cells tab-separated, for a spreadsheet.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace desktop {
namespace {

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* at = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = at;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Ctrl held down for the keystrokes this thread reads next.
void HoldControl(bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

class GridRows : public EditorFixture {
 protected:
  GridRows() : EditorFixture("concallowtab") {}
};

TEST_F(GridRows, AHeadingClickMakesItsRowActiveAndCtrlCCopiesTheRow) {
  OpenEditor();
  script.Then("a click on row 3's heading (21)", [&] {
    PressCell(grid, 2, 0, Press::Left);
    return true;
  });
  script.Then("Ctrl+C", [&] {
    HoldControl(true);
    Key(grid, 'C');
    return true;
  });
  script.Then("the row is on the clipboard", [&] {
    HoldControl(false);
    const std::wstring copied = ClipboardText();
    EXPECT_EQ(copied.substr(0, 3), L"21\t") << std::string(copied.begin(), copied.end());
    EXPECT_NE(copied.find(L"0.700"), std::wstring::npos);
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace desktop
