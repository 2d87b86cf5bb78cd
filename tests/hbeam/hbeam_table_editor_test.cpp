// The H-section table editor through the real library: the grid texts, the
// column-1 text filter, change and delete with a filter active, CSV export
// and import with the range test of the entry dialog, and one run end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "hbeam_editor_fixture.h"
#include "uikit/styles.h"

namespace script = uikit::script;
using namespace hbeam;
using hbeam_editor::Column;
using hbeam_editor::Expect;
using Strings = std::vector<std::string>;

namespace {

// The dialog in which a click on a column header lets a filter text be chosen, and the list inside
// it.
constexpr UINT kSelectDialog = 6503;
constexpr int kSelectList = 6014;
// Split because a hex escape takes in every hex digit after it: in one piece, the digits of 100
// would become part of the escape.
const std::string k200x100 = "200\x81\x7E" "100";

std::string Unreadable(int line) {
  return "読み込めないデータです。\n" + std::to_string(line) + "行目のデータが取り込めませんでした。";
}

// Steps through 15 consecutive doubles from yobinaH on, so yobinaH has to stay the first field and
// the others have to follow as doubles; a sixteenth field would go uncompared until the count is
// raised.
bool SameEntry(const HBeamData& a, const HBeamData& b) {
  const double* x = &a.yobinaH;
  const double* y = &b.yobinaH;
  return std::equal(x, x + 15, y);
}

// Column 1's text of an entry, as the grid writes it.
std::string NameText(const HBeamData& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%3d\x81\x7E%3d", int(d.yobinaH), int(d.yobinaB));
  return text;
}

// The position of text in column 1's selection list: "すべて" first, then
// the distinct texts in character order.
int ListPosition(const std::vector<HBeamData>& entries, const std::string& text) {
  std::set<std::string> distinct;
  for (const HBeamData& d : entries) distinct.insert(NameText(d));
  // Position 0 is すべて, hence the added 1: in a pattern with a single distinct text, that text is
  // at 1. A text that is not there gives one past the last position.
  return 1 + int(std::distance(distinct.begin(), distinct.find(text)));
}

TEST_F(HBeamEditorTest, TheGridShowsTheSampleInFixedWidths) {
  ui.Queue({Expect([](CDialog& main) {
              const Strings names = Column(main, 1);
              ASSERT_FALSE(names.empty());
              EXPECT_EQ(names[0], "100\x81\x7E" " 50") << "right-aligned in three characters";
              const auto row = std::find(names.begin(), names.end(), k200x100) - names.begin();
              // Guards the indexing below: without a match, row equals the number of names.
              ASSERT_LT(std::size_t(row), names.size());
              EXPECT_EQ(Column(main, 2)[row], "198") << "the 198 × 99 comes first among the 200×100";
              EXPECT_EQ(Column(main, 6)[row], " 8");
            }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].templateId, kMainDialog);
  EXPECT_EQ(Readable(ui.Dialogs()[0].title), Readable("H形鋼の規格(断面性能)"));
}

TEST_F(HBeamEditorTest, HyoujiRunsTheSameEditor) {
  const std::size_t entries = Entries().size();
  ui.Queue({Expect([entries](CDialog& main) { EXPECT_EQ(Column(main, 14).size(), entries); }), script::Click(IDCANCEL)});
  hyouji();
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].templateId, kMainDialog);
}

