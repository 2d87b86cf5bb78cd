// The main dialog's flags and the files they lead to: OK, Cancel (also Esc
// and the close box) and pattern switches, with the save question answered
// Yes or No, and saves that fail in the file layer, which must lose nothing
// and never count as saved.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "uikit/file_store.h"

namespace script = uikit::script;
using namespace testkind;
using Steps = std::vector<uikit::ScriptStep>;

namespace {

const std::string kAskPattern2 = "厚板のファイルが変更されています。保存しますか？";
const std::string kAskPattern5 = "試験のファイルが変更されています。保存しますか？";

Records Pattern2Changed() {
  Records r = {{100.0, 6.0, 9, "A"}, {150.0, 9.0, 2, "B"}, {200.0, 12.0, 3, "厚C"}};
  return r;
}

// A look at the open main dialog: still pattern 2 in the combo, with the
// change to row 1 in the grid.
uikit::ScriptStep StillOnChangedPattern2() {
  return script::Inspect([](CDialog& main) {
    EXPECT_EQ(main.m_hWnd->id(), int(kMainDialog)) << "the main dialog is still open";
    EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2);
    EXPECT_EQ(editor::Column(main, 3), (std::vector<std::string>{"9", "2", "3"}));
  });
}

struct SaveCase {
  const char* name;
  Steps steps;
  std::vector<int> answers;
  int result;                      // of EditorDisp
  std::vector<std::string> boxes;  // texts in order
  bool pattern2Saved;              // its file holds the change
  bool pattern5Saved;              // its file holds the change of row 2's grade to 8
  int dialogResult;                // of the main dialog
};

Steps Join(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// Part of the flags' table: what every ending and every answer writes and returns.
TEST_F(EditorTest, EveryEndingAndAnswerWritesWhatTheFlagsSay) {
  const Steps change = editor::ChangeGrade(1, "9");
  const Steps change5 = editor::ChangeGrade(2, "8");
  const Steps to5 = {script::Select(kPatternCombo, 5).In(kMainDialog)};
  const Steps ok = {script::Click(IDOK).In(kMainDialog)};
  const Steps cancel = {script::Click(IDCANCEL).In(kMainDialog)};
  const std::vector<SaveCase> cases = {
      {"OK with nothing modified", ok, {}, 0, {}, false, false, IDCANCEL},
      {"Cancel with nothing modified", cancel, {}, 0, {}, false, false, IDCANCEL},
      {"OK after a change", Join({change, ok}), {}, 1, {}, true, false, IDOK},
      {"Cancel after a change, Yes", Join({change, cancel}), {IDYES}, 1, {kAskPattern2}, true, false, IDCANCEL},
      {"Cancel after a change, No", Join({change, cancel}), {IDNO}, 0, {kAskPattern2}, false, false, IDCANCEL},
      {"Esc after a change, No", Join({change, {script::Escape().In(kMainDialog)}}), {IDNO}, 0, {kAskPattern2}, false,
       false, IDCANCEL},
      {"close box after a change, Yes", Join({change, {script::CloseBox().In(kMainDialog)}}), {IDYES}, 1,
       {kAskPattern2}, true, false, IDCANCEL},
      {"switch without a change", Join({to5, cancel}), {}, 0, {}, false, false, IDCANCEL},
      {"switch after a change, Yes", Join({change, to5, cancel}), {IDYES}, 1, {kAskPattern2}, true, false, IDCANCEL},
      {"switch after a change, No", Join({change, to5, cancel}), {IDNO}, 0, {kAskPattern2}, false, false, IDCANCEL},
      {"saved by the switch, the next change dropped", Join({change, to5, change5, cancel}), {IDYES, IDNO}, 1,
       {kAskPattern2, kAskPattern5}, true, false, IDCANCEL},
      {"switch back to the same pattern reloads it", Join({change, {script::Select(kPatternCombo, 2)}, ok}), {IDNO}, 0,
       {kAskPattern2}, false, false, IDCANCEL},
      {"OK on the other pattern", Join({to5, change5, ok}), {}, 1, {}, false, true, IDOK},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ui.Reset();
    WritePattern(2, kPattern2);
    WritePattern(5, kPattern5);
    setPatan(2);
    for (const auto& step : c.steps) ui.Queue(step);
    for (int a : c.answers) Answer(a);
    // Nothing written counts no operation of the file layer.
    uikit::file_faults::Clear();
    EXPECT_EQ(editorDisp(), c.result);
    if (!c.pattern2Saved && !c.pattern5Saved) {
      EXPECT_EQ(uikit::file_faults::OperationCount(), 0) << "nothing written";
    }
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const auto& box : ui.Log()) {
      EXPECT_EQ(box.caption, "確認");
      EXPECT_EQ(box.style, MB_YESNO | MB_ICONQUESTION);
    }
    EXPECT_EQ(ReadPattern(2), c.pattern2Saved ? Pattern2Changed() : kPattern2);
    Records five = kPattern5;
    if (c.pattern5Saved) five[1].grade = 8;
    EXPECT_EQ(ReadPattern(5), five);
    EXPECT_EQ(Entries(), ReadPattern(2)) << "the table holds pattern 2 as its file holds it";
    ASSERT_FALSE(ui.Dialogs().empty());
    EXPECT_EQ(ui.Dialogs().back().templateId, kMainDialog);
    EXPECT_EQ(ui.Dialogs().back().result, c.dialogResult);
  }
}

