// concallowtab's editor through EditorDisp and hyouji of the real library:
// the 11 fixed rows, a row changed in place with the empty-as-0 rule both
// ways, the change-only menu, and the file after OK and after Cancel.
#include "allow_editor_fixture.h"
#include "concallowtab.h"

namespace script = uikit::script;
using Strings = std::vector<std::string>;

namespace {

// Each test queues a script of clicks, typed texts and checks, then starts the editor with
// editorDisp or hyouji, which plays the script in its dialogs. The outcome is read from the grid
// cells while the editor runs, then from the return value, 1 after a saved change and 0 otherwise,
// and from the pattern file. Script steps and message answers must be queued before the call. Grid
// rows count from 1 and records from 0, so grid row 4 is record 3.
constexpr UINT kMain = 5011;
constexpr UINT kEdit = 5018;
constexpr int kGrid = 5010;
constexpr int kChange = 13000;
constexpr int kLabel = 13001;
constexpr int kSigmaCa = 5042, kTauCa = 5041, kTauOa = 5049, kSigmaSa = 5051, kEc = 5052;
constexpr const char* kMainTitle = "鉄筋コンクリートの許容応力度";
constexpr const char* kPatternFile = "Kyoyou_C0.ktb";

class ConcAllowEditorTest : public AllowEditorTest {
 protected:
  // The base setup comes first, as Open works on the fixture it prepares.
  void SetUp() override {
    TableEditorTest::SetUp();
    Open("concallowtab");
  }
  // Reads the file and not the library's memory, so a change shows here only once it is saved.
  std::vector<ConcAllowRecord> Rows() const { return ReadRecords<ConcAllowRecord>(kPatternFile); }
};

// The record is six doubles, 48 bytes without padding, so equal bytes mean equal fields.
bool SameValues(const ConcAllowRecord& a, const ConcAllowRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

using editor_view::Expect;

TEST_F(ConcAllowEditorTest, OpensOnElevenRowsWithZeroShownEmpty) {
  ui.Queue({Expect([](CDialog& main) {
              EXPECT_EQ(Readable(main.m_hWnd->text()), Readable(kMainTitle));
              // Column 0 holds the row headers, here the design strengths; the value columns start
              // at 1.
              EXPECT_EQ(allow_view::Column(main, kGrid, 0),
                        (Strings{"15", "18", "21", "24", "27", "30", "40", "50", "60", "70", "80"}));
              // The grid pads to a fixed number of decimals for each column: a stored 0.5 shows as
              // 0.500 and a stored 5 as 5.0.
              EXPECT_EQ(allow_view::Row(main, kGrid, 1, 5), (Strings{"5.0", "0.500", "1.500", "195", "2.11"}));
              EXPECT_EQ(allow_view::Row(main, kGrid, 7, 5), (Strings{"13.3", "0.890", "2.950", "195", "2.93"}));
              // These rows, for strengths 60, 70 and 80, hold zeros in the sample, and the grid
              // shows a zero as an empty cell.
              for (long row : {9L, 10L, 11L}) EXPECT_EQ(allow_view::Row(main, kGrid, row, 5), Strings(5, "")) << row;
              // Rows are only changed: no add, delete, import or export.
              for (int id : {5013, 5015, 5012, 5008}) EXPECT_FALSE(allow_view::HasControl(main, id)) << id;
            }),
            script::Click(IDOK)});
  // OK without a change returns 0.
  EXPECT_EQ(editorDisp(), 0);
}

TEST_F(ConcAllowEditorTest, AChangedRowKeepsItsPlaceAndAnEmptyInputIsStoredAsZero) {
  const std::vector<ConcAllowRecord> before = Rows();
  ASSERT_EQ(before.size(), 11u);
  ui.Queue({script::DoubleClickCell(kGrid, 3, 4),
            Expect([](CDialog& edit) {
              EXPECT_EQ(edit.m_hWnd->id(), int(kEdit));
              EXPECT_EQ(allow_view::Control(edit, kLabel).text(), "24");
              // The row dialog shows the number without the grid's padding: 8 where the grid has
              // 8.0.
              EXPECT_EQ(allow_view::Control(edit, kSigmaCa).text(), "8");
              EXPECT_EQ(allow_view::Control(edit, kTauCa).text(), "0.73");
              EXPECT_EQ(allow_view::Control(edit, kSigmaSa).text(), "195");
            }),
            script::Type(kSigmaCa, "").In(kEdit), script::Type(kSigmaSa, "200").In(kEdit),
            script::Type(kEc, "2.5").In(kEdit), script::Enter().In(kEdit),
            Expect([](CDialog& main) {
              EXPECT_EQ(allow_view::Row(main, kGrid, 4, 5), (Strings{"", "0.730", "2.310", "200", "2.50"}));
              EXPECT_EQ(allow_view::Column(main, kGrid, 0)[3], "24") << "the row keeps its place";
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  const std::vector<ConcAllowRecord> after = Rows();
  ASSERT_EQ(after.size(), 11u);
  // Starting from the old record makes the comparison cover the three fields that were not typed
  // as well.
  ConcAllowRecord expected = before[3];
  expected.sigmaCa = 0.0;
  expected.sigmaSa = 200.0;
  expected.youngEc = 2.5;
  EXPECT_TRUE(SameValues(after[3], expected));
  for (int i = 0; i < 11; ++i)
    if (i != 3) {
      EXPECT_TRUE(SameValues(after[i], before[i])) << "row " << i;
    }
}

TEST_F(ConcAllowEditorTest, AnEmptyRowOpensWithEmptyInputsAndTakesValues) {
  // This goes through a selected cell and the change button, the other way to the row dialog
  // besides the double click.
  ui.Queue({script::ClickCell(kGrid, 1, 10), script::Click(kChange),
            Expect([](CDialog& edit) {
              EXPECT_EQ(allow_view::Control(edit, kLabel).text(), "70");
              for (int id : {kSigmaCa, kTauCa, kTauOa, kSigmaSa, kEc})
                EXPECT_EQ(allow_view::Control(edit, id).text(), "") << id;
            }),
            script::Type(kTauOa, "3.5").In(kEdit), script::Enter().In(kEdit), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  const ConcAllowRecord row = Rows().at(9);
  EXPECT_EQ(row.sigmaCk, 70.0);
  EXPECT_EQ(row.tauOa, 3.5);
  EXPECT_EQ(row.sigmaCa, 0.0) << "the inputs left empty stay 0";
  EXPECT_EQ(row.sigmaSa, 0.0);
}

// The row dialog stores what is typed, blanks around a number left out, an
// empty input as 0, and refuses a text that is no number by its type. The
// row's τca of 1.09, beyond its input's 0.999 but put there by the program,
// never blocks OK: the user did not type it.
TEST_F(ConcAllowEditorTest, ATypedValueIsStoredAsTypedAndAnUntouchedOneNeverBlocksOk) {
  std::vector<ConcAllowRecord> rows = Rows();
  ASSERT_EQ(rows.size(), 11u);
  rows[0].tauCa = 1.09;
  WriteRecords(kPatternFile, rows);
  // The file was rewritten behind the library's back, so the pattern must be set again for the
  // editor to see the 1.09.
  setPatan(0);
  struct Case {
    // The full-width case is split into two literals because a hex escape would otherwise take the
    // 6 after it as another digit.
    const char* typed;    // into σca of row 1
    // Two refusals are told apart: "8,5" is no number at all, while "100" is a number above the
    // upper limit of 99.9.
    const char* message;  // nullptr: stored
    double stored;
  } cases[] = {
      {"7.05", nullptr, 7.05},  // as typed, not to the grid's 0.1
      {"12.345", nullptr, 12.345},
      {" 5 ", nullptr, 5},
      {"\x81\x40" "6\x81\x40", nullptr, 6},  // full-width blanks
      {"", nullptr, 0},                        // empty: stored as 0
      {"  ", nullptr, 0},
      {"8,5", "数値で入力してください（0.1 ～ 99.9）。", 0},
      {"１，５", "数値で入力してください（0.1 ～ 99.9）。", 0},
      {"100", "0.1 ～ 99.9 の範囲で入力してください。", 0},
  };
  // The cases share one file, each typing over the value before it. The empty text replaces the 6
  // of the case above, so reading 0 proves that it was stored.
  for (const Case& c : cases) {
    SCOPED_TRACE(Readable(c.typed));
    ConfirmEntry({script::DoubleClickCell(kGrid, 1, 1),
                  Expect([](CDialog& edit) { EXPECT_EQ(allow_view::Control(edit, kTauCa).text(), "1.09"); }),
                  script::Type(kSigmaCa, c.typed).In(kEdit), script::Enter().In(kEdit)},
                 kEdit, c.message);
    // Reading the file again each time also shows that τca survives both a stored and a refused
    // entry; σca is compared only where the text is accepted.
    const ConcAllowRecord row = Rows()[0];
    EXPECT_EQ(row.tauCa, 1.09) << "the untouched value kept";
    if (!c.message) {
      EXPECT_EQ(row.sigmaCa, c.stored);
    }
  }
}

TEST_F(ConcAllowEditorTest, TheMenuOffersOnlyTheChangeOfTheRowUnderThePointer) {
  // The pointer is on grid row 2, so the dialog must open on record 1, the row labelled 18.
  ui.Queue({script::RightClickCell(kGrid, 2, 2), script::MenuCommand(32772),
            Expect([](CDialog& edit) { EXPECT_EQ(allow_view::Control(edit, kLabel).text(), "18"); }),
            script::Escape().In(kEdit), script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0) << "a cancelled row dialog changes nothing";
  ASSERT_EQ(ui.Menus().size(), 1u);
  EXPECT_EQ(ui.Menus()[0].items, (Strings{"編集(&E)"}));
}

TEST_F(ConcAllowEditorTest, CancelWithoutSavingKeepsTheFileAndTheTable) {
  const std::string before = folder.Read(kPatternFile);
  // The answer has to be waiting before Cancel, which asks about the changed row.
  ui.QueueAnswer(IDNO);  // "... の変更を保存しますか?"
  ui.Queue({script::DoubleClickCell(kGrid, 1, 1), script::Type(kSigmaCa, "9.9").In(kEdit),
            script::Enter().In(kEdit), script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(folder.Read(kPatternFile), before);
  ConcAllowRecord row{};
  // Asks the library itself, since an unchanged file alone would not show whether 9.9 stayed in
  // memory.
  library->Get<concallowtab_GetKyoyou_fn>("GetKyoyou")(0, &row);
  EXPECT_EQ(row.sigmaCa, 5.0) << "the table holds the pattern as saved";
}

TEST_F(ConcAllowEditorTest, HyoujiRunsTheSameEditor) {
  ui.Queue({script::DoubleClickCell(kGrid, 1, 2), script::Type(kTauCa, "").In(kEdit), script::Enter().In(kEdit),
            script::Click(IDOK)});
  hyouji();
  // The test takes no result from hyouji, so the file is the evidence: the sample's 0.6 in record
  // 1 has become 0.
  EXPECT_EQ(Rows().at(1).tauCa, 0.0);
}

}  // namespace
