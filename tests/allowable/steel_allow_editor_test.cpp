// steelallowtab's editor through EditorDisp of the real library: the 4 rows
// named by the grid's row headers, a row changed in place with the
// empty-as-0 rule both ways, and the file after OK and after Cancel.
#include "allow_editor_fixture.h"
#include "steelallowtab.h"

// Found by the vector comparison: the record is a C struct of the global namespace.
static bool operator==(const SteelAllowRecord& a, const SteelAllowRecord& b) {
  // The record is four ints, 16 bytes without padding, so comparing bytes compares the fields.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

namespace script = uikit::script;
using Strings = std::vector<std::string>;

namespace {

constexpr UINT kEdit = 5018;
constexpr int kGrid = 5010;
constexpr int kChange = 13000;
constexpr int kLabel = 13001;
constexpr int kShortTau = 14000, kShortSigma = 14001, kLongTau = 14002, kLongSigma = 14003;
constexpr const char* kMainTitle = "鋼管の許容応力度";
constexpr const char* kPatternFile = "Kyoyou_K0.ktb";

class SteelAllowEditorTest : public AllowEditorTest {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    Open("steelallowtab");
  }
  // Goes to the pattern file, so edits count only after they are saved.
  std::vector<SteelAllowRecord> Rows() const { return ReadRecords<SteelAllowRecord>(kPatternFile); }
};

using editor_view::Expect;

TEST_F(SteelAllowEditorTest, OpensOnFourGradesNamedByTheRowHeaders) {
  ui.Queue({Expect([](CDialog& main) {
              EXPECT_EQ(Readable(main.m_hWnd->text()), Readable(kMainTitle));
              EXPECT_EQ(allow_view::Column(main, kGrid, 0), (Strings{"400材", "490材", "520材", "570材"}));
              // Grid row 2 is the 490 grade, with the short-term pair of values before the
              // long-term pair.
              EXPECT_EQ(allow_view::Row(main, kGrid, 2, 4), (Strings{"181", "315", "121", "210"}));
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 0);
}

TEST_F(SteelAllowEditorTest, TheRowDialogNamesTheRowAndStoresAnEmptyInputAsZero) {
  const std::vector<SteelAllowRecord> before = Rows();
  ASSERT_EQ(before.size(), 4u);
  // Grid row 3 is record 2, the 520 grade; the row is selected first because the change button
  // acts on the selection.
  ui.Queue({script::ClickCell(kGrid, 1, 3), script::Click(kChange),
            Expect([](CDialog& edit) {
              EXPECT_EQ(edit.m_hWnd->id(), int(kEdit));
              EXPECT_EQ(Readable(allow_view::Control(edit, kLabel).text()), Readable("520材"));
              EXPECT_EQ(allow_view::Control(edit, kShortTau).text(), "205");
              EXPECT_EQ(allow_view::Control(edit, kLongSigma).text(), "236");
            }),
            script::Type(kShortSigma, "").In(kEdit), script::Type(kLongTau, "140").In(kEdit),
            script::Enter().In(kEdit),
            Expect([](CDialog& main) {
              // The emptied cell stays empty in the grid although the record now holds 0, and the
              // two values not typed are unchanged.
              EXPECT_EQ(allow_view::Row(main, kGrid, 3, 4), (Strings{"205", "", "140", "236"}));
            }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  // A copy of all four records with two fields altered checks the other rows in the same
  // comparison.
  std::vector<SteelAllowRecord> expected = before;
  expected[2].shortSigmaSa = 0;
  expected[2].longTauSa = 140;
  EXPECT_TRUE(Rows() == expected);
}

TEST_F(SteelAllowEditorTest, AZeroValueOpensAsAnEmptyInputAndStaysZero) {
  // The first visit turns the 135 into 0. The second opens the same row from another column and
  // presses Enter untouched, so the empty input must be read back as 0 and not be refused.
  ui.Queue({script::DoubleClickCell(kGrid, 1, 1), script::Type(kShortTau, "").In(kEdit), script::Enter().In(kEdit),
            script::DoubleClickCell(kGrid, 2, 1),
            Expect([](CDialog& edit) {
              EXPECT_EQ(allow_view::Control(edit, kShortTau).text(), "");
              EXPECT_EQ(allow_view::Control(edit, kShortSigma).text(), "235");
            }),
            script::Enter().In(kEdit), script::Click(IDOK)});
  // The first visit alone accounts for the 1, as the second changes nothing.
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(Rows().at(0).shortTauSa, 0);
  EXPECT_EQ(Rows().at(0).shortSigmaSa, 235);
}

TEST_F(SteelAllowEditorTest, CancelWithoutSavingKeepsTheFileAndTheTable) {
  const std::string before = folder.Read(kPatternFile);
  // Answers the question that Cancel raises about unsaved changes.
  ui.QueueAnswer(IDNO);
  // Here the row dialog is reached through the context menu on grid row 4.
  ui.Queue({script::RightClickCell(kGrid, 1, 4), script::MenuCommand(32772), script::Type(kLongSigma, "300").In(kEdit),
            script::Enter().In(kEdit), script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  ASSERT_EQ(ui.Menus().size(), 1u);
  EXPECT_EQ(ui.Menus()[0].items, (Strings{"編集(&E)"}));
  EXPECT_EQ(folder.Read(kPatternFile), before);
  SteelAllowRecord row{};
  // Index 3 is the row edited above; 293 and not the typed 300 shows that the library's memory was
  // put back too.
  library->Get<steelallowtab_GetKyoyou_fn>("GetKyoyou")(3, &row);
  EXPECT_EQ(row.longSigmaSa, 293);
}

}  // namespace