// A save that fails (the file layer refuses from its next operation on) is
// reported by the write and counts as no save on every path: the dialog stays
// open on the changed pattern, still modified, the file keeps its old
// contents, and EditorDisp says 1 only when a later save really wrote.
TEST_F(EditorTest, AFailedSaveLosesNothingAndCountsAsNoSave) {
  const std::string kSaveFailed = PatternFile(2) + "を保存できませんでした。\n入出力エラーが発生しました";
  const Steps change = editor::ChangeGrade(1, "9");
  const Steps fail = {editor::FailSaves()};
  const Steps allow = {editor::AllowSaves()};
  const Steps stay = {StillOnChangedPattern2()};
  const Steps ok = {script::Click(IDOK).In(kMainDialog)};
  const Steps cancel = {script::Click(IDCANCEL).In(kMainDialog)};
  const Steps to5 = {script::Select(kPatternCombo, 5).In(kMainDialog)};
  const std::vector<SaveCase> cases = {
      {"OK fails, then Cancel and No", Join({change, fail, ok, stay, allow, cancel}), {IDOK, IDNO}, 0,
       {kSaveFailed, kAskPattern2}, false, false, IDCANCEL},
      {"OK fails, then OK writes", Join({change, fail, ok, stay, allow, ok}), {IDOK}, 1, {kSaveFailed}, true, false,
       IDOK},
      {"switch with Yes fails and stays", Join({change, fail, to5, stay, allow, ok}), {IDYES, IDOK}, 1,
       {kAskPattern2, kSaveFailed}, true, false, IDOK},
      {"Cancel with Yes fails and stays", Join({change, fail, cancel, stay, allow, cancel}), {IDYES, IDOK, IDYES}, 1,
       {kAskPattern2, kSaveFailed, kAskPattern2}, true, false, IDCANCEL},
      {"every save fails, then No", Join({change, fail, ok, cancel, to5, stay, allow, cancel}),
       {IDOK, IDYES, IDOK, IDYES, IDOK, IDNO}, 0,
       {kSaveFailed, kAskPattern2, kSaveFailed, kAskPattern2, kSaveFailed, kAskPattern2}, false, false, IDCANCEL},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ui.Reset();
    WritePattern(2, kPattern2);
    setPatan(2);
    for (const auto& step : c.steps) ui.Queue(step);
    for (int a : c.answers) Answer(a);
    EXPECT_EQ(editorDisp(), c.result);
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const auto& box : ui.Log()) {
      if (box.text == kSaveFailed) {
        EXPECT_EQ(box.caption, "testkindtab") << "the class library's box of the write";
      }
    }
    EXPECT_EQ(ReadPattern(2), c.pattern2Saved ? Pattern2Changed() : kPattern2);
    EXPECT_EQ(ReadPattern(5), kPattern5);
    EXPECT_EQ(Entries(), ReadPattern(2));
    EXPECT_EQ(TemporaryFilesIn(folder.path()), std::vector<std::string>{}) << "no temporary file stays behind";
    EXPECT_EQ(ui.Dialogs().back().result, c.dialogResult);
  }
}
