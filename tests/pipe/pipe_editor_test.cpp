// The steel-pipe table editor end to end: libpipetab.so loaded as a host
// loads it, on a copy of the sample folder, driven through EditorDisp with
// the scripted backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "numfmt.h"
#include "pipe_formulas.h"
#include "pipetab.h"
#include "table_editor_fixture.h"

// Records compare by their bytes, as the pattern files hold them.
bool operator==(const PipeRecord& a, const PipeRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

namespace {

namespace script = uikit::script;
using Strings = std::vector<std::string>;
using Pipes = std::vector<PipeRecord>;

// Dialog template numbers, compared with GetTemplateId and passed to In. kEdit and kGrid are both
// 1002 without clashing, since one names a dialog and the other a control inside the main dialog.
constexpr UINT kMain = 1000, kEdit = 1002;
constexpr int kGrid = 1002, kHeaderT = 1004, kAdd = 1006, kDelete = 1008,
              kImport = 1009, kExport = 1010, kCombo = 1001;
constexpr int kDiameter = 1012, kThickness = 1013, kGrade520 = 1011;
// Clicking kHeaderT opens this dialog; its list kSelList holds the values a column can be filtered
// to.
constexpr UINT kSel = 6503;
constexpr int kSelList = 6014;
constexpr UINT kShowAll = 32774;

using editor_view::Control;
using editor_view::Expect;

// Columns count from 1, but the returned vector counts from 0, so grid row 1 is at index 0.
Strings Column(CDialog& main, long col) { return editor_view::Column(main, kGrid, col); }

// Joins the ten cells of a row with bars. The row counts from 1 and must exist, because the index
// is not checked. Two bracketed cells of seven characters and their bar make 9 + 1 + 9 = 19
// characters, the prefix the filter test compares.
std::string Row(CDialog& main, long row) {
  std::string text;
  for (long col = 1; col <= 10; ++col) text += (col > 1 ? "|" : "") + Column(main, col)[std::size_t(row - 1)];
  return text;
}

// Only fills the two fields; the caller still has to queue the Enter that submits them.
std::vector<uikit::ScriptStep> TypePipe(const std::string& D, const std::string& t) {
  return {script::Type(kDiameter, D).In(kEdit), script::Type(kThickness, t).In(kEdit)};
}

// 10000 sizes in the kind's order: 1000 diameters, 10 walls each.
Pipes LargePattern() {
  // Diameters run from 100.0 to 599.5 and walls from 2.0 to 11.0. Steps of 0.5 and 1 are exact in
  // binary and survive a "%.1f" round trip, which the bytewise record comparison relies on.
  Pipes pipes;
  for (int d = 0; d < 1000; ++d)
    for (int w = 0; w < 10; ++w)
      pipes.push_back(PipeRecord{100.0 + d * 0.5, 2.0 + w, 1, w % 2, 0, w % 3 == 0 ? 1 : 0});
  return pipes;
}

class PipeEditorTest : public TableEditorTest {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    // A fatal failure in a helper only leaves that helper, so the wrapper is needed to stop SetUp
    // as well.
    ASSERT_NO_FATAL_FAILURE(OpenOnSamples("pipetab"));
    samples = getKikakuSu();
    ASSERT_GT(samples, 10);
  }
  static std::string File(int n) { return "Koukan" + std::to_string(n) + ".ktb"; }
  // Reads the file on disk, so a test sees what was really saved and not what the editor shows.
  Pipes Pattern(int n) const { return ReadRecords<PipeRecord>(File(n)); }
  void WritePattern(int n, const Pipes& pipes) const { WriteRecords(File(n), pipes); }

  // The row count before a test edits anything; later counts are checked against it.
  int samples = 0;
};

std::string Text(double v, int width, int n) {
  char text[NUMFMT_TEXT_MAX];
  AdjustPointNum(v, width, n, text);
  return text;
}

TEST_F(PipeEditorTest, TheGridShowsTheSizesRoundedAndComputesFromTheShownSize) {
  // 165.24 x 4.46 shows and computes as 165.2 x 4.5; a flag of 5 is a mark.
  WritePattern(1, {PipeRecord{165.24, 4.46, 0, 5, 0, 1}});
  setPatan(1);
  const double area = f8_45(CalcPipeArea(165.2, 4.5, 0, 0), 0.1);
  // If both sizes gave the same area, the check of column 3 would pass even for a grid that
  // computes from the unrounded size.
  ASSERT_NE(area, f8_45(CalcPipeArea(165.24, 4.46, 0, 0), 0.1)) << "the case must tell the two apart";
  char I[NUMFMT_TEXT_MAX], Z[NUMFMT_TEXT_MAX];
  NumToStr(CalcPipeI(165.2, 4.5, 0, 0), 1.0, I);
  NumToStr(CalcPipeZ(165.2, 4.5, 0, 0), 1.0, Z);
  const std::string csv = folder.File("one.csv");
  ui.QueueFile(csv);
  // The queued steps run inside editorDisp below, so the locals captured by reference are still
  // alive then.
  ui.Queue(Expect([&](CDialog& main) {
    ASSERT_EQ(main.GetTemplateId(), kMain);
    ASSERT_EQ(Column(main, 1).size(), 1u);
    EXPECT_EQ(Column(main, 1)[0], "  165.2");
    EXPECT_EQ(Column(main, 2)[0], "    4.5");
    EXPECT_EQ(Column(main, 3)[0], Text(area, 7, 2));
    EXPECT_EQ(Column(main, 5)[0], I);
    EXPECT_EQ(Column(main, 6)[0], Z);
    // The joined text proves that exactly two of the four grade cells are marked and the others
    // are empty; the next check pins one mark to the cell whose flag is 5.
    EXPECT_EQ(Column(main, 7)[0] + Column(main, 8)[0] + Column(main, 9)[0] + Column(main, 10)[0], "**");
    EXPECT_EQ(Column(main, 8)[0], "*");
  }));
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
  // The export writes the shown size and turns the flag 5 into 1. Leaving by cancel does not undo
  // the exported file.
  EXPECT_EQ(folder.Read("one.csv"), "165.2,4.5,0,1,0,1\r\n");
}

TEST_F(PipeEditorTest, TheEntryDialogRefusesAnEmptyFieldAndAnImpossibleSection) {
  Answer(IDOK);
  Answer(IDOK);
  // Each inner list is a run of steps, which lets the vectors from TypePipe stand between the
  // literal ones.
  Queue({{script::Click(kAdd)},
         {script::Type(kDiameter, "20").In(kEdit), script::Enter().In(kEdit)},
         TypePipe("10", "1"),  // area 0.3, mass 0.22, I 0: fails on I
         {script::Enter().In(kEdit),
          Expect([](CDialog& edit) {
            EXPECT_EQ(edit.GetTemplateId(), kEdit) << "still open";
            // With no focused control this gives 0, so the check fails instead of dereferencing
            // null.
            EXPECT_EQ(edit.m_hWnd->focus() ? edit.m_hWnd->focus()->id() : 0, kDiameter);
          })},
         TypePipe("20", "10"),  // no bore left, but a section
         {script::Click(kGrade520).In(kEdit), script::Enter().In(kEdit), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "空の項目があります。入力してください。", "ERROR", MB_OK | MB_ICONSTOP);
  ExpectBox(1, "規格のデータが不適当です。", "ERROR", MB_OK | MB_ICONSTOP);
  const Pipes pipes = Pattern(0);
  // Three submissions, one new row: the two refused ones must leave nothing behind. At diameter 20
  // the new size sorts ahead of the samples.
  ASSERT_EQ(pipes.size(), std::size_t(samples + 1));
  EXPECT_EQ(pipes.front(), (PipeRecord{20.0, 10.0, 0, 0, 1, 0})) << "the 520 box sets zaisithu520";
}

TEST_F(PipeEditorTest, AddChangeAndDeleteWorkWhileAFilterHidesRows) {
  const Pipes before = Pattern(0);
  // The answers are used in order: OK for the duplicate message, then Yes for the deletion.
  Answer(IDOK);
  Answer(IDYES);
  Queue({// Column 2 filtered to its first listed value, "    6.0" (blanks sort first).
         {script::Click(kHeaderT), script::Select(kSelList, 2).In(kSel), script::Click(IDOK).In(kSel),
          Expect([](CDialog& main) { EXPECT_EQ(Control(main, kHeaderT).check(), BST_CHECKED); }),
          script::Click(kAdd)},
         TypePipe("165.24", "4.46"),  // any digits: stored to 0.1 mm, as the new row shows at once
         {script::Enter().In(kEdit),
          Expect([this](CDialog& main) {
            // A filter removes no rows from the grid. Hidden rows keep their numbers and show
            // their texts in brackets.
            ASSERT_EQ(Column(main, 1).size(), std::size_t(samples + 1));
            EXPECT_EQ(Row(main, 1).substr(0, 19), "[  165.2]|[    4.5]");
          }),
          script::Click(kAdd)},
         TypePipe("165.2", "4.5"),  // the same size: refused
         // Row 2, 318.5 x 6, visible under the filter, becomes 170 x 5 and is hidden by it.
         {script::Enter().In(kEdit), script::DoubleClickCell(kGrid, 1, 2),
          Expect([](CDialog& edit) { EXPECT_EQ(Control(edit, kThickness).text(), "6"); })},
         TypePipe("170", "5"),
         {script::Enter().In(kEdit),
          Expect([](CDialog& main) { EXPECT_EQ(Row(main, 2).substr(0, 19), "[  170.0]|[    5.0]"); }),
          script::RightClick(kGrid), script::MenuCommand(kShowAll),
          Expect([](CDialog& main) { EXPECT_EQ(Control(main, kHeaderT).check(), BST_UNCHECKED); }),
          script::ClickCell(kGrid, 1, 1), script::Click(kDelete), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "入力された規格は登録済みです。", "確認", MB_OK | MB_ICONEXCLAMATION);
  const Pipes after = Pattern(0);
  ASSERT_EQ(after.size(), before.size()) << "one added, one deleted";
  EXPECT_EQ(after[0], (PipeRecord{170.0, 5.0, 1, 1, 0, 0})) << "the changed size keeps its grades";
  // The added 165.2 x 4.5 was row 1 and the changed 170 x 5 row 2. Deleting row 1 leaves the
  // changed size in place of before[0], with the rest untouched. The size check above keeps this
  // comparison in bounds.
  EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin() + 1)) << "165.2 x 4.5 deleted";
}

// kept is the whole expected pattern after saving; stopLine counts from 1.
struct ImportCase {
  const char* name;
  const char* csv;
  Pipes kept;
  int stopLine;  // 0: read to the end
};

TEST_F(PipeEditorTest, TheImportRoundsSkipsRepeatsAndStopsAtABadLine) {
  // All cases save into pattern 1, so rows left from the case before would show up as a mismatch.
  // In the repeat case 165.24 rounds to the existing 165.2, and the first line's grades stay, not
  // merged with the second's. A bad line ends the reading but keeps the lines before it, and 5000
  // itself is still accepted.
  const ImportCase cases[] = {
      {"grades 400 and 520", "165.2,4.5,1,0,1,0\r\n", {{165.2, 4.5, 1, 0, 1, 0}}, 0},
      {"rounded and ordered", "200.04,6.06,0,0,0,1\r\n165.24,4.46,1,1,0,0\r\n",
       {{165.2, 4.5, 1, 1, 0, 0}, {200.0, 6.1, 0, 0, 0, 1}}, 0},
      {"repeat skipped", "165.2,4.5,1,0,0,0\r\n165.24,4.5,0,1,0,0\r\n20,10,0,0,0,0\r\n",
       {{20, 10, 0, 0, 0, 0}, {165.2, 4.5, 1, 0, 0, 0}}, 0},
      {"four separators", "165.2,4.5,1,0,1,0\r\n200,6,1,0,1\r\n300,6,0,0,0,0\r\n", {{165.2, 4.5, 1, 0, 1, 0}}, 2},
      {"diameter 5000.1", "5000,6,0,0,0,0\r\n5000.1,6,0,0,0,0\r\n", {{5000, 6, 0, 0, 0, 0}}, 2},
      {"wall below 1", "165.2,0.9,0,0,0,0\r\n", {}, 1},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ImportAndSave({kCombo, kImport}, 1, c.csv, c.stopLine));
    EXPECT_EQ(Pattern(1), c.kept);
  }
}

TEST_F(PipeEditorTest, AnExportedPatternImportsIntoAnotherAsTheSameSizes) {
  const std::string csv = folder.File("pipes.csv");
  // The path is queued twice, once for the export and once for the import.
  ui.QueueFile(csv);
  ui.QueueFile(csv);
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Select(kCombo, 1));
  ui.Queue(script::Click(kImport));
  ui.Queue(script::Click(IDOK));
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(Pattern(1), Pattern(0));
  EXPECT_EQ(folder.Read("pipes.csv").substr(0, 19), "318.5,6.0,1,1,0,0\r\n");
}

// A full pattern opened, filtered and saved after a delete; then the same
// sizes imported from a shuffled file come back in the kind's order.
TEST_F(PipeEditorTest, AFullPatternIsFilteredSavedAndReimportedFromAShuffledFile) {
  const Pipes large = LargePattern();
  WritePattern(2, large);
  setPatan(2);
  Answer(IDYES);
  Queue({{script::Click(kHeaderT), script::Select(kSelList, 2).In(kSel), script::Click(IDOK).In(kSel),
          Expect([](CDialog& main) {
            const Strings t = Column(main, 2);
            ASSERT_EQ(t.size(), 10000u);
            // Each wall occurs once per diameter, so one wall value leaves 1000 rows unbracketed.
            // The first value is 2.0, which keeps row 1 (100.0 x 2.0) visible for the click that
            // deletes it.
            EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s[0] != '['; }), 1000);
          }),
          script::ClickCell(kGrid, 1, 1), script::Click(kDelete), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  const Pipes saved = Pattern(2);
  ASSERT_EQ(saved.size(), 9999u);
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), large.begin() + 1));

  std::vector<std::string> lines;
  for (const PipeRecord& p : large) {
    char line[80];
    std::snprintf(line, sizeof line, "%.1f,%.1f,%d,%d,%d,%d\r\n", p.D, p.t, p.zaisithu400, p.zaisithu490,
                  p.zaisithu520, p.zaisithu570);
    lines.push_back(line);
  }
  // Entry 123 is 106.0 x 5.0 (d = 12, w = 3). The copy has the same grades, so it does not matter
  // which of the two the shuffle puts first.
  lines.push_back(lines[123]);  // a repeat, skipped
  // The fixed seed makes a failing order repeatable.
  std::shuffle(lines.begin(), lines.end(), std::mt19937(7));
  std::string csv;
  for (const std::string& line : lines) csv += line;
  folder.Write("large.csv", csv);
  ui.Reset();
  ui.QueueFile(folder.File("large.csv"));
  ui.Queue(script::Select(kCombo, 3));
  ui.Queue(script::Click(kImport));
  ui.Queue(script::Click(IDOK));
  EXPECT_EQ(editorDisp(), 1);
  // The lines came from large, not from the saved pattern, so the size deleted above is expected
  // here too.
  EXPECT_EQ(Pattern(3), large);
}

// "保存終了" through a failure at every operation of the file layer: the
// sample pattern whole or replaced, the deletion kept until a save goes through.
TEST_F(PipeEditorTest, SavingSurvivesAFailureAtEveryOperation) {
  SweepSavesOfRowDeletion({kMain, kGrid, kDelete}, 0, File(0));
  // However many saves failed on the way, exactly one row may be gone at the end.
  EXPECT_EQ(getKikakuSu(), samples - 1);
}

}  // namespace
