// Menus, file dialogs, the wait cursor, label captions and version blocks.
#include <gtest/gtest.h>

#include "temp_folder.h"
#include "test_dialogs.h"
#include "uikit/file_dialog.h"
#include "uikit/label.h"
#include "uikit/version_info.h"
#include "uikit/wait_cursor.h"

using namespace test_ids;
namespace script = uikit::script;

using MenuTest = UiModuleTest;

// LoadMenu looks the id up in the current module, which the fixture's scope member sets to
// "uitest". That is why the failure text for menu 9999 names that module.
TEST_F(MenuTest, MenusLoadFromTheModulesResources) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenu));
  ASSERT_EQ(menu.GetMenuItemCount(), 1);
  // The bar holds a single MF_POPUP item. Such an item opens a submenu and has no command, so its
  // id reads as UINT(-1), not as the 0 written in the template.
  EXPECT_EQ(menu.GetMenuItemID(0), UINT(-1)) << "a popup";
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  // A repeated call must give the same CMenu object, so a caller may keep the pointer while the
  // menu lives. A position past the last item gives null.
  EXPECT_EQ(menu.GetSubMenu(0), popup);
  EXPECT_EQ(menu.GetSubMenu(1), nullptr);
  EXPECT_EQ(popup->GetMenuItemCount(), 4);
  EXPECT_EQ(popup->GetMenuItemID(0), kCommandA);
  // Positions count the separator: A is 0, B is 1, the separator 2 and C 3, which makes the four
  // items above.
  EXPECT_EQ(popup->GetMenuItemID(2), 0u) << "a separator";
  CString text;
  popup->GetMenuString(kCommandC, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "C(&C)");
  // EnableMenuItem returns the state the item had before the call. MF_GRAYED therefore proves that
  // the template's flag was loaded, although the item is enabled afterwards.
  EXPECT_EQ(popup->EnableMenuItem(kCommandB, MF_ENABLED), MF_GRAYED);
  EXPECT_TRUE(uikit::MenuHasCommand(*popup->GetNode(), kCommandB));

  // Switched on only now, so that a failure reported by the valid lookups above is not swallowed
  // into the collected list.
  CollectFailures();
  CMenu missing;
  EXPECT_FALSE(missing.LoadMenu(9999));
  EXPECT_TRUE(Failed("no menu 9999 in module \"uitest\""));
}

// The flags lack TPM_RETURNCMD, so the chosen id is sent to the owner window as a command. kCheck
// is also a button id in DerivedDialog's message map, so the choice ends in OnCheck and records
// "derived check".
TEST_F(MenuTest, WithoutReturnCommandTheChoiceGoesToTheOwner) {
  DerivedDialog dialog;
  // The order of the steps matters: the first opens the menu while the dialog is running,
  // MenuCommand supplies the choice that menu is waiting for, and Escape then closes the dialog,
  // which records "hide".
  ui.Queue({script::Inspect([&](CDialog&) {
              CMenu menu;
              menu.CreatePopupMenu();
              menu.AppendMenu(MF_STRING, kCheck, "check");
              EXPECT_TRUE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &dialog));
            }),
            script::MenuCommand(kCheck), script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "derived check", "hide"}));
}

using FileDialogTest = UiModuleTest;

TEST_F(FileDialogTest, TheRequestTheAnswerAndTheDefaultExtension) {
  TempFolder folder;
  folder.Write("in.csv", "1,2\n");
  const char* filter = "テキスト（カンマ区切り）（*.CSV）|*.CSV||";
  // Answers are used up in order, one for each DoModal: "out" for the save dialog, "in.csv" for
  // the first run of the open dialog, the cancel for its second run.
  ui.QueueFile(folder.File("out"));
  ui.QueueFile(folder.File("in.csv"));
  ui.QueueFileCancel();
  CFileDialog save(FALSE, "csv", "pattern0.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
  ASSERT_EQ(save.DoModal(), IDOK);
  // The answer "out" has no extension, so "csv" from the constructor is appended. The name and the
  // extension below are taken from the completed path.
  EXPECT_EQ(save.GetPathName(), folder.File("out.csv").c_str()) << "the default extension is added";
  EXPECT_EQ(save.GetFileName(), "out.csv");
  EXPECT_EQ(save.GetFileExt(), "csv");
  CFileDialog open(TRUE, "csv", "pattern0.csv", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter);
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), folder.File("in.csv").c_str());
  // The same dialog object can be run again; it takes the next queued answer and does not repeat
  // its earlier result.
  EXPECT_EQ(open.DoModal(), IDCANCEL);

  ASSERT_EQ(ui.FileDialogs().size(), 3u);
  const uikit::FileDialogRequest& logged = ui.FileDialogs()[0].request;
  EXPECT_FALSE(logged.open);
  EXPECT_EQ(logged.defaultExtension, "csv");
  EXPECT_EQ(logged.fileName, "pattern0.csv");
  // The filter string alternates names and patterns between bars. One pair followed by the closing
  // double bar must give one filter, with no empty one after it.
  ASSERT_EQ(logged.filters.size(), 1u);
  EXPECT_EQ(logged.filters[0].name, "テキスト（カンマ区切り）（*.CSV）");
  EXPECT_EQ(logged.filters[0].pattern, "*.CSV");
  EXPECT_TRUE(ui.FileDialogs()[1].request.open);
}

