// Every editor of the eight libraries opens as a native dialog drawn from
// its template (with its grid as a list view) and is drawn; its change
// button opens its entry dialog on the active row, which is drawn and
// cancelled; the editor closes again from its cancel button with nothing
// saved, and the fonts its controls were given of their own are deleted.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor_fixture.h"

namespace desktop {
namespace {

struct Editor {
  const char* library;
  int change;  // the id of its "変更(&C)..." button (the kinds' *_ids.h)
};

class EditorShown : public testing::TestWithParam<Editor> {};

// The fonts of a dialog's controls other than the dialog's own.
void CollectOwnFonts(HWND dialog, std::set<HGDIOBJ>* fonts) {
  const auto shared = reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0));
    if (font && font != shared) fonts->insert(font);
  }
}

TEST_P(EditorShown, OpensDrawsItsEntryDialogAndCloses) {
  const Editor& kind = GetParam();
  TableLibrary library(kind.library);
  ASSERT_TRUE(library.loaded()) << kind.library;
  ASSERT_TRUE(library.Open(0));
  HWND editor = nullptr, entry = nullptr;
  std::set<HGDIOBJ> ownFonts;
  Script script;
  script.Then("the editor appears", [&] {
    editor = ActiveDialog();
    return editor && FindWindowExW(editor, nullptr, WC_LISTVIEWW, nullptr);
  });
  script.Then("it is drawn with its entries; 変更", [&] {
    HWND grid = FindWindowExW(editor, nullptr, WC_LISTVIEWW, nullptr);
    EXPECT_GT(ListView_GetItemCount(grid), 0);
    EXPECT_FALSE(TitleOf(editor).empty());
    Screenshot(editor, std::string("editor-") + kind.library);
    CollectOwnFonts(editor, &ownFonts);
    Click(GetDlgItem(editor, kind.change));
    return true;
  });
  script.Then("the entry dialog opens", DialogOver(&editor, &entry));
  // Under Wine the X server may still be drawing the last fields when the
  // dialog's own painting is done: the screenshot waits a moment for it.
  DWORD since = 0;
  script.Then("the window system has drawn it", [&] {
    if (!since) since = GetTickCount();
    return GetTickCount() - since > 300;
  });
  script.Then("it is drawn and cancelled", [&] {
    Screenshot(entry, std::string("entry-") + kind.library);
    CollectOwnFonts(entry, &ownFonts);
    Click(GetDlgItem(entry, IDCANCEL));
    return true;
  });
  script.Then("the editor's cancel button closes it", [&] {
    if (ActiveDialog() != editor) return false;
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  int saved = -1;
  script.Run([&] { saved = library.EditorDisp(); });
  EXPECT_EQ(saved, 0);
  EXPECT_FALSE(IsWindow(editor));
  // One font per such control per dialog opened would run out the GDI's
  // handles of a long session.
  if (std::string(kind.library) == "pipetab") {
    EXPECT_FALSE(ownFonts.empty()) << "its unit labels' font";
  }
  for (HGDIOBJ font : ownFonts) EXPECT_EQ(GetObjectType(font), 0u) << "a font left behind";
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, EditorShown,
                         testing::Values(Editor{"hbeamtab", 5014}, Editor{"pipetab", 1007}, Editor{"rebartab", 9011},
                                         Editor{"strandtab", 6611}, Editor{"multistrandtab", 6611},
                                         Editor{"pcbartab", 6611}, Editor{"concallowtab", 13000},
                                         Editor{"steelallowtab", 13000}),
                         [](const testing::TestParamInfo<Editor>& info) { return std::string(info.param.library); });

}  // namespace
}  // namespace desktop
