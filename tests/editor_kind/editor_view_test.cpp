// What the test kind's editor shows and how it reacts to the user beyond the
// entries: the first fill (once, under the wait cursor and the busy notice),
// the context menu on a cell, the filter pass and its header marks,
// "すべて表示(&A)", the rename and the version dialogs, and the menus the
// library's resources carry.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "uikit/menu.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/styles.h"

namespace script = uikit::script;
using namespace testkind;
using Strings = std::vector<std::string>;

namespace {

constexpr UINT kSelDialog = 6503;  // the display selection of a column
constexpr int kSelList = 6014;

using editor_view::Expect;

// Header c's filter mark, as a drawing backend reads it.
bool Pushed(CDialog& main, int col) { return editor::Control(main, kFirstHeader + col - 1).check() == BST_CHECKED; }

TEST_F(EditorTest, TheFirstFillRunsOnceUnderTheWaitCursorAndTheBusyNotice) {
  ui.Queue({Expect([](CDialog& main) {
              EXPECT_EQ(main.m_hWnd->text(), "テスト規格の編集");
              EXPECT_EQ(editor::Control(main, kPatternCombo).items(),
                        (Strings{"標準", "薄板", "厚板", "空", "特注", "試験"}));
              EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2) << "the table's pattern";
              EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              EXPECT_EQ(editor::Column(main, 2), (Strings{"6.0", "9.0", "12.0"}));
              EXPECT_EQ(editor::Column(main, 4), (Strings{"A", "B", "厚C"}));
              EXPECT_TRUE(editor::Control(main, kDelete).enabled());
              for (int c = 1; c <= kColumns; ++c) {
                EXPECT_EQ(editor::Control(main, kFirstHeader + c - 1).buttonType(), DWORD(BS_OWNERDRAW));
                EXPECT_FALSE(Pushed(main, c));
              }
            }),
            // A filter set, then the dialog hidden and shown again: a second
            // fill would have cleared the filter and its mark.
            script::Click(kFirstHeader), script::Select(kSelList, 3).In(kSelDialog),  // "150.0"
            script::Click(IDOK).In(kSelDialog),
            Expect([](CDialog& main) {
              main.ShowWindow(SW_HIDE);
              main.ShowWindow(SW_SHOW);
              EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "150.0", "[200.0]"}));
              EXPECT_TRUE(Pushed(main, 1));
            }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(ui.Created(6504), 1) << "one busy notice for the run, none for later show or hide notifications";
  EXPECT_GE(ui.WaitCursorShows(), 1);
  EXPECT_FALSE(ui.WaitCursorOn());
}

TEST_F(EditorTest, ARightClickOnACellActsOnItsRow) {
  Answer(IDYES);
  ui.Queue({script::ClickCell(kGrid, 1, 1), script::RightClickCell(kGrid, 2, 3), script::MenuCommand(menu::kChange),
            Expect([](CDialog& edit) {
              EXPECT_EQ(edit.m_hWnd->id(), int(kEditDialog));
              EXPECT_EQ(editor::Control(edit, kWidthEdit).text(), "200") << "the row under the pointer";
            }),
            script::Escape(), script::RightClickCell(kGrid, 4, 2), script::MenuCommand(menu::kDelete),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "200.0"})); }),
            script::RightClickCell(kGrid, 1, 1), script::DismissMenu(), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  ASSERT_EQ(ui.Menus().size(), 3u);
  EXPECT_EQ(ui.Menus()[0].items, (Strings{"追加(&I)", "編集(&E)", "削除(&D)", "-", "すべて表示(&A)"}));
  EXPECT_EQ(ui.Menus()[0].ownerTitle, "テスト規格の編集");
  EXPECT_EQ(ui.Menus()[0].flags & TPM_RETURNCMD, TPM_RETURNCMD);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[0], kPattern2[2]}));
}