TEST_F(HBeamEditorTest, ATextFilterOnColumnOneKeepsExactlyItsRowsThroughChangeAndDelete) {
  const std::vector<HBeamData> before = Entries();
  const auto isNominal = [](const HBeamData& d) { return d.yobinaH == 200 && d.yobinaB == 100; };
  // first is a grid row, counted from 1. Used unchanged as a vector index it means the entry
  // after: if the first match is at index 5, first is 6, grid rows 6 and 7 show the pair, and
  // before[6] is the second of them.
  const long first = long(std::find_if(before.begin(), before.end(), isNominal) - before.begin()) + 1;
  ASSERT_LE(first + 1, long(before.size()));
  ASSERT_TRUE(isNominal(before[std::size_t(first)])) << "two 200×100 sizes, next to each other";
  Answer(IDYES);  // the delete question
  ui.Queue({script::Click(kFirstHeader), script::Select(kSelectList, ListPosition(before, k200x100)).In(kSelectDialog),
            script::Click(IDOK).In(kSelectDialog)});
  ui.Queue({Expect([first](CDialog& main) {
              // Hidden rows come back in brackets, so equality with the bare text means that a row
              // has the right name and is visible.
              const Strings names = Column(main, 1);
              for (long row = 1; row <= long(names.size()); ++row)
                EXPECT_EQ(names[std::size_t(row - 1)] == k200x100, row == first || row == first + 1) << row;
            }),
            // Change the 200 × 100 (the second of them) to a W of 21.5.
            script::DoubleClickCell(kGrid, 1, first + 1).In(kMainDialog),
            Expect([](CDialog& edit) {
              // The first of the pair has an H of 198; 200 shows that the double click, with rows
              // hidden, reached the second.
              EXPECT_EQ(hbeam_editor::Text(edit, kHEdit), "200");
              EXPECT_EQ(hbeam_editor::Text(edit, kT1Edit), "5.5");
            }),
            script::Type(kWEdit, "21.5").In(kEditDialog), script::Enter().In(kEditDialog),
            Expect([first](CDialog& main) {
              const Strings names = Column(main, 1);
              EXPECT_EQ(names[std::size_t(first - 1)], k200x100) << "still shown: the filter stays";
              EXPECT_EQ(names[0][0], '[') << "other rows still hidden";
              // Index first is row first + 1, the row just changed.
              EXPECT_EQ(Column(main, 8)[std::size_t(first)], " 21.5 ");
            }),
            // Delete the 198 × 99.
            script::ClickCell(kGrid, 1, first).In(kMainDialog), script::Click(kDelete),
            Expect([](CDialog& main) {
              const Strings names = Column(main, 1);
              EXPECT_EQ(std::count(names.begin(), names.end(), k200x100), 1) << "one visible row left";
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBoxTexts({"選択行を削除します。よろしいですか？"});
  const std::vector<HBeamData> after = ReadPattern(kJisPattern);
  ASSERT_EQ(after.size(), before.size() - 1);
  // Deleting the entry at index first − 1 moves the changed one up from index first, so
  // after[first − 1] is compared with before[first].
  const HBeamData& changed = after[std::size_t(first - 1)];
  EXPECT_EQ(changed.H, 200.0);
  EXPECT_EQ(changed.W, 21.5);
  EXPECT_EQ(changed.A, before[std::size_t(first)].A) << "the other fields as they were";
}

TEST_F(HBeamEditorTest, ExportThenImportReproducesThePattern) {
  const std::string csv = folder.File("jis.csv");
  ui.QueueFile(csv);
  // The same path again: one for the file dialog of the export, one for that of the import.
  ui.QueueFile(csv);
  // Nothing has been edited when the pattern is switched, so no save offer comes up and no answer
  // is queued.
  ui.Queue({script::Click(kExport), script::Select(kPatternCombo, kNoFilePattern), script::Click(kImport),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  const std::vector<HBeamData> jis = ReadPattern(kJisPattern);
  const std::vector<HBeamData> imported = ReadPattern(kNoFilePattern);
  ASSERT_EQ(imported.size(), jis.size());
  for (std::size_t i = 0; i < jis.size(); ++i) EXPECT_TRUE(SameEntry(imported[i], jis[i])) << "entry " << i + 1;
  const std::string text = folder.Read("jis.csv");
  EXPECT_NE(text.find("\r\n200,100,200,100,5.5,8,8,26.67,"), std::string::npos) << text;
  EXPECT_EQ(text.substr(0, 22), "100,50,100,50,5,7,8,11") << "the leading blanks trimmed";
}

// Each file: one good line, then the bad one, which stops the import with
// its line number and keeps the line before it.
TEST_F(HBeamEditorTest, AnImportStopsAtALineOutsideTheDialogsLimits) {
  const std::string good = "200,100,200,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7\r\n";
  // Fifteen values need 14 separators, so one too few and one too many are both refused. An empty
  // field is read as −1, which lies below the limits.
  const char* bad[] = {
      "1000,100,1000,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7",   // H and the nominal H above 999
      "250,125,250,125,150,9,8,36.96,29,3960,294,10.4,2.82,317,47",        // t1 above 99
      "250,125,,125,6,9,8,36.96,29,3960,294,10.4,2.82,317,47",             // H empty: -1
      "250,125,250,125,6,9,8,36.96,29,3960,294,10.4,2.82,317",             // 13 separators
      "250,125,250,125,6,9,8,36.96,29,3960,294,10.4,2.82,317,47,1",        // 15 separators
      "250,125,250,125,6,9,8,36.96,29,3960,294,10.4,2.82,x,47",            // not a number
  };
  // Each pass closes with OK and so saves the good line as pattern 1. From the second pass on that
  // entry is already there, and the grid must still show it just once.
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    folder.Write("bad.csv", good + line + "\r\n");
    ui.QueueFile(folder.File("bad.csv"));
    Answer(IDOK);
    ui.Queue({script::Select(kPatternCombo, kNoFilePattern), script::Click(kImport),
              Expect([](CDialog& main) { EXPECT_EQ(Column(main, 1), (Strings{k200x100})); }), script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 1);
    ExpectBox(0, Unreadable(2), "ERROR", MB_OK | MB_ICONSTOP);
    ExpectBoxTexts({Unreadable(2)});
  }
}

TEST_F(HBeamEditorTest, AnImportRoundsTheNominalSizeSkipsTheSameSectionAndTakesTheLimitsInclusive) {
  // The nominal 200.4 is rounded to 200. The second line matches the first in H, r, t1 and t2 and
  // is skipped although its B is 150, not 100. The third holds upper limits themselves, such as
  // 999 for H, 999.9 for A and 999000 for Zx, which are accepted.
  folder.Write("in.csv",
               "200.4,100,200,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7\r\n"
               "200,150,200,150,5.5,8,8,30,23.6,2000,400,8,3,200,50\r\n"   // same H, r, t1, t2: skipped
               "999,300,999,300,20,40,10,999.9,999,999000,18000,99.9,6,999000,1200\r\n");
  ui.QueueFile(folder.File("in.csv"));
  ui.Queue({script::Select(kPatternCombo, kNoFilePattern), script::Click(kImport),
            Expect([](CDialog& main) {
              EXPECT_EQ(Column(main, 1), (Strings{k200x100, "999\x81\x7E" "300"}));
              // Index 1 is the third line of the file, as the skipped one takes no row.
              EXPECT_EQ(Column(main, 13)[1], "999000   ");
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(ReadPattern(kNoFilePattern).size(), 2u);
  for (const auto& shown : ui.Dialogs()) EXPECT_NE(shown.templateId, kEditDialog) << "the range test's dialog stays hidden";
}

}  // namespace

namespace {

// A user's session on the copied samples: add a size by calculation into a
// pattern without a file, filter to it, export, switch patterns (saving
// the first), import into the second and close with 保存終了.
TEST_F(HBeamEditorTest, EditorDispRunsASessionEndToEnd) {
  constexpr int kSecondPattern = 2;
  setPatan(kNoFilePattern);
  // Taken before the editor runs, to compare byte for byte at the end.
  const std::string jis = ReadFileBytes(PatternFile(kJisPattern));
  const std::string csv = folder.File("h200.csv");
  ui.QueueFile(csv);
  ui.QueueFile(csv);
  Answers({IDYES, IDYES});  // the calculation, then the save offer on the pattern switch
  // With a single entry, list position 1 is its text and position 0 is すべて. Choosing another
  // pattern while the new entry is unsaved brings up the save offer, whose Yes writes pattern 1;
  // the closing OK writes pattern 2. The export comes before the switch, while the entry is still
  // the one in the grid.
  Queue({{script::Click(kAdd)},
                  hbeam_editor::TypeH200x100(),
                  {script::Click(kCalc).In(kEditDialog), script::Click(IDOK).In(kEditDialog),
                   script::Click(kFirstHeader), script::Select(kSelectList, 1).In(kSelectDialog),
                   script::Click(IDOK).In(kSelectDialog),
                   Expect([](CDialog& main) { EXPECT_EQ(Column(main, 1), (Strings{k200x100})); }),
                   script::Click(kExport), script::Select(kPatternCombo, kSecondPattern),
                   Expect([](CDialog& main) { EXPECT_TRUE(Column(main, 1).empty()); }),
                   script::Click(kImport),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(Column(main, 1), (Strings{k200x100})) << "the import shows every row";
                     EXPECT_EQ(Column(main, 10).size(), 1u);
                   }),
                   script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  // The calculation question and the save offer; neither export nor import adds a message.
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(folder.Read("h200.csv").substr(0, 31), "200,100,200,100,5.5,8,8,26.67,2");
  for (int pattern : {kNoFilePattern, kSecondPattern}) {
    SCOPED_TRACE(pattern);
    const std::vector<HBeamData> stored = ReadPattern(pattern);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].H, 200.0);
    EXPECT_EQ(stored[0].A, 26.67);
    EXPECT_EQ(stored[0].Ix, 1810.0);
  }
  // Pattern 2 got its entry by way of the CSV text, so exact equality shows that no digit was lost
  // on the way.
  EXPECT_TRUE(SameEntry(ReadPattern(kNoFilePattern)[0], ReadPattern(kSecondPattern)[0]));
  EXPECT_EQ(ReadFileBytes(PatternFile(kJisPattern)), jis) << "the other patterns stay";
}

}  // namespace
