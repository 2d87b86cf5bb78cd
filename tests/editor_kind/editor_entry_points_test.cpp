// hyouji and EditorDisp through the test kind's real exports: the refusals
// without a folder or a valid pattern, the modal run of the main dialog, and
// the reload of the pattern that was current when the editor opened.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace script = uikit::script;
using namespace testkind;

namespace {

constexpr const char* kNoFolder =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
constexpr const char* kBadNumber = "レコード番号が不正です";

TEST_F(EditorTest, WithoutAFolderOrAValidPatternNoEditorOpens) {
  struct Case {
    const char* name;
    bool set_path;
    int pattern;  // -1: SetPatan not called
    const char* text;
  } cases[] = {
      {"no folder", false, -1, kNoFolder},
      {"folder, no SetPatan", true, -1, kBadNumber},
      {"folder, a pattern beyond the count", true, kPatterns, kBadNumber},
  };
  for (const Case& c : cases) {
    for (bool disp : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (disp ? ", EditorDisp" : ", hyouji"));
      Reload();
      if (c.set_path) SetPath();
      if (c.pattern >= 0) {
        Answer(IDOK);  // SetPatan's own refusal
        setPatan(c.pattern);
      }
      ui.Reset();
      Answer(IDOK);
      if (disp)
        EXPECT_EQ(editorDisp(), 0);
      else
        hyouji();
      ASSERT_EQ(ui.Log().size(), 1u);
      ExpectBox(0, c.text, "確認", MB_OK | MB_ICONQUESTION, "");
      EXPECT_TRUE(ui.Dialogs().empty()) << "no editor";
    }
  }
}

// Opened on pattern 2, switched to 5, changed and saved: 1, pattern 5's
// file holds the change, and the table holds pattern 2 again, from its file.
TEST_F(EditorTest, TheTableHoldsThePatternOfTheStartAgainAfterASaveInAnother) {
  WritePattern(2, {{110.0, 7.0, 1, "on disk"}});  // the table has read the old pattern 2 into memory
  Queue({{script::Inspect([](CDialog& main) {
                     EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2);
                     EXPECT_EQ(editor::Widths(main), (std::vector<std::string>{"100.0", "150.0", "200.0"}));
                   }),
                   script::Select(kPatternCombo, 5),
                   script::Inspect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (std::vector<std::string>{"50.0", "80.0"})); })},
                  editor::ChangeGrade(2, "7"),
                  {script::Click(IDOK).In(kMainDialog)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_TRUE(ui.Log().empty()) << "no question: the switch found nothing modified, OK asks nothing";
  Records changed = kPattern5;
  changed[1].grade = 7;
  EXPECT_EQ(ReadPattern(5), changed);
  EXPECT_EQ(Entries(), (Records{{110.0, 7.0, 1, "on disk"}}));
  ASSERT_EQ(ui.Dialogs().size(), 2u);
  EXPECT_EQ(ui.Dialogs()[1].templateId, kMainDialog);
  EXPECT_EQ(ui.Dialogs()[1].result, IDOK);
}

// Changed and cancelled without saving: 0, and the records are the file's.
TEST_F(EditorTest, UnsavedChangesAreDroppedFromMemoryAfterTheRun) {
  for (bool disp : {true, false}) {
    SCOPED_TRACE(disp ? "EditorDisp" : "hyouji");
    ui.Reset();
    Queue({editor::ChangeGrade(1, "9"),
                    {script::Select(kPatternCombo, 5), script::Click(IDCANCEL).In(kMainDialog)}});
    Answer(IDNO);  // the switch offers to save pattern 2
    if (disp)
      EXPECT_EQ(editorDisp(), 0);
    else
      hyouji();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"厚板のファイルが変更されています。保存しますか？"});
    EXPECT_EQ(ReadPattern(2), kPattern2);
    EXPECT_EQ(Entries(), kPattern2) << "pattern 2 again, as its file holds it";
  }
}

}  // namespace