TEST_F(EditorTest, ARightClickOutsideTheGridShowsNoMenu) {
  ui.Queue({script::RightClick(kAdd), script::RightClick(kFirstHeader), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_TRUE(ui.Menus().empty());
}

// Two columns filtered: a row shows only when both accept it; "すべて表示(&A)"
// clears every filter and mark and shows every row; so does a pattern switch.
TEST_F(EditorTest, FiltersHideRowsUntilShowAllOrASwitch) {
  setPatan(4);  // grades 1, 1, 3; marks X, Y, Y
  ui.Queue({script::Click(kFirstHeader + 2), script::Select(kSelList, 2).In(kSelDialog),  // grade "1"
            script::Click(IDOK).In(kSelDialog),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "[200.0]"})); }),
            script::Click(kFirstHeader + 3), script::Select(kSelList, 2).In(kSelDialog),  // mark "Y"
            script::Click(IDOK).In(kSelDialog),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "150.0", "[200.0]"}));
              EXPECT_FALSE(Pushed(main, 1));
              EXPECT_TRUE(Pushed(main, 3));
              EXPECT_TRUE(Pushed(main, 4));
              EXPECT_TRUE(editor::Control(main, kGrid).redraw()) << "redrawing back on after the pass";
            }),
            script::RightClickCell(kGrid, 1, 2), script::MenuCommand(menu::kShowAll),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              for (int c = 1; c <= kColumns; ++c) EXPECT_FALSE(Pushed(main, c));
            }),
            script::Click(kFirstHeader + 3), script::Select(kSelList, 2).In(kSelDialog),
            script::Click(IDOK).In(kSelDialog), script::Select(kPatternCombo, 5),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"50.0", "80.0"}));
              EXPECT_FALSE(Pushed(main, 4));
            }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
}

TEST_F(EditorTest, RenamedPatternsShowInTheComboWithTheSelectionKept) {
  ui.Queue({script::Click(kRename), script::DoubleClickItem(6003, 4), script::Type(6009, "特注品").In(6011),
            script::Enter().In(6011), script::Click(IDOK).In(6000),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Control(main, kPatternCombo).items()[4], "特注品");
              EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2);
            }),
            script::Click(kRename), script::DoubleClickItem(6003, 0), script::Type(6009, "dropped").In(6011),
            script::Enter().In(6011), script::Click(IDCANCEL).In(6000),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Control(main, kPatternCombo).items()[0], "標準"); }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0) << "names are no pattern file";
  EXPECT_EQ(folder.Read("KName.ktb"), "標準\r\n薄板\r\n厚板\r\n空\r\n特注品\r\n試験\r\n");
}

TEST_F(EditorTest, TheVersionButtonShowsTheLibrarysVersion) {
  ui.Queue({script::Click(kVersion),
            Expect([](CDialog& version) {
              EXPECT_EQ(version.m_hWnd->id(), 6518);
              EXPECT_EQ(editor::Control(version, 6025).text(), "Version 2.50");
            }),
            script::Enter(), script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
}

// Every library's resources carry both context menus of the editors: 5500
// (above) and the PC-steel libraries' 6700.
TEST_F(EditorTest, TheLibraryCarriesThePCSteelMenuToo) {
  const uikit::Module* module = nullptr;
  for (const uikit::Module* m : uikit::RegisteredModules())
    if (m->name() == "testkindtab") module = m;
  ASSERT_NE(module, nullptr);
  const uikit::MenuTemplate* menu = uikit::FindMenuTemplate(module, 6700);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 1u);
  std::vector<std::pair<UINT, std::string>> items;
  for (const uikit::MenuItemTemplate& item : menu->items[0].popup) items.emplace_back(item.id, item.text);
  EXPECT_EQ(items, (std::vector<std::pair<UINT, std::string>>{{33000, "追加(&I)"}, {33001, "編集(&E)"}, {33002, "削除(&D)"}}));
}

}  // namespace
