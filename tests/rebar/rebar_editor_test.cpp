// The reinforcing-bar table editor end to end: librebartab.so loaded as a
// host loads it, on a copy of the sample folder, driven through EditorDisp
// with the scripted backend.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rebartab.h"
#include "table_editor_fixture.h"

namespace {

namespace script = uikit::script;
using Strings = std::vector<std::string>;

constexpr UINT kMain = 9000, kEdit = 9002;
// Ids repeat between dialogs and controls: 9000 is the main dialog and its grid, 9002 the entry
// dialog and its diameter field, 9003 the combo box in the main dialog and the size field in the
// entry dialog. Steps for another dialog than the main one therefore name it with In().
constexpr int kGrid = 9000, kFirstHeader = 9005, kAdd = 9010, kChange = 9011, kDelete = 9012, kImport = 9013,
              kExport = 9014, kCombo = 9003;
constexpr int kYobina = 9003, kDiameter = 9002;
constexpr UINT kSel = 6503;
constexpr int kSelList = 6014;
constexpr UINT kShowAll = 32774;

using editor_view::Control;
using editor_view::Expect;

// Column col's texts, hidden rows in brackets.
Strings Column(CDialog& main, long col) { return editor_view::Column(main, kGrid, col); }

std::vector<uikit::ScriptStep> TypeBar(const std::string& yobina, const std::string& d) {
  // The steps need an open entry dialog, so a click on kAdd or kChange has to be queued before
  // them. Enter confirms the dialog.
  return {script::Type(kYobina, yobina).In(kEdit), script::Type(kDiameter, d).In(kEdit), script::Enter().In(kEdit)};
}

class BarEditorTest : public TableEditorTest {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenOnSamples("rebartab"));
    samples = getKikakuSu();
    ASSERT_GT(samples, 3);
  }
  static std::string File(int n) { return "Tetu" + std::to_string(n) + ".ktb"; }
  std::vector<BarRecord> Pattern(int n) const { return ReadRecords<BarRecord>(File(n)); }

  int samples = 0;
};

TEST_F(BarEditorTest, TheGridShowsTheSizeTheDiameterAndItsThreeValuesLaidOut) {
  // Nothing runs yet: queued steps are carried out while editorDisp() is running, so what they
  // capture has to live until it returns. A failed ASSERT in a step leaves just that lambda, not
  // the test.
  ui.Queue(Expect([this](CDialog& main) {
    ASSERT_EQ(main.GetTemplateId(), kMain);
    ASSERT_EQ(Column(main, 1).size(), std::size_t(samples));
    // D10, the second sample: d 9.53, l 3.0 cm, S 0.7133 cm², W 0.560 kg/m.
    EXPECT_EQ(Column(main, 1)[1], "  10");
    EXPECT_EQ(Column(main, 2)[1], "  9.53");
    EXPECT_EQ(Column(main, 3)[1], " 3.0");
    EXPECT_EQ(Column(main, 4)[1], "  0.7133");
    // W is 0.560. The trailing zero becomes a blank, which keeps the decimal points of the column
    // in line.
    EXPECT_EQ(Column(main, 5)[1], "  0.56 ");
    EXPECT_TRUE(Control(main, kDelete).enabled());
  }));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
}

TEST_F(BarEditorTest, ASizeWithAFractionFromAFileShowsCutAndExportsAsShown) {
  // 10.6 would round to 11 but is cut to 10, while 9.534 shows as 9.53. The export writes these
  // shown values, not the stored ones.
  const BarRecord bar{10.6, 9.534};
  folder.Write("Tetu1.ktb", std::string(reinterpret_cast<const char*>(&bar), sizeof bar));
  // Selected after the file is written, since selecting a pattern is what reads it.
  setPatan(1);
  ui.QueueFile(folder.File("one.csv"));
  ui.Queue(Expect([](CDialog& main) {
    EXPECT_EQ(Column(main, 1), Strings{"  10"});
    EXPECT_EQ(Column(main, 2), Strings{"  9.53"});
  }));
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(folder.Read("one.csv"), "10,9.53\r\n");
}

