// Add, change and delete in the test kind's editor, and its entry dialog on
// the entry dialog base: the capacity and duplicate messages, the row that
// becomes active, the empty-field test and its focus, the kind's check.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "uikit/file_store.h"

namespace script = uikit::script;
using namespace testkind;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kMainTitle = "テスト規格の編集";
constexpr const char* kEditTitle = "テスト規格の入力";
constexpr const char* kExists = "入力された規格は登録済みです。";

using editor_view::Expect;

TEST_F(EditorTest, AnAddedEntryTakesItsPlaceInOrderAndBecomesTheActiveRow) {
  Queue({{script::Click(kAdd)},
                  editor::TypePlate("新", "120", "8", "4"),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "120.0", "150.0", "200.0"}));
                     EXPECT_EQ(editor::Column(main, 4)[1], "新");
                     EXPECT_EQ(editor::ActiveRow(main), 2);
                     EXPECT_EQ(editor::Control(main, kGrid).grid()->activeColumn, 1);
                   }),
                   script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[0], {120.0, 8.0, 4, "新"}, kPattern2[1], kPattern2[2]}));
}

TEST_F(EditorTest, AFullTableRefusesTheAddBeforeTheEntryDialogOpens) {
  setPatan(0);
  Answer(IDOK);
  ui.Queue({script::Click(kAdd), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0) << "nothing was modified";
  ExpectBox(0, "データをこれ以上追加できません", "ERROR", MB_OK | MB_ICONSTOP, kMainTitle);
  ASSERT_EQ(ui.Dialogs().size(), 1u) << "no entry dialog";
  EXPECT_EQ(ReadPattern(0), kPattern0);
}

TEST_F(EditorTest, ADuplicateAddIsRefusedAfterOkAndChangesNothing) {
  Answer(IDOK);
  // The same plate at 0.1 mm as row 1, with another grade and mark.
  Queue({{script::Click(kAdd)},
                  editor::TypePlate("Z", "100.04", "5.96", "5"),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"})); }),
                   script::Click(IDOK)}});
  uikit::file_faults::Clear();
  EXPECT_EQ(editorDisp(), 0) << "not modified: OK closes without writing";
  EXPECT_EQ(uikit::file_faults::OperationCount(), 0);
  ExpectBox(0, kExists, "確認", MB_OK | MB_ICONEXCLAMATION, kMainTitle);
  EXPECT_EQ(ReadPattern(2), kPattern2);
}

TEST_F(EditorTest, AChangeMatchingAnotherEntryIsRefusedOneMatchingOnlyItselfIsTaken) {
  Answer(IDOK);
  Queue({// Row 1 made the same plate as row 2: refused.
                  {script::ClickCell(kGrid, 2, 1), script::Click(kChange),
                   Expect([](CDialog& edit) {
                     EXPECT_EQ(edit.m_hWnd->id(), int(kEditDialog));
                     EXPECT_EQ(editor::Control(edit, kWidthEdit).text(), "100") << "the row's entry was loaded";
                     EXPECT_EQ(editor::Control(edit, kMarkEdit).text(), "A");
                   })},
                  editor::TypePlate("", "150", "9", ""),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"})); })},
                  // Row 1 moved behind row 2 with its own width changed: taken, and the active cell follows it.
                  editor::ChangeGrade(1, "6"),
                  {script::DoubleClickCell(kGrid, 3, 1)},
                  editor::TypePlate("", "180", "", ""),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Widths(main), (Strings{"150.0", "180.0", "200.0"}));
                     EXPECT_EQ(editor::ActiveRow(main), 2);
                   }),
                   script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, kExists, "確認", MB_OK | MB_ICONEXCLAMATION, kMainTitle);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[1], {180.0, 6.0, 6, "A"}, kPattern2[2]}));
}

TEST_F(EditorTest, DeleteAsksFirstAndTakesTheActiveRow) {
  Answers({IDNO, IDYES});
  ui.Queue({script::ClickCell(kGrid, 1, 3), script::Click(kDelete),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main).size(), 3u) << "No deletes nothing"; }),
            script::Click(kDelete),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0"})); }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "選択行を削除します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION, kMainTitle);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[0], kPattern2[1]}));
}

// The Delete key in the grid is the delete command, question first; from
// any other control it does nothing.
TEST_F(EditorTest, TheDeleteKeyInTheGridDeletesTheActiveRowAfterTheQuestion) {
  Answers({IDNO, IDYES});
  ui.Queue({script::ClickCell(kGrid, 1, 3), script::Key(VK_DELETE),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main).size(), 3u) << "No deletes nothing"; }),
            script::Key(VK_DELETE),
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0"})); }),
            script::Inspect([](CDialog& main) { main.GetDlgItem(kPatternCombo)->SetFocus(); }), script::Key(VK_DELETE),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  ASSERT_EQ(ui.Log().size(), 2u) << "no question from the combo";
  ExpectBox(0, "選択行を削除します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION, kMainTitle);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[0], kPattern2[1]}));
}

