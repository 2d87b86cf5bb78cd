// The PC-steel editor of the three libraries through EditorDisp and hyouji:
// the titles formed from each build's kind caption, add, change and delete
// under the name order and the duplicate rule, the entry dialog's empty-field
// test, its 15-byte name and its A layout, and the file after OK and Cancel.
#include <algorithm>
#include <cmath>

#include "pcsteel_editor_fixture.h"

namespace script = uikit::script;
using Strings = std::vector<std::string>;

namespace {

// The tests compare these texts with the message boxes recorded in ui.Log(), and kEmptyField is
// also a case's expected message in the typed-area test, so a changed wording in the editor has to
// be changed here too.
constexpr const char* kExists = "入力された規格は登録済みです。";
constexpr const char* kEmptyField = "空の項目があります。入力してください。";
constexpr const char* kDeleteQuestion = "選択行を削除します。よろしいですか？";
// kStrand has its own name because StrandEditorTest opens it directly. It is also the first of
// kBuilds, so strandtab goes through the parameterized tests as well.
constexpr PCSteelBuild kStrand{"strandtab", "PC鋼より線", "PCKou0.ktb"};
constexpr PCSteelBuild kBuilds[] = {
    kStrand, {"multistrandtab", "多重PC鋼より線", "Tajyu0.ktb"}, {"pcbartab", "異形PC鋼棒", "Ikei0.ktb"}};

using editor_view::Expect;

// The add of one entry; an empty text leaves its field empty.
std::vector<uikit::ScriptStep> TypeEntry(const std::string& name, const std::string& a, const std::string& tus,
                                         const std::string& tys) {
  // The steps only type. The caller opens the entry dialog before them and presses Enter after
  // them. In a change, an empty text leaves the value the dialog was opened with, which is how a
  // test renames an entry and keeps its numbers.
  std::vector<uikit::ScriptStep> steps;
  // The ids are written as numbers because the fixture's kName, kA, kTus and kTys are protected
  // members, out of reach of a free function. The pointers refer to the parameters and are used
  // only within this call.
  const std::pair<int, const std::string*> fields[] = {{6612, &name}, {6614, &a}, {6615, &tus}, {6616, &tys}};
  for (const auto& [id, text] : fields)
    if (!text->empty()) steps.push_back(script::Type(id, *text).In(6600));
  return steps;
}

// ---------------------------------------------------------------- every build

class PCSteelBuildEditorTest : public PCSteelEditorTest, public ::testing::WithParamInterface<PCSteelBuild> {
 protected:
  // This override hides the fixture's own SetUp, so it has to call it explicitly, and does so
  // before Open loads the library of the current parameter.
  void SetUp() override {
    TableEditorTest::SetUp();
    Open(GetParam());
  }
};

TEST_P(PCSteelBuildEditorTest, OpensUnderItsCaptionAndSavesAnAddedEntry) {
  const std::string caption = GetParam().caption;
  // The count is read from the file before the editor runs, so the test holds for each build
  // however many entries its sample has.
  const std::size_t before = FileEntries().size();
  // The whole script is queued before editorDisp(), which takes its steps from the queue while the
  // dialogs are open. The checks inside Expect therefore run in the middle of that call, between
  // the steps around them.
  Queue({{Expect([&](CDialog& main) {
                EXPECT_EQ(Readable(main.m_hWnd->text()), Readable(caption + "の規格"));
              }),
              script::Click(kAdd),
              Expect([&](CDialog& edit) {
                EXPECT_EQ(edit.m_hWnd->id(), int(kEdit));
                EXPECT_EQ(Readable(edit.m_hWnd->text()), Readable(caption + "の編集"));
                for (int id : {kName, kA, kTus, kTys}) EXPECT_EQ(pcsteel_view::Control(edit, id).text(), "") << id;
              })},
             TypeEntry("ZZ999", "1.5", "100", "100"),
             {script::Enter().In(kEdit), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  const std::vector<PCSteelRecord> entries = FileEntries();
  ASSERT_EQ(entries.size(), before + 1);
  EXPECT_STREQ(entries.back().yobina, "ZZ999") << "the greatest digit run goes last";
  EXPECT_EQ(double(entries.back().A), 1.5);
  EXPECT_EQ(getKikakuSu(), int(before + 1)) << "the saved pattern is read again";
}

TEST_P(PCSteelBuildEditorTest, CancelWithoutSavingKeepsTheFile) {
  const std::string before = File();
  // Answers are used in the order in which the message boxes appear: first the delete question,
  // then the question about saving on Cancel. With the two swapped the delete would be declined
  // and there would be no change to discard.
  ui.QueueAnswer(IDYES);  // the delete
  ui.QueueAnswer(IDNO);   // no save
  ui.Queue({script::ClickCell(kGrid, 1, 1), script::Click(kDelete), script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(File(), before);
  // The file is unchanged at this point, so an equal count shows that the discarded delete did not
  // stay in the library's loaded pattern either.
  EXPECT_EQ(getKikakuSu(), int(FileEntries().size()));
}

// The library name becomes the last part of each test's name, as in
// Builds/PCSteelBuildEditorTest.CancelWithoutSavingKeepsTheFile/strandtab. GoogleTest accepts only
// letters, digits and underscores there and needs the names to be unique, which the Japanese
// captions could not give.
INSTANTIATE_TEST_SUITE_P(Builds, PCSteelBuildEditorTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<PCSteelBuild>& info) {
                           return std::string(info.param.library);
                         });

// ---------------------------------------------------------------- strandtab

class StrandEditorTest : public PCSteelEditorTest {
 protected:
  void SetUp() override {
    TableEditorTest::SetUp();
    Open(kStrand);
  }
};

TEST_F(StrandEditorTest, AnAddedEntryTakesItsPlaceByTheDigitRunsAndBecomesActive) {
  Queue({{script::Click(kAdd)},
             TypeEntry("7本より 11.1mm", "74.2", "130000", "110000"),
             {script::Enter().In(kEdit), Expect([](CDialog& main) {
                EXPECT_EQ(Readable(pcsteel_view::Column(main, 1)[2]), Readable("7本より 11.1mm"));
                // The area is laid out in 7 characters with one fraction digit, and the strength
                // in 7 characters with none, so the leading blanks are part of the expected text.
                EXPECT_EQ(pcsteel_view::Column(main, 2)[2], "   74.2");
                EXPECT_EQ(pcsteel_view::Column(main, 3)[2], " 130000");
                EXPECT_EQ(pcsteel_view::ActiveRow(main), 3);
              }),
              script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  const Strings names = FileNames();
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[1], "7本より 10.8mm");
  EXPECT_EQ(names[2], "7本より 11.1mm");
  EXPECT_EQ(names[3], "7本より 12.4mm");
}

// The refusal comes after Enter has closed the entry dialog, so the next click on OK already
// reaches the main dialog. An empty field behaves differently and keeps the entry dialog open.
TEST_F(StrandEditorTest, ADuplicateAddIsRefusedAfterOk) {
  const std::string before = File();
  ui.QueueAnswer(IDOK);
  // Row 1 again, its name with blanks around it and A within 0.01.
  Queue({{script::Click(kAdd)},
             TypeEntry(" 7本より 9.3mm ", "51.6", "88800", "75500"),
             {script::Enter().In(kEdit), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 0) << "nothing was modified";
  ASSERT_EQ(ui.Log().size(), 1u);
  EXPECT_EQ(Readable(ui.Log()[0].text), Readable(kExists));
  EXPECT_EQ(Readable(ui.Log()[0].caption), Readable("確認"));
  EXPECT_EQ(ui.Log()[0].style, UINT(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(File(), before);
}

TEST_F(StrandEditorTest, AChangeMatchingAnotherEntryIsRefusedAndAMovedOneFollowsItsOrder) {
  ui.QueueAnswer(IDOK);
  // Cell steps name the column first and then the row, so the double click is on column 2 of row
  // 1. The refused change leaves row 1 as it was, and the second change starts again from 9.3mm.
  Queue({// Row 1 made the same as row 2: refused.
             {script::DoubleClickCell(kGrid, 2, 1), Expect([](CDialog& edit) {
                EXPECT_EQ(Readable(pcsteel_view::Control(edit, kName).text()), Readable("7本より 9.3mm"));
                EXPECT_EQ(pcsteel_view::Control(edit, kA).text(), "51.6");
                EXPECT_EQ(pcsteel_view::Control(edit, kTus).text(), "88800");
              })},
             TypeEntry("7本より 10.8mm", "69.7", "120000", "102000"),
             {script::Enter().In(kEdit)},
             // Row 1 renamed beyond row 4: it moves, and the active row follows it.
             {script::ClickCell(kGrid, 1, 1), script::Click(kChange)},
             TypeEntry("7本より 13.0mm", "", "", ""),
             {script::Enter().In(kEdit), Expect([](CDialog& main) {
                EXPECT_EQ(pcsteel_view::ActiveRow(main), 4);
                EXPECT_EQ(Readable(pcsteel_view::Column(main, 1)[3]), Readable("7本より 13.0mm"));
              }),
              script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(Readable(ui.Log().at(0).text), Readable(kExists));
  // Once 9.3mm is renamed, the three entries behind it move up by one and 13.0mm goes after
  // 12.7mm, which makes it row 4. The count stays at 9, because a change replaces its entry and
  // adds none.
  const Strings names = FileNames();
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[0], "7本より 10.8mm");
  EXPECT_EQ(names[1], "7本より 12.4mm");
  EXPECT_EQ(names[2], "7本より 12.7mm");
  EXPECT_EQ(names[3], "7本より 13.0mm");
  EXPECT_EQ(double(FileEntries()[3].A), 51.6) << "the other values kept";
}

TEST_F(StrandEditorTest, DeleteAsksAndRemovesTheActiveRow) {
  // There is one answer for each of the two delete clicks. The declined one must leave all 9 rows
  // and the accepted one must remove a single row, so 8 remain; 7 would mean that the No had
  // deleted too.
  ui.QueueAnswer(IDNO);
  ui.QueueAnswer(IDYES);
  ui.Queue({script::ClickCell(kGrid, 1, 2), script::Click(kDelete), script::Click(kDelete),
            Expect([](CDialog& main) { EXPECT_EQ(pcsteel_view::Column(main, 1).size(), 8u); }),
            script::Click(IDOK)});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(Readable(ui.Log().at(0).text), Readable(kDeleteQuestion));
  const Strings names = FileNames();
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(names[1], "7本より 12.4mm");
}

TEST_F(StrandEditorTest, AnEmptyFieldKeepsTheEntryDialogOpenWithTheFocusOnIt) {
  ui.QueueAnswer(IDOK);
  ui.QueueAnswer(IDOK);
  // The focus goes to the first field still empty. With only the name typed that is A; after A and
  // Tus are filled in it is Tys. The name typed in the first round is still there in the second,
  // and Escape then drops the entry, so OK has nothing to save.
  Queue({{script::Click(kAdd)},
             TypeEntry("X1", "", "", ""),
             {script::Enter().In(kEdit),
              Expect([](CDialog& edit) { EXPECT_EQ(pcsteel_view::FocusId(edit), kA); })},
             TypeEntry("", "10", "1000", ""),
             {script::Enter().In(kEdit),
              Expect([](CDialog& edit) { EXPECT_EQ(pcsteel_view::FocusId(edit), kTys); }),
              script::Escape().In(kEdit), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 0);
  ASSERT_EQ(ui.Log().size(), 2u);
  EXPECT_EQ(Readable(ui.Log()[0].text), Readable(kEmptyField));
  EXPECT_EQ(ui.Log()[0].style, UINT(MB_OK | MB_ICONSTOP));
  EXPECT_EQ(Readable(ui.Log()[0].ownerTitle), Readable("PC鋼より線の編集"));
}

TEST_F(StrandEditorTest, TheNameTakesFifteenCodePageBytesAndALaidOutArea) {
  // 7 double-byte characters and "AB": the control stops after "A" (15
  // bytes). A takes any digits and is stored as the grid lays it out.
  Queue({{script::Click(kAdd)},
             TypeEntry("あいうえおかきAB", "98.76", "183", "150"),
             {script::Enter().In(kEdit), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_TRUE(ui.Log().empty());
  EXPECT_EQ(ui.Beeps(), 1) << "the B beyond the fifteen bytes";
  const std::vector<PCSteelRecord> entries = FileEntries();
  ASSERT_EQ(entries.size(), 10u);
  const PCSteelRecord& added = entries.front();  // no digits: the first in order
  EXPECT_EQ(std::string(added.yobina), "あいうえおかきA");
  // The length counts code-page bytes: 7 characters of 2 bytes and one of 1 byte make 15. This
  // file's literals must stay in that double-byte encoding, since in UTF-8 the same name would
  // take 22 bytes.
  EXPECT_EQ(std::strlen(added.yobina), 15u);
  EXPECT_EQ(double(added.A), 98.8) << "A as the grid lays it out in 7 characters";
  EXPECT_EQ(double(added.Tus), 183.0);
  EXPECT_EQ(double(added.Tys), 150.0);
}

// A is stored as the grid lays it out (7 characters, 2 figures: one
// fraction digit), whatever digits were typed; blanks around a number are
// no part of it; a text that is no number is refused by its type.
TEST_F(StrandEditorTest, TheTypedAreaIsStoredAsLaidOutAndANonNumberIsRefusedByItsType) {
  struct Case {
    int field;
    const char* typed;
    const char* message;  // nullptr: stored
    double storedA;
  } cases[] = {
      {kA, "98.76", nullptr, 98.8},
      {kA, "98.71", nullptr, 98.7},  // JIS G 3536 areas
      {kA, "51.61", nullptr, 51.6},
      {kA, " 12345.67\x81\x40", nullptr, 12345.7},
      {kA, "8,5", "数値で入力してください（1 ～ 99999.9）。", 0},
      {kA, "１，５", "数値で入力してください（1 ～ 99999.9）。", 0},
      {kTus, "１，５", "整数で入力してください（100 ～ 9999999）。", 0},
      {kTus, "150.5", "整数で入力してください（100 ～ 9999999）。", 0},
      {kA, "   ", kEmptyField, 0},
  };
  // The counter gives each case its own name, ZZ1, ZZ2 and so on, also after a refused one. The
  // lookup below finds a stored entry by that name alone.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string name = "ZZ" + std::to_string(++n);
    // Both defaults are valid, and just the field under test is replaced, so a refusal can only
    // come from the text typed there.
    std::string a = "10", tus = "100";
    (c.field == kA ? a : tus) = c.typed;
    std::vector<uikit::ScriptStep> steps = TypeEntry(name, a, tus, "100");
    steps.insert(steps.begin(), script::Click(kAdd));
    steps.push_back(script::Enter().In(kEdit));
    ConfirmEntry(steps, kEdit, c.message);
    if (c.message) continue;
    // The names are read from the file, so this checks what was saved and not what the grid shows.
    // FileNames keeps the order of FileEntries, which lets the position found in one index the
    // other.
    const std::vector<std::string> names = FileNames();
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end());
    EXPECT_EQ(double(FileEntries()[std::size_t(at - names.begin())].A), c.storedA);
  }
}

TEST_F(StrandEditorTest, TheMenuAddsChangesAndDeletes) {
  ui.QueueAnswer(IDYES);
  // Row 9 is deleted first, which uses the queued Yes, and row 1 is then edited with only Tus
  // typed. Both commands act on the row that was right-clicked. That leaves 8 of the 9 entries.
  ui.Queue({script::RightClickCell(kGrid, 1, 9), script::MenuCommand(33002), script::RightClickCell(kGrid, 1, 1),
            script::MenuCommand(33001), script::Type(kTus, "99999").In(kEdit), script::Enter().In(kEdit),
            script::Click(IDOK)});
  hyouji();
  ASSERT_EQ(ui.Menus().size(), 2u);
  EXPECT_EQ(ui.Menus()[0].items, (Strings{"追加(&I)", "編集(&E)", "削除(&D)"}));
  const std::vector<PCSteelRecord> entries = FileEntries();
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(double(entries[0].Tus), 99999.0);
  EXPECT_EQ(FileNames().back(), "19本より 21.8mm");
}

TEST_F(StrandEditorTest, AnEmptyPatternOffersOnlyTheAddAndSavesItsFirstEntry) {
  // FileEntries and File read the build's pattern 0 file, so they do not see what this test saves;
  // it reads PCKou1.ktb itself at the end.
  setPatan(1);  // no file yet
  Queue({{Expect([](CDialog& main) {
                EXPECT_FALSE(pcsteel_view::Control(main, kChange).enabled());
                EXPECT_FALSE(pcsteel_view::Control(main, kDelete).enabled());
                EXPECT_TRUE(pcsteel_view::Control(main, kAdd).enabled());
              }),
              script::Click(kAdd)},
             TypeEntry("7本より 9.3mm", "51.6", "88800", "75500"),
             {script::Enter().In(kEdit), Expect([](CDialog& main) {
                EXPECT_TRUE(pcsteel_view::Control(main, kChange).enabled());
                EXPECT_TRUE(pcsteel_view::Control(main, kDelete).enabled());
              }),
              script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  // The file holds bare records with no header, so a single entry makes it exactly one
  // PCSteelRecord long.
  EXPECT_EQ(folder.Read("PCKou1.ktb").size(), sizeof(PCSteelRecord));
}

}  // namespace