TEST_F(BarEditorTest, AddChangeAndDeleteWorkOnTheEntriesWhileAFilterHidesRows) {
  const std::vector<BarRecord> before = Pattern(0);
  // The answers are used in the order the boxes appear: OK for the refused duplicate, then Yes for
  // the deletion.
  Answer(IDOK);
  Answer(IDYES);
  Queue({// Column 1 filtered to its first listed value: one row left visible.
         {script::Click(kFirstHeader), script::Select(kSelList, 2).In(kSel), script::Click(IDOK).In(kSel),
          Expect([](CDialog& main) {
            EXPECT_EQ(Control(main, kFirstHeader).check(), BST_CHECKED);
          }),
          script::Click(kAdd)},
         TypeBar("60", "60.0"),
         {Expect([this](CDialog& main) {
            // The new bar counts although the filter hides it.
            ASSERT_EQ(Column(main, 2).size(), std::size_t(samples + 1));
            EXPECT_EQ(Column(main, 2).front(), "  6.35") << "the filter still shows D6";
            // 60.00 is laid out as " 60   ": the point and the zeros are blanks.
            EXPECT_EQ(Column(main, 2).back(), "[ 60   ]") << "the new bar last, hidden by the filter";
          }),
          script::Click(kAdd)},
         TypeBar("6", "6.35"),  // the diameter of D6: refused
         {script::ClickCell(kGrid, 1, 1), script::Click(kChange)},
         TypeBar("7", "7.0"),  // D6 becomes D7 / 7.0: it stays first
         {script::RightClick(kGrid), script::MenuCommand(kShowAll),
          Expect([](CDialog& main) { EXPECT_EQ(Control(main, kFirstHeader).check(), BST_UNCHECKED); }),
          script::ClickCell(kGrid, 1, 2), script::Click(kDelete), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "入力された規格は登録済みです。", "確認", MB_OK | MB_ICONEXCLAMATION);
  ExpectBox(1, "選択行を削除します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION);
  const std::vector<BarRecord> after = Pattern(0);
  ASSERT_EQ(after.size(), before.size());  // one added, one deleted
  EXPECT_EQ(after.front().yobina, 7.0);
  EXPECT_EQ(after.front().d, 7.0);
  // Changing D6 left it at index 0 and deleting D10 removed index 1, so the old index 2 has moved
  // up to 1.
  EXPECT_EQ(after[1].d, before[2].d) << "row 2 (D10) deleted";
  EXPECT_EQ(after.back().yobina, 60.0);
  EXPECT_EQ(after.back().d, 60.0);
}

// The entry dialog stores the size and the diameter as typed, not rounded
// (the grid shows the diameter to 0.01 mm at once), blanks around a number
// left out; a text that is no number of its field's type is refused so.
TEST_F(BarEditorTest, ABarIsStoredAsTypedOrRefusedByItsFieldsType) {
  struct Case {
    const char* yobina;
    const char* d;
    const char* message;  // nullptr: stored, as the one bar of the pattern
    BarRecord stored;
    const char* shownD;
  } cases[] = {
      {"10", "9.534", nullptr, {10, 9.534}, "  9.53"},
      {" 13 ", "\x81\x40" "12.7", nullptr, {13, 12.7}, " 12.7 "},
      {"10.5", "9.53", "整数で入力してください（5 ～ 99）。", {}, nullptr},
      {"10", "9,53", "数値で入力してください（5 ～ 99.9）。", {}, nullptr},
      {"10", " ", "入力データが不足しています。", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    std::remove(folder.File(File(1)).c_str());
    setPatan(1);  // a pattern without a file: no entry yet
    std::string shown;
    std::vector<uikit::ScriptStep> steps = TypeBar(c.yobina, c.d);
    steps.insert(steps.begin(), script::Click(kAdd));
    ConfirmEntry(steps, kEdit, c.message, {Expect([&](CDialog& main) { shown = Column(main, 2).at(0); })});
    if (c.message) continue;
    const std::vector<BarRecord> bars = Pattern(1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].yobina, c.stored.yobina);
    EXPECT_EQ(bars[0].d, c.stored.d);
    EXPECT_EQ(shown, c.shownD);
  }
}

TEST_F(BarEditorTest, AnEmptyFieldKeepsTheEntryDialogOpenWithItsMessage) {
  Answer(IDOK);
  ui.Queue(script::Click(kAdd));
  // The size field stays empty. After a refused duplicate the script above goes straight on in the
  // main dialog; here the entry dialog remains and takes an Escape of its own.
  ui.Queue(script::Type(kDiameter, "20").In(kEdit));
  ui.Queue(script::Enter().In(kEdit));
  ui.Queue(Expect([](CDialog& edit) { EXPECT_EQ(edit.GetTemplateId(), kEdit) << "still open"; }));
  ui.Queue(script::Escape().In(kEdit));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
  ExpectBox(0, "入力データが不足しています。", "ERROR", MB_OK | MB_ICONSTOP);
}

struct ImportCase {
  const char* name;
  const char* csv;
  std::vector<BarRecord> kept;
  int stopLine;  // 0: read to the end
};

TEST_F(BarEditorTest, TheImportRoundsSkipsDuplicatesAndStopsAtABadLine) {
  const ImportCase cases[] = {
      {"rounded", "10,9.534\r\n13.4,12.66\r\n", {{10, 9.53}, {13, 12.7}}, 0},
      {"duplicate skipped", "10,9.53\r\n11,9.5304\r\n16,15.9\r\n", {{10, 9.53}, {16, 15.9}}, 0},
      {"two separators", "10,9.53\r\n13,12.7,1\r\n16,15.9\r\n", {{10, 9.53}}, 2},
      {"size below 5", "4,9.53\r\n", {}, 1},
      {"diameter above 99.9", "10,9.53\r\n99,99.95\r\n", {{10, 9.53}}, 2},
      {"unreadable number", "10,9.53\r\nD13,12.7\r\n", {{10, 9.53}}, 2},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ImportAndSave({kCombo, kImport}, 1, c.csv, c.stopLine));
    const std::vector<BarRecord> got = Pattern(1);
    ASSERT_EQ(got.size(), c.kept.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].yobina, c.kept[i].yobina) << i;
      EXPECT_EQ(got[i].d, c.kept[i].d) << i;
    }
  }
}