// An empty pattern: delete and change are off, and a change asked for by
// the context menu adds instead. A pattern without a file while no file has
// been read since load (GetKikakuSu -1): both stay on, a change finds no row
// and does nothing, a delete asks and then does nothing.
TEST_F(EditorTest, EmptyPatternsOpenTheAddOrNothing) {
  setPatan(3);
  ui.Queue({Expect([](CDialog& main) {
              EXPECT_FALSE(editor::Control(main, kDelete).enabled());
              EXPECT_FALSE(editor::Control(main, kChange).enabled());
              EXPECT_TRUE(editor::Control(main, kAdd).enabled());
            }),
            script::RightClick(kGrid), script::MenuCommand(menu::kChange),
            Expect([](CDialog& dialog) { EXPECT_EQ(dialog.m_hWnd->id(), int(kEditDialog)) << "the add dialog"; }),
            script::Escape(), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0);

  Reload();
  SetPath();
  setPatan(1);
  ASSERT_EQ(getKikakuSu(), -1);
  ui.Reset();
  Answer(IDYES);
  ui.Queue({Expect([](CDialog& main) {
              EXPECT_TRUE(editor::Control(main, kDelete).enabled());
              EXPECT_TRUE(editor::Control(main, kChange).enabled());
            }),
            script::Click(kChange), script::Click(kDelete), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0);
  ASSERT_EQ(ui.Dialogs().size(), 1u) << "no entry dialog";
  EXPECT_EQ(BoxTexts(), Strings{"選択行を削除します。よろしいですか？"});
  EXPECT_FALSE(folder.Exists("KData1.ktb"));
}

TEST_F(EditorTest, CancellingTheEntryDialogLeavesEverything) {
  const uikit::ScriptStep endings[] = {script::Escape(), script::Click(IDCANCEL), script::CloseBox()};
  for (const uikit::ScriptStep& ending : endings) {
    SCOPED_TRACE(ending.Describe());
    ui.Reset();
    Queue({{script::DoubleClickCell(kGrid, 1, 2)},
                    editor::TypePlate("", "10", "20", ""),  // values the check would refuse: it never runs
                    {ending.In(kEditDialog), script::Click(kAdd)},
                    editor::TypePlate("N", "120", "8", "4"),
                    {ending.In(kEditDialog),
                     Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"})); }),
                     script::Click(IDOK)}});
    EXPECT_EQ(editorDisp(), 0);
    EXPECT_TRUE(ui.Log().empty());
    EXPECT_EQ(ReadPattern(2), kPattern2);
  }
}

// The entry dialog's OK: the first empty field in check order (width,
// thickness, grade, mark; the mark is first on screen) is named and gets the
// focus, and the dialog stays open; a mark of blanks is empty.
TEST_F(EditorTest, TheFirstEmptyFieldInCheckOrderGetsTheFocus) {
  struct Case {
    const char* name;
    std::vector<uikit::ScriptStep> typed;
    int focus;
  } cases[] = {
      {"nothing typed", {}, kWidthEdit},
      {"the mark alone", editor::TypePlate("M", "", "", ""), kWidthEdit},
      {"width typed", editor::TypePlate("", "120", "", ""), kThicknessEdit},
      {"grade missing", editor::TypePlate("M", "120", "8", ""), kGradeEdit},
      {"a mark of blanks", editor::TypePlate("   ", "120", "8", "4"), kMarkEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.Reset();
    Answer(IDOK);
    const int focus = c.focus;
    Queue({{script::Click(kAdd)},
                    c.typed,
                    {script::Enter().In(kEditDialog), Expect([focus](CDialog& edit) {
                       EXPECT_EQ(edit.m_hWnd->id(), int(kEditDialog)) << "still open";
                       EXPECT_EQ(editor::FocusId(edit), focus);
                     }),
                     script::Escape().In(kEditDialog), script::Click(IDOK)}});
    EXPECT_EQ(editorDisp(), 0);
    ExpectBox(0, "空の項目があります。入力してください。", "ERROR", MB_OK | MB_ICONSTOP, kEditTitle);
  }
}

TEST_F(EditorTest, TheKindsCheckKeepsTheDialogOpenWithItsFocus) {
  Answer(IDOK);
  Queue({{script::Click(kAdd)},
                  editor::TypePlate("M", "10", "20", "1"),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& edit) { EXPECT_EQ(editor::FocusId(edit), kThicknessEdit); })},
                  editor::TypePlate("", "", "5", ""),
                  {script::Enter().In(kEditDialog), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "厚さは幅以下にして下さい。", "ERROR", MB_OK | MB_ICONSTOP, kEditTitle);
  EXPECT_EQ(ReadPattern(2).front(), (TestKindRecord{10.0, 5.0, 1, "M"}));
}

}  // namespace
