// Every editor of the eight libraries opens as a native dialog drawn from
// its template (with its grid as a list view), is drawn, and closes again
// from its cancel button with nothing saved.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "desktop_script.h"
#include "table_library.h"

namespace desktop {
namespace {

class EditorShown : public testing::TestWithParam<const char*> {};

TEST_P(EditorShown, OpensDrawsAndCloses) {
  TableLibrary library(GetParam());
  ASSERT_TRUE(library.loaded()) << GetParam();
  ASSERT_TRUE(library.Open(0));
  HWND editor = nullptr;
  Script script;
  script.Then("the editor appears", [&] {
    editor = ActiveDialog();
    return editor && FindWindowExW(editor, nullptr, WC_LISTVIEWW, nullptr);
  });
  script.Then("it is drawn with its entries", [&] {
    HWND grid = FindWindowExW(editor, nullptr, WC_LISTVIEWW, nullptr);
    EXPECT_GT(ListView_GetItemCount(grid), 0);
    EXPECT_FALSE(TitleOf(editor).empty());
    Screenshot(editor, std::string("editor-") + GetParam());
    return true;
  });
  script.Then("its cancel button closes it", [&] {
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  int saved = -1;
  script.Run([&] { saved = library.EditorDisp(); });
  EXPECT_EQ(saved, 0);
  EXPECT_FALSE(IsWindow(editor));
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, EditorShown,
                         testing::Values("hbeamtab", "pipetab", "rebartab", "strandtab", "multistrandtab", "pcbartab",
                                         "concallowtab", "steelallowtab"));

}  // namespace
}  // namespace desktop
