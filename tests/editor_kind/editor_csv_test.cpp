// CSV export and import through the test kind's editor: the file dialogs,
// the bytes written, export then import, the line loop with its limits and
// its message, and the files and entries that failures must leave alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_fixture.h"
#include "uikit/file_dialog.h"
#include "uikit/file_store.h"
#include "uikit/styles.h"

namespace script = uikit::script;
using namespace testkind;
using Strings = std::vector<std::string>;

namespace {

const std::string kFilterName = "テキスト（カンマ区切り）（*.CSV）";
const std::string kPattern2Csv = "100.0,6.0,1,A\r\n150.0,9.0,2,B\r\n200.0,12.0,3,厚C\r\n";
const std::string kAskPattern2 = "厚板のファイルが変更されています。保存しますか？";

std::string Unreadable(int line) {
  return "読み込めないデータです。\n" + std::to_string(line) + "行目のデータが取り込めませんでした。";
}

// Every file name in the folder, sorted.
Strings FilesIn(const std::string& folder) {
  Strings names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using editor_view::Expect;

TEST_F(EditorTest, ExportWritesEveryEntryHiddenOrNotAndImportReproducesThem) {
  const std::string csv = folder.File("plates.csv");
  ui.QueueFile(csv);
  ui.QueueFile(csv);
  // Column 1 filtered to 150.0 first: the export goes by row number.
  ui.Queue({script::Click(kFirstHeader), script::Select(6014, 3).In(6503), script::Click(IDOK).In(6503),
            script::Click(kExport),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "150.0", "[200.0]"})) << "the export changes nothing";
            }),
            script::Select(kPatternCombo, 5), script::Click(kImport),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              EXPECT_EQ(editor::Column(main, 4), (Strings{"A", "B", "厚C"}));
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(folder.Read("plates.csv"), kPattern2Csv);
  EXPECT_EQ(ReadPattern(5), kPattern2) << "imported, then saved by OK";
  EXPECT_EQ(ReadPattern(2), kPattern2);

  ASSERT_EQ(ui.FileDialogs().size(), 2u);
  const uikit::FileDialogRequest& save = ui.FileDialogs()[0].request;
  EXPECT_FALSE(save.open);
  EXPECT_EQ(save.fileName, "pattern2.csv");
  EXPECT_EQ(save.defaultExtension, "csv");
  EXPECT_EQ(save.flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
  ASSERT_EQ(save.filters.size(), 1u);
  EXPECT_EQ(save.filters[0].name, kFilterName);
  EXPECT_EQ(save.filters[0].pattern, "*.CSV");
  EXPECT_EQ(save.owner, nullptr);
  const uikit::FileDialogRequest& open = ui.FileDialogs()[1].request;
  EXPECT_TRUE(open.open);
  EXPECT_EQ(open.fileName, "pattern5.csv");
  EXPECT_EQ(open.flags, DWORD(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST));
}