TEST_F(BarEditorTest, AnExportedPatternImportsIntoAnotherAsTheSameBars) {
  const std::string csv = folder.File("bars.csv");
  ui.QueueFile(csv);
  // The same path twice: the first answers the export, the second the import.
  ui.QueueFile(csv);
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Select(kCombo, 1));
  ui.Queue(script::Click(kImport));
  ui.Queue(script::RightClick(kGrid));
  ui.Queue(script::MenuCommand(kShowAll));
  ui.Queue(script::Click(IDOK));
  EXPECT_EQ(editorDisp(), 1);
  // Byte for byte equal, so the sample values survive the way through the text and back without
  // loss.
  EXPECT_EQ(folder.Read("Tetu1.ktb"), folder.Read("Tetu0.ktb"));
  EXPECT_EQ(folder.Read("bars.csv").substr(0, 10), "6,6.35\r\n10");
}

// "保存終了" through a failure at every operation of the file layer: the
// sample pattern whole or replaced, the deletion kept until a save goes through.
TEST_F(BarEditorTest, SavingSurvivesAFailureAtEveryOperation) {
  SweepSavesOfRowDeletion({kMain, kGrid, kDelete}, 0, File(0));
  EXPECT_EQ(getKikakuSu(), samples - 1);
}

}  // namespace
