// The pattern-name dialogs driven as a user drives them: rename a line in
// the name editor and confirm, cancel either dialog, rename to empty, the
// 40-byte limit, a change with nothing selected, a name file that cannot be
// written, and the list refilled each time the dialog is shown.
#include <gtest/gtest.h>

#include "framework_ui.h"
#include "pattran_list.h"
#include "pattran_op.h"
#include "temp_folder.h"
#include "test_kikaku.h"
#include "uikit/file_store.h"
#include "uikit/window.h"

namespace script = uikit::script;

namespace {

// The first two ids name dialogs and go to In(), which ties a script step to one of them; the
// other three name controls inside those dialogs.
constexpr UINT kList = CPattranList::kTemplateId;
constexpr UINT kEditor = CPattranOp::kTemplateId;
constexpr int kLines = CPattranList::kListId;
constexpr int kChange = CPattranList::kChangeId;
constexpr int kName = CPattranOp::kEditId;

// Every test starts with ten loaded names for a list of ten, so no default name appears unless a
// test loads another file. Steps are queued before DoModal, because DoModal runs them and returns
// only when one of them has closed the dialog.
class PattranDialogTest : public FrameworkUiTest {
 protected:
  // Ten names, the file with LF line ends (a rewrite gives CR LF).
  static constexpr const char* kFile = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n";
  // The name file has to exist before Load, which takes the names from it.
  void SetUp() override {
    FrameworkUiTest::SetUp();
    folder.Write("N.ktb", kFile);
    names.Load(folder.path().c_str(), "N.ktb");
  }
  // The lines of the list box of the open dialog.
  static std::vector<std::string> Lines(CDialog& dialog) {
    // Reads the window behind the control, so it works only while the dialog has its windows, as
    // inside an Inspect step.
    return dialog.GetDlgItem(kLines)->m_hWnd->items();
  }
  static int Selection(CDialog& dialog) { return dialog.GetDlgItem(kLines)->m_hWnd->selection(); }
  // The whole file after a save in which only index 3 may differ. An empty argument still leaves
  // its line: "c", then a bare CR LF, then "e".
  std::string Rewritten(const std::string& fourth) const {
    return "a\r\nb\r\nc\r\n" + fourth + "\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n";
  }