TEST_F(EditorTest, ExportOfAnEmptyPatternMakesAnEmptyFileAndACancelMakesNone) {
  setPatan(3);
  ui.QueueFileCancel();
  ui.QueueFile(folder.File("empty.csv"));
  ui.Queue({script::Click(kExport), script::Click(kExport), script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_TRUE(folder.Exists("empty.csv"));
  EXPECT_EQ(folder.Read("empty.csv"), "");
  EXPECT_EQ(FilesIn(folder.path()).size(), 7u) << "names, five patterns and the one export";
}

// The file layer refuses, or the folder is not there: the old file stays
// whole, nothing half-written or temporary is left, and the box names the
// file and the reason.
TEST_F(EditorTest, AnExportThatCannotBeWrittenLeavesTheOldFile) {
  folder.Write("plates.csv", "old contents\r\n");
  const Strings before = FilesIn(folder.path());
  ui.QueueFile(folder.File("plates.csv"));
  ui.QueueFile(folder.File("no such folder/plates.csv"));
  Answers({IDOK, IDOK});
  ui.Queue({editor::FailSaves(), script::Click(kExport), editor::AllowSaves(), script::Click(kExport),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(BoxTexts(),
            (Strings{folder.File("plates.csv") + "を保存できませんでした。\n入出力エラーが発生しました",
                     folder.File("no such folder/plates.csv") + "を保存できませんでした。\nフォルダがありません"}));
  EXPECT_EQ(folder.Read("plates.csv"), "old contents\r\n");
  EXPECT_EQ(FilesIn(folder.path()), before);
}

TEST_F(EditorTest, ImportCancelledAfterYesToTheSaveKeepsTheSaveAndNothingElse) {
  ui.QueueFileCancel();
  Answer(IDYES);
  Queue({editor::ChangeGrade(1, "9"),
                  {script::Click(kImport),
                   Expect([](CDialog& main) { EXPECT_EQ(editor::Column(main, 3), (Strings{"9", "2", "3"})); }),
                   script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(BoxTexts(), Strings{kAskPattern2}) << "Cancel asks nothing: the pattern is saved";
  Records changed = kPattern2;
  changed[0].grade = 9;
  EXPECT_EQ(ReadPattern(2), changed);
  EXPECT_EQ(Entries(), changed);
}

// The save offered first fails: the import stops before its file dialog,
// and the changes stay in memory, still modified.
TEST_F(EditorTest, ImportWhoseSaveFailsStopsBeforeItsFileDialog) {
  Answers({IDYES, IDOK, IDNO});
  Queue({editor::ChangeGrade(1, "9"),
                  {editor::FailSaves(), script::Click(kImport), editor::AllowSaves(),
                   Expect([](CDialog& main) { EXPECT_EQ(editor::Column(main, 3), (Strings{"9", "2", "3"})); }),
                   script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(BoxTexts(), (Strings{kAskPattern2, PatternFile(2) + "を保存できませんでした。\n入出力エラーが発生しました",
                                 kAskPattern2}));
  EXPECT_TRUE(ui.FileDialogs().empty());
  EXPECT_EQ(ReadPattern(2), kPattern2);
}

// The dialog lets only an existing file through; a folder of that name is
// no file to read.
TEST_F(EditorTest, AnImportFileThatCannotBeReadChangesNothing) {
  std::filesystem::create_directory(folder.File("a folder.csv"));
  {
    const std::string path = folder.File("a folder.csv");
    ui.QueueFile(path);
    Answer(IDOK);
    ui.Queue({script::Click(kImport),
              Expect([](CDialog& main) {
                EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              }),
              script::Click(IDCANCEL)});  // not modified: no question
    EXPECT_EQ(editorDisp(), 0);
    ExpectBox(0, path + "を読み込めませんでした。\nフォルダです", "ERROR", MB_OK | MB_ICONSTOP, "テスト規格の編集");
    EXPECT_EQ(Entries(), kPattern2);
  }
}

// Files and what the import takes from them: the entries afterwards and the
// line of the message (0: none). The pattern is pattern 2 (three plates).
TEST_F(EditorTest, ImportTakesLinesUntilAnUnreadableOne) {
  const std::string pad1998 = "50,3.2,1,P" + std::string(1998 - 10, ' ');
  const std::string pad1999 = pad1998 + " ";
  const TestKindRecord p{50, 3.2, 1, "P"}, q{60, 4, 2, "Q"}, r{70, 5, 3, "R"}, t{90, 7, 5, "T"};
  const struct {
    const char* what;
    std::string file;
    Records entries;
    int badLine;
  } cases[] = {
      {"an empty file", "", {}, 0},
      {"LF ends, no end on the last", "60,4,2,Q\n50,3.2,1,P", {p, q}, 0},
      {"quotes and blanks", "\"60\", \"4.0\" ,\"2\", Q \r\n", {q}, 0},
      {"rounded to tenths", "50.04,3.2,1,P\r\n", {p}, 0},
      {"a duplicate at tenths is skipped", "50,3.2,1,P\r\n50.04,3.24,2,Q\r\n60,4,2,Q\r\n", {p, q}, 0},
      {"an empty line stops", "50,3.2,1,P\r\n\r\n60,4,2,Q\r\n", {p}, 2},
      {"a field too many", "50,3.2,1,P,1\r\n", {}, 1},
      {"a plus sign", "60,4,2,Q\r\n+50,3.2,1,P\r\n", {q}, 2},
      {"a decimal grade", "50,3.2,1.5,P\r\n", {}, 1},
      {"outside the range", "60,4,2,Q\r\n0.5,3,1,P\r\n", {q}, 2},
      {"a grade beyond 32 bits", "50,3.2,4294967297,P\r\n", {}, 1},
      {"a mark too long", "50,3.2,1,ABCDEFGHIJKLMNOP\r\n", {}, 1},
      {"a full table drops the rest", "90,7,5,T\r\n50,3.2,1,P\r\n60,4,2,Q\r\n70,5,3,R\r\n80,6,4,S\r\n", {p, q, r, t}, 0},
      {"a 1998-byte line is whole", pad1998 + "\r\n60,4,2,Q\r\n", {p, q}, 0},
      {"a 1999-byte line leaves an empty piece", pad1999 + "\r\n60,4,2,Q\r\n", {p}, 2},
      {"a NUL inside a line", std::string("50,3.2,1,P") + '\0' + ",9\r\n60,4,2,Q\r\n", {p, q}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("in.csv", c.file);
    ui.QueueFile(folder.File("in.csv"));
    if (c.badLine) Answer(IDOK);
    Answer(IDNO);  // the import leaves the pattern modified, whatever it read
    ui.Queue({script::Click(kImport), script::Click(IDCANCEL)});
    EXPECT_EQ(editorDisp(), 0);
    EXPECT_EQ(Entries(), kPattern2) << "dropped at the end of the run, never saved";
    Strings boxes;
    if (c.badLine) boxes.push_back(Unreadable(c.badLine));
    boxes.push_back(kAskPattern2);
    EXPECT_EQ(BoxTexts(), boxes);
    if (c.badLine) ExpectBox(0, Unreadable(c.badLine), "ERROR", MB_OK | MB_ICONSTOP, "テスト規格の編集");
    // What the table held when the run ended is what the import took: look
    // at it through a second run that saves it.
    ui.Reset();
    folder.Write("in.csv", c.file);
    ui.QueueFile(folder.File("in.csv"));
    if (c.badLine) Answer(IDOK);
    ui.Queue({script::Click(kImport), script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 1);
    EXPECT_EQ(ReadPattern(2), c.entries);
    WritePattern(2, kPattern2);
    setPatan(2);
  }
}

}  // namespace