TEST_F(FileDialogTest, AMissingFileOrAMissingAnswerIsAFailureAndACancel) {
  CollectFailures();
  TempFolder folder;
  // The file is never written to the folder, so OFN_FILEMUSTEXIST turns this answer into a failure
  // and a cancel.
  ui.QueueFile(folder.File("none.csv"));
  CFileDialog open(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("which does not exist"));
  // The only queued answer is used up by now, so this run meets an empty queue.
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("open file dialog with no answer queued"));
}

// A plain TEST without the fixture installs no scripted backend, so the console backend answers.
// It cannot show anything, reports that on stderr and returns the result that changes nothing.
TEST(ConsoleBackendTest, FileDialogsAndMenusNeedADisplay) {
  ::testing::internal::CaptureStderr();
  CFileDialog save(FALSE, "csv");
  const INT_PTR answer = save.DoModal();
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 1, "x");
  const BOOL command = menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_EQ(command, 0);
  EXPECT_EQ(printed, "the save file dialog needs a display; cancelled\nthe popup menu needs a display; no command\n");
}

// The depth goes 1 with outer, 2 with BeginWaitCursor, 1 with EndWaitCursor and 0 when outer is
// destroyed. The cursor stays on as long as the depth is above zero.
TEST_F(MenuTest, TheWaitCursorNests) {
  EXPECT_EQ(uikit::WaitCursorDepth(), 0);
  {
    CWaitCursor outer;
    BeginWaitCursor();
    EXPECT_TRUE(ui.WaitCursorOn());
    EndWaitCursor();
    EXPECT_TRUE(ui.WaitCursorOn());
  }
  EXPECT_FALSE(ui.WaitCursorOn());
  EndWaitCursor();  // one too many: nothing
  EXPECT_EQ(uikit::WaitCursorDepth(), 0);
  // Two nested requests count as one show, because only the step from depth 0 to 1 turns the
  // cursor on.
  EXPECT_EQ(ui.WaitCursorShows(), 1);
}

// Each expected run pairs a text with its superscript flag. "cm{^4}/m" splits into "cm", a raised
// "4" and "/m"; braces without the caret, or without the closing brace, stay in the text.
TEST(LabelCaptionTest, ExponentMarks) {
  struct Case {
    const char* caption;
    std::vector<std::pair<std::string, bool>> runs;
  } cases[] = {
      {"cm{^2}", {{"cm", false}, {"2", true}}},
      {"cm{^4}/m", {{"cm", false}, {"4", true}, {"/m", false}}},
      {"N/mm{^2}", {{"N/mm", false}, {"2", true}}},
      {"{^2}", {{"2", true}}},
      {"a{^2", {{"a{^2", false}}},  // unclosed: plain text
      {"a{b}", {{"a{b}", false}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, bool>> runs;
    for (const auto& run : uikit::SplitLabelCaption(c.caption)) runs.emplace_back(run.text, run.superscript);
    EXPECT_EQ(runs, c.runs) << c.caption;
  }
  EXPECT_EQ(uikit::PlainLabelText("cm{^2}"), "cm2");
  // A trail byte equal to '{' or '}' is part of its character, not a mark.
  const std::string kanji_with_brace_trail = "\x81\x7B";  // code page 932 "＋"
  // The character's second byte is 0x7B, the code of '{'. The scan has to step over both bytes
  // together, so that the mark starts at the real brace after it.
  EXPECT_EQ(uikit::PlainLabelText(kanji_with_brace_trail + "{^2}"), kanji_with_brace_trail + "2");
  // The first 0x7D is a trail byte and the final '}' closes the mark, giving one run. A scan by
  // single bytes would close too early and leave a second run holding "}".
  EXPECT_EQ(uikit::SplitLabelCaption("{^\x81\x7D}").size(), 1u);
}

TEST_F(MenuTest, VersionBlocksAreReadByPath) {
  const uikit::VersionBlock* block = uikit::FindVersionBlock(&module);
  ASSERT_NE(block, nullptr);
  uikit::VersionTranslation translation{};
  ASSERT_TRUE(uikit::QueryVersionTranslation(*block, &translation));
  EXPECT_EQ(translation.language, 0x0411);
  EXPECT_EQ(translation.codePage, 0x04B0);
  // The middle part of the path is the translation in hex, language first: 0x0411 and 0x04B0 give
  // "041104b0".
  EXPECT_STREQ(uikit::QueryVersionString(*block, "\\StringFileInfo\\041104b0\\FileVersion"), "3, 1, 2, 0");
  // Three ways to miss, each giving null: a string table that does not exist, a name absent from
  // an existing table, and a bare name without its path.
  EXPECT_EQ(uikit::QueryVersionString(*block, "\\StringFileInfo\\040904b0\\FileVersion"), nullptr);
  EXPECT_EQ(uikit::QueryVersionString(*block, "\\StringFileInfo\\041104b0\\Comments"), nullptr);
  EXPECT_EQ(uikit::QueryVersionString(*block, "FileVersion"), nullptr);
  // This module has the same dialogs and menus but a null version pointer, so the lookup finds the
  // module and still returns null.
  uikit::Module bare("bare", &anchor, &kTestResourcesWithoutVersion);
  EXPECT_EQ(uikit::FindVersionBlock(&bare), nullptr);
  EXPECT_EQ(uikit::FindVersionBlock(nullptr), nullptr);
}