  TempFolder folder;
  CPattranList names{10, nullptr};
};

TEST_F(PattranDialogTest, ADoubleClickRenamesTheLineAndOkWritesTheFile) {
  ui.Queue({script::Inspect([](CDialog& dialog) {
              EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
              EXPECT_EQ(Selection(dialog), 0);
            }),
            script::DoubleClickItem(kLines, 3),
            script::Inspect([](CDialog& editor) {
              CString shown;
              editor.GetDlgItemText(kName, shown);
              EXPECT_EQ(shown, "d") << "the editor opens with the line's name";
            }),
            script::Type(kName, "H形鋼 細幅").In(kEditor), script::Enter().In(kEditor),
            script::Inspect([](CDialog& dialog) {
              // Confirming the editor changes the list box at once. The names and the file follow
              // only with OK on the list dialog; cancelling there drops the change.
              EXPECT_EQ(Lines(dialog)[3], "H形鋼 細幅");
              EXPECT_EQ(Selection(dialog), 3);
            }),
            script::Click(IDOK).In(kList)});
  EXPECT_EQ(names.DoModal(), IDOK);
  EXPECT_EQ(names.GetName(3), "H形鋼 細幅");
  // Comparing the whole file also shows that the nine other names were kept and that the LF ends
  // became CR LF.
  EXPECT_EQ(folder.Read("N.ktb"), Rewritten("H形鋼 細幅"));
}

TEST_F(PattranDialogTest, CancellingTheNameEditorLeavesTheLineAndItsSelection) {
  ui.Queue({script::Select(kLines, 3), script::Click(kChange), script::Type(kName, "dropped").In(kEditor),
            script::Escape().In(kEditor),
            script::Inspect([](CDialog& dialog) {
              EXPECT_EQ(Lines(dialog)[3], "d");
              EXPECT_EQ(Selection(dialog), 3);
            }),
            script::Click(kChange), script::Type(kName, "dropped too"), script::CloseBox().In(kEditor),
            script::Inspect([](CDialog& dialog) { EXPECT_EQ(Lines(dialog)[3], "d"); }), script::Click(IDOK).In(kList)});
  EXPECT_EQ(names.DoModal(), IDOK);
  EXPECT_EQ(names.GetName(3), "d");
}

TEST_F(PattranDialogTest, RenamingToEmptyWritesAnEmptyLine) {
  ui.Queue({script::Select(kLines, 3), script::Click(kChange), script::Type(kName, ""), script::Enter().In(kEditor),
            script::Click(IDOK).In(kList)});
  EXPECT_EQ(names.DoModal(), IDOK);
  // Empty is a name of its own and does not fall back to the default. Its line stays in the file,
  // or the names after it would move up by one on the next load.
  EXPECT_EQ(names.GetName(3), "");
  EXPECT_EQ(folder.Read("N.ktb"), Rewritten(""));
}

TEST_F(PattranDialogTest, CancellingTheListDialogKeepsTheNamesAndTheFile) {
  const uikit::ScriptStep endings[] = {script::Click(IDCANCEL), script::Escape(), script::CloseBox()};
  for (const uikit::ScriptStep& ending : endings) {
    // The rename is confirmed in the editor first, so only the ending step can undo it. All three
    // endings use the same object, and each round relies on the one before having left "d" in
    // place.
    ui.Queue({script::DoubleClickItem(kLines, 3), script::Type(kName, "renamed"), script::Enter(), ending});
    EXPECT_EQ(names.DoModal(), IDCANCEL) << ending.Describe();
    EXPECT_EQ(names.GetName(3), "d");
    // The file still has its LF ends. A save would have written CR LF even with unchanged names,
    // so equality rules out any save.
    EXPECT_EQ(folder.Read("N.ktb"), kFile) << "not even rewritten";
  }
  // The next run starts from the names in memory.
  ui.Queue({script::Inspect([](CDialog& dialog) { EXPECT_EQ(Lines(dialog)[3], "d"); }), script::Escape()});
  names.DoModal();
}

// The limit counts bytes, not characters, and never splits a double-byte character. 21 wide ones
// are 42 bytes and 20 are kept; 39 letters and a wide one would be 41, so the wide one is dropped
// and 39 bytes remain.
TEST_F(PattranDialogTest, TheNameEditorTakesAtMost40Bytes) {
  std::string twenty_one_wide, twenty_wide;
  for (int i = 0; i < 21; ++i) twenty_one_wide += "鋼";
  for (int i = 0; i < 20; ++i) twenty_wide += "鋼";
  struct Case {
    std::string typed;
    std::string kept;
  } cases[] = {
      {twenty_one_wide, twenty_wide},                               // 20 double-byte characters
      {std::string(39, 'x') + "鋼", std::string(39, 'x')},          // the 40th byte cannot start one
      {std::string(38, 'x') + "鋼y", std::string(38, 'x') + "鋼"},  // exactly 40 bytes
      {std::string(45, 'x'), std::string(40, 'x')},
      {"ﾊﾟﾀｰﾝ" + std::string(40, 'x'), "ﾊﾟﾀｰﾝ" + std::string(35, 'x')},  // half-width kana are one byte
  };
  for (const Case& c : cases) {
    ui.Queue({script::Select(kLines, 0), script::Click(kChange), script::Type(kName, c.typed), script::Enter(),
              script::Click(IDOK)});
    ASSERT_EQ(names.DoModal(), IDOK);
    EXPECT_EQ(names.GetName(0).str(), c.kept) << Readable(c.typed);
    EXPECT_LE(names.GetName(0).GetLength(), CPattranOp::kMaxNameBytes);
  }
}

TEST_F(PattranDialogTest, ALongNameFromTheFileSurvivesAConfirmedEdit) {
  // Names are read in pieces of up to 49 bytes; the editor shows such a name
  // whole and gives it back whole, although a user could not type it.
  folder.Write("N.ktb", std::string(48, 'q') + "\n");
  names.Load(folder.path().c_str(), "N.ktb");
  ui.Queue({script::Click(kChange), script::Enter().In(kEditor), script::Click(IDOK).In(kList)});
  names.DoModal();
  EXPECT_EQ(names.GetName(0).str(), std::string(48, 'q'));
}

TEST_F(PattranDialogTest, ChangeWithNothingSelectedAsksForASelection) {
  Answer(IDOK);
  ui.Queue({script::Inspect([](CDialog& dialog) { dialog.GetDlgItem(kLines)->m_hWnd->SetSelection(-1); }),
            script::Click(kChange), script::Escape()});
  names.DoModal();
  ExpectBox(0, "変更するパターン名を選択して下さい", "testtab", MB_ICONEXCLAMATION | MB_OK);
  EXPECT_EQ(Boxes()[0].ownerTitle, "パターン名変更");
  ASSERT_EQ(ui.Dialogs().size(), 1u) << "no name editor was opened";
}

TEST_F(PattranDialogTest, ANameFileThatCannotBeWrittenIsReportedAndTheNamesStayChanged) {
  Answer(IDOK);
  // The fault is armed inside the script, after the rename and just before the Enter that saves,
  // so operation 1 is the first one of the save.
  ui.Queue({script::DoubleClickItem(kLines, 3), script::Type(kName, "new"), script::Enter(),
            script::Inspect([](CDialog&) { uikit::file_faults::FailOperation(1, true); }), script::Enter()});
  EXPECT_EQ(names.DoModal(), IDOK);
  // Ends the fault before the file is read back below.
  uikit::file_faults::Clear();
  ExpectBox(0, folder.File("N.ktb") + "を保存できませんでした。\n入出力エラーが発生しました", "testtab", MB_OK);
  EXPECT_EQ(Boxes()[0].ownerTitle, "パターン名変更");
  // After a failed save memory and disk differ: the list holds "new" while the file still has "d".
  // The dialog has closed with IDOK all the same.
  EXPECT_EQ(names.GetName(3), "new");
  EXPECT_EQ(folder.Read("N.ktb"), kFile);
}

TEST_F(PattranDialogTest, TheListIsRefilledWhenShownAndLeftAloneWhenHidden) {
  ASSERT_TRUE(names.Create(CPattranList::kTemplateId));  // hidden at creation: nothing filled yet
  CWnd* list = names.GetDlgItem(kLines);
  EXPECT_TRUE(list->m_hWnd->items().empty());
  names.ShowWindow(SW_SHOW);
  ASSERT_EQ(list->m_hWnd->items().size(), 10u);
  // Changes the window's line behind the back of the names, so that a refill can be told from no
  // refill: "edited" stays without one and "d" returns with one.
  list->m_hWnd->DeleteItem(3);
  list->m_hWnd->InsertItem(3, "edited");
  names.ShowWindow(SW_HIDE);
  EXPECT_EQ(list->m_hWnd->items()[3], "edited") << "hiding does not refill";
  names.ShowWindow(SW_SHOW);
  EXPECT_EQ(list->m_hWnd->items()[3], "d") << "showing refills from the names";
  // Create made a modeless dialog, which no OK or Cancel step closes here, so the test destroys it
  // itself.
  names.DestroyWindow();
}

TEST_F(PattranDialogTest, TheNameEditorIsCreatableByItsRunTimeClass) {
  EXPECT_STREQ(RUNTIME_CLASS(CPattranOp)->m_lpszClassName, "CPattranOp");
  // CreateObject hands over a new object that the caller must delete, hence the unique_ptr. It
  // builds the editor without arguments, so its name starts empty.
  std::unique_ptr<CObject> editor(RUNTIME_CLASS(CPattranOp)->CreateObject());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_EQ(static_cast<CPattranOp*>(editor.get())->GetName(), "");
}

// The table object's own list, renamed through the dialog, answers
// GetPatanName with the new name and has rewritten the library's name file.
TEST_F(FrameworkUiTest, TheTableObjectsListRenamesThroughTheDialog) {
  TempFolder folder;
  folder.Write("TName.ktb", "JIS G 3192\r\n");
  TestKikaku table;
  ASSERT_TRUE(table.SetPath(folder.path().c_str()));
  // Only index 0 comes from the file; 1 and 2 start as defaults. The save writes all three, so the
  // untouched default of index 1 becomes a real line too.
  ui.Queue({script::DoubleClickItem(CPattranList::kListId, 2), script::Type(CPattranOp::kEditId, "細幅系列"),
            script::Enter().In(CPattranOp::kTemplateId), script::Click(IDOK).In(CPattranList::kTemplateId)});
  EXPECT_EQ(table.GetPattranList()->DoModal(), IDOK);
  EXPECT_STREQ(table.GetPatanName(2), "細幅系列");
  EXPECT_EQ(folder.Read("TName.ktb"), "JIS G 3192\r\nﾊﾟﾀｰﾝB\r\n細幅系列\r\n");
}

}  // namespace
