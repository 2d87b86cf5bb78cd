// What the backend draws itself, read back from the screen: a centred label
// stands in the middle of its rectangle (the allowable-stress editor's
// column headings), and the default button's look follows the focus onto
// an owner-drawn column-header button and back, as Enter does.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace desktop {
namespace {

// The ids of the templates (the kinds' *_ids.h are uikit's side).
constexpr int kHHeader = 5025, kBHeader = 5026;  // the H-section editor's header buttons of columns 2 and 3

bool IsOwnerDrawnStatic(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  return std::wstring(name) == L"Static" && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
}

// The first and last pixel columns of the control's place in the shot of
// its dialog where the caption's ink is (-1: none): what differs from the
// background at the place's top left corner.
void InkColumns(const Capture& shot, HWND dialog, HWND control, int* first, int* last) {
  RECT frame{}, at{};
  GetWindowRect(dialog, &frame);
  GetWindowRect(control, &at);
  OffsetRect(&at, -frame.left, -frame.top);
  *first = *last = -1;
  const COLORREF background = shot.Pixel(at.left, at.top);
  for (int x = at.left; x < at.right; ++x)
    for (int y = at.top; y < at.bottom; ++y)
      if (shot.Pixel(x, y) != background) {
        if (*first < 0) *first = x - at.left;
        *last = x - at.left;
        break;
      }
}

bool IsDefaultPushButton(HWND button) { return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// An owner-drawn button drawn as the default one: the dark line around it.
bool DrawnAsDefault(HWND button) {
  const Capture shot(button);
  return shot.Pixel(0, 0) == GetSysColor(COLOR_WINDOWFRAME) &&
         shot.Pixel(shot.width - 1, shot.height - 1) == GetSysColor(COLOR_WINDOWFRAME);
}

class ConcAllowEditor : public EditorFixture {
 protected:
  ConcAllowEditor() : EditorFixture("concallowtab") {}
};

TEST_F(ConcAllowEditor, CentredLabelsStandInTheMiddleOfTheirRectangles) {
  OpenEditor();
  // Under Wine the X server may still be drawing when the dialog's own
  // painting is done: the shot waits a moment for it.
  DWORD since = 0;
  script.Then("the window system has drawn it", [&] {
    if (!since) since = GetTickCount();
    return GetTickCount() - since > 300;
  });
  script.Then("each column heading's margins left and right are alike", [&] {
    std::vector<HWND> labels;
    for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsOwnerDrawnStatic(child) && IsWindowVisible(child)) labels.push_back(child);
    EXPECT_EQ(labels.size(), 17u);  // two over the headings, three over each of the five columns
    const Capture shot(editor);
    int centred = 0;
    for (HWND label : labels) {
      RECT at{};
      GetWindowRect(label, &at);
      int first = -1, last = -1;
      InkColumns(shot, editor, label, &first, &last);
      EXPECT_GE(first, 0) << "a heading drawn";
      const int left = first, right = (at.right - at.left) - 1 - last;
      // A glyph's ink stands a pixel or two inside its advance.
      EXPECT_NEAR(left, right, 4) << "a heading " << at.right - at.left << " pixels wide";
      if (left > 2) ++centred;
    }
    // Most are narrower than their room: left-aligned, they would start at its edge.
    EXPECT_GE(centred, 10);
    Screenshot(editor, "concallow-centred-labels");
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

class HbeamHeaders : public EditorFixture {
 protected:
  HbeamHeaders() : EditorFixture("hbeamtab") {}
};

TEST_F(HbeamHeaders, TheDefaultLookFollowsTheFocusOntoAHeaderButtonAndBack) {
  HWND ok = nullptr, h = nullptr, b = nullptr;
  OpenEditor();
  script.Then("in the grid, 保存終了 is the default button", [&] {
    ok = GetDlgItem(editor, IDOK);
    h = GetDlgItem(editor, kHHeader);
    b = GetDlgItem(editor, kBHeader);
    if (GetFocus() != grid || !IsDefaultPushButton(ok)) return false;
    EXPECT_FALSE(DrawnAsDefault(h));
    SetFocus(h);
    return true;
  });
  script.Then("the focused header button H is the default one, 保存終了 is not", [&] {
    if (!DrawnAsDefault(h)) return false;
    EXPECT_FALSE(IsDefaultPushButton(ok));
    Screenshot(editor, "hbeam-header-default");
    Key(h, VK_TAB);
    return true;
  });
  script.Then("Tab moves the look on to B with the focus", [&] {
    if (GetFocus() != b || !DrawnAsDefault(b)) return false;
    EXPECT_FALSE(DrawnAsDefault(h));
    EXPECT_FALSE(IsDefaultPushButton(ok));
    SetFocus(grid);
    return true;
  });
  script.Then("back in the grid, 保存終了 is the default button again", [&] {
    if (!IsDefaultPushButton(ok)) return false;
    EXPECT_FALSE(DrawnAsDefault(b));
    EXPECT_FALSE(DrawnAsDefault(h));
    return true;
  });
  CloseEditor();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace desktop
