// The H-section entry dialog through the real library's editor: the
// calculation with the library's own formulas, the dimension check with its
// messages and focus, the empty-field test, the nominal-size copy, and what
// Cancel and No leave.
#include <gtest/gtest.h>

#include "hbeam_editor_fixture.h"
#include "uikit/styles.h"

namespace script = uikit::script;
using namespace hbeam;
using hbeam_editor::Expect;
using hbeam_editor::FocusId;
using hbeam_editor::Text;
using Strings = std::vector<std::string>;

namespace {

constexpr UINT kErrorBox = MB_OK | MB_ICONSTOP;
const std::string kCalcQuestion = "標準断面寸法から断面特性（断面積・単位質量含）を算出します";

TEST_F(HBeamEditorTest, AnAddCalculatedFromTheDimensionsStoresTheLibrarysFormulas) {
  // Pattern 1 has no file, so the table starts empty: the one added row is the whole grid column
  // and, after saving, the whole stored pattern.
  setPatan(kNoFilePattern);
  Answer(IDYES);
  // Nothing runs here. The steps and the answer wait in queues until editorDisp() opens the
  // dialogs, so all of them must be queued before that call, in the order the session needs them.
  Queue({{script::Click(kAdd),
                   Expect([](CDialog& edit) {
                     for (const InputControl& input : kInputControls) EXPECT_EQ(Text(edit, input.id), "") << input.id;
                   })},
                  hbeam_editor::TypeH200x100(),
                  {Expect([](CDialog& edit) {
                     // TypeH200x100() types the two nominal sizes, t1, t2 and r but neither H nor
                     // B, so these two texts can only come from the copy.
                     EXPECT_EQ(Text(edit, kHEdit), "200") << "copied from the nominal H";
                     EXPECT_EQ(Text(edit, kBEdit), "100") << "copied from the nominal B";
                   }),
                   script::Click(kCalc).In(kEditDialog),
                   Expect([](CDialog& edit) {
                     // Flanges 2·100·8 = 1600, web 5.5·(200 − 16) = 1012 and fillets (4 − π)·8² ≈
                     // 54.9 add up to 2666.9 mm², which is 26.67 cm² at two decimals.
                     EXPECT_EQ(Text(edit, kAEdit), "26.67");
                     EXPECT_EQ(Text(edit, kIxEdit), "1810");
                     for (const InputControl& input : kInputControls) EXPECT_NE(Text(edit, input.id), "") << input.id;
                   }),
                   script::Click(IDOK).In(kEditDialog),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(hbeam_editor::Column(main, 1), (Strings{"200\x81\x7E" "100"}));
                     EXPECT_EQ(hbeam_editor::Column(main, 6), (Strings{" 8"}));
                     EXPECT_EQ(hbeam_editor::Column(main, 7), (Strings{" 26.67 "})) << "laid out for its column";
                   }),
                   script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, kCalcQuestion, "確認", MB_YESNO | MB_ICONQUESTION);
  // The entry dialog was opened from the main one yet stands at index 0, so the list follows the
  // order in which dialogs close, not the order in which they open.
  ASSERT_EQ(ui.Dialogs().size(), 2u);
  EXPECT_EQ(Readable(ui.Dialogs()[0].title), Readable("H形鋼の規格(断面性能)の編集"));
  const std::vector<HBeamData> stored = ReadPattern(kNoFilePattern);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].yobinaH, 200.0);
  EXPECT_EQ(stored[0].yobinaB, 100.0);
  EXPECT_EQ(stored[0].H, 200.0);
  EXPECT_EQ(stored[0].B, 100.0);
  EXPECT_EQ(stored[0].t1, 5.5);
  EXPECT_EQ(stored[0].t2, 8.0);
  EXPECT_EQ(stored[0].r, 8.0);
  EXPECT_EQ(stored[0].A, 26.67);
  EXPECT_EQ(stored[0].Ix, 1810.0);
}

// The dimension check as 計算 runs it: each case types H, B, t1, t2, r
// directly ("" leaves the field empty) and expects one message and the focus.
TEST_F(HBeamEditorTest, TheDimensionCheckNamesTheFaultAndFocusesItsField) {
  // The first two cases sit exactly on a limit, which the strict comparisons refuse: B = t1 = 9,
  // and H/2 = 16/2 = 8 = t2. Of the two with missing values, one lacks t1 and H and the other B
  // and r; H and r come later in the checking order, so they end up with the focus.
  struct Case {
    const char *H, *B, *t1, *t2, *r;
    const char* message;
    int focus;
  } cases[] = {
      {"200", "9", "9", "8", "1", "不適当な値です。B > t1 でなければなりません。", kT1Edit},
      {"16", "100", "5.5", "8", "1", "不適当な値です。H/2 > t2 でなければなりません。", kT2Edit},
      // H/2 - t2 = 92, (B - t1)/2 = 47.25: 47 passes, 48 does not.
      {"200", "100", "5.5", "8", "48", "rの値が不適当です。正しい値を入力して下さい", kREdit},
      // The last empty one in the order t1, B, t2, H, r keeps the focus.
      {"", "100", "", "8", "8", "標準断面寸法のデータが不足しています。\n計算が行えません", kHEdit},
      {"200", "", "5.5", "8", "", "標準断面寸法のデータが不足しています。\n計算が行えません", kREdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Readable(c.message));
    Answer(IDOK);
    const int focus = c.focus;
    Queue({{script::Click(kAdd)}});
    // Only the first element names std::pair; it fixes the element type of the list, and the
    // braced ones convert to it. H and B are typed directly because a nominal size would fill the
    // very fields some cases need empty.
    for (const auto& [id, text] : {std::pair{kHEdit, c.H}, {kBEdit, c.B}, {kT1Edit, c.t1}, {kT2Edit, c.t2}, {kREdit, c.r}})
      if (*text) ui.Queue(script::Type(id, text).In(kEditDialog));
    Queue({{script::Click(kCalc).In(kEditDialog),
                     Expect([focus](CDialog& edit) {
                       EXPECT_EQ(FocusId(edit), focus);
                       EXPECT_EQ(Text(edit, kAEdit), "") << "nothing computed";
                     }),
                     script::Escape().In(kEditDialog), script::Click(IDCANCEL)}});
    EXPECT_EQ(editorDisp(), 0);
    ExpectBox(0, c.message, "ERROR", kErrorBox);
    // Compares the complete list of messages, so a second one, or the calculation question, would
    // fail the case.
    ExpectBoxTexts({c.message});
  }
}

TEST_F(HBeamEditorTest, NoToTheQuestionAndAPassingBorderCaseComputeNothing) {
  Answer(IDNO);
  Queue({{script::Click(kAdd)},
                  hbeam_editor::Type({{kHEdit, "200"}, {kBEdit, "100"}, {kT1Edit, "5.5"}, {kT2Edit, "8"}, {kREdit, "47"},
                                      {kAEdit, "12"}}),
                  {script::Click(kCalc).In(kEditDialog),
                   Expect([](CDialog& edit) {
                     EXPECT_EQ(Text(edit, kAEdit), "12");
                     EXPECT_EQ(Text(edit, kWEdit), "");
                   }),
                   script::Escape().In(kEditDialog), script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 0);
  // The question doubles as proof that r = 47 passed: a failed dimension check shows its own
  // message in place of the question, and 47 is below (100 − 5.5)/2 = 47.25.
  ExpectBoxTexts({kCalcQuestion});
}

TEST_F(HBeamEditorTest, ACalculationOutOfRangeKeepsTheValuesBeforeItAndTheOldOnesAfter) {
  // A and W are in range, Ix is beyond 999000 cm4.
  Answers({IDYES, IDOK});
  // Flanges and web alone give an Ix of (50·99.9³ − 48·91.9³)/12 ≈ 1,049,600 cm4, beyond the
  // limit, while the area of about 584.7 cm² stays below 999.9. The values typed into Ix and Zy
  // make it visible whether a field was written.
  Queue({{script::Click(kAdd)},
                  hbeam_editor::Type({{kHEdit, "999"}, {kBEdit, "500"}, {kT1Edit, "20"}, {kT2Edit, "40"}, {kREdit, "10"},
                                      {kIxEdit, "5"}, {kZyEdit, "7"}}),
                  {script::Click(kCalc).In(kEditDialog),
                   Expect([](CDialog& edit) {
                     // Results go into the fields one at a time in the order A, W, Ix and onward,
                     // and the first failure ends it. Ix therefore keeps the typed 5, and Iy and
                     // Zy behind it are not reached.
                     EXPECT_NE(Text(edit, kAEdit), "");
                     EXPECT_NE(Text(edit, kWEdit), "");
                     EXPECT_EQ(Text(edit, kIxEdit), "5");
                     EXPECT_EQ(Text(edit, kIyEdit), "");
                     EXPECT_EQ(Text(edit, kZyEdit), "7");
                   }),
                   script::Escape().In(kEditDialog), script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 0);
  ExpectBox(1, "現在の標準断面寸法では計算範囲外の為、計算が行えません。", "ERROR", kErrorBox);
}

TEST_F(HBeamEditorTest, OkNeedsEveryFieldAndFocusesTheFirstEmptyOneInDataOrder) {
  setPatan(kNoFilePattern);
  Answers({IDYES, IDOK});
  // H and B are typed directly, and the copy runs only from nominal size to dimension, so the
  // calculation leaves the two nominal fields as the only empty ones.
  Queue({{script::Click(kAdd)},
                  hbeam_editor::Type({{kHEdit, "200"}, {kBEdit, "100"}, {kT1Edit, "5.5"}, {kT2Edit, "8"}, {kREdit, "8"}}),
                  {script::Click(kCalc).In(kEditDialog), script::Click(IDOK).In(kEditDialog),
                   Expect([](CDialog& edit) {
                     EXPECT_EQ(edit.GetTemplateId(), kEditDialog) << "the dialog stays open";
                     // Both nominal fields are empty and the first gets the focus, unlike the
                     // dimension check of 計算, where the last empty one keeps it.
                     EXPECT_EQ(FocusId(edit), kYobinaHEdit);
                   }),
                   script::Escape().In(kEditDialog), script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 0);
  ExpectBox(1, "空の項目があります。入力してください。", "ERROR", kErrorBox);
  EXPECT_FALSE(folder.Exists("Hkou1.ktb")) << "Cancel stores nothing";
}

TEST_F(HBeamEditorTest, TheNominalSizeFillsOnlyAnEmptyHOrB) {
  // The order of typing carries the test: 200 finds H empty and fills it, 250 finds it taken, and
  // B already holds 90 when the nominal B arrives.
  Queue({{script::Click(kAdd)},
                  hbeam_editor::Type({{kYobinaHEdit, "200"}, {kYobinaHEdit, "250"}, {kBEdit, "90"}, {kYobinaBEdit, "100"}}),
                  {Expect([](CDialog& edit) {
                     EXPECT_EQ(Text(edit, kHEdit), "200") << "filled once, then left alone";
                     EXPECT_EQ(Text(edit, kBEdit), "90") << "a B that holds a value is never overwritten";
                   }),
                   script::Escape().In(kEditDialog), script::Click(IDCANCEL)}});
  EXPECT_EQ(editorDisp(), 0);
}

// What the user types is what the dialog stores, or is refused visibly: a
// text a field refuses stays as typed, counts as not empty for the
// nominal-size copy, stops 計算 only when it is a dimension the calculation
// reads, and stops OK until the user mends it.
TEST_F(HBeamEditorTest, ATypedTextIsStoredAsTypedOrRefusedVisibly) {
  setPatan(kNoFilePattern);
  // One answer per box in order of appearance: the refusals of B, t1 and t2, then the calculation
  // question, then the refusal of Ix. A further refusal, or one fewer, would hand IDYES to the
  // wrong box.
  Answers({IDOK, IDOK, IDOK, IDYES, IDOK});
  Queue({{script::Click(kAdd)},
                  hbeam_editor::Type({{kYobinaHEdit, "1000"}}),
                  {Expect([](CDialog& edit) { EXPECT_EQ(Text(edit, kHEdit), "") << "nothing copied from a refused text"; })},
                  hbeam_editor::Type({{kYobinaHEdit, "200"}, {kBEdit, "abc"}, {kYobinaBEdit, "100"}, {kT1Edit, "5.555"},
                                      {kT2Edit, "8,5"}, {kREdit, "8"}, {kAEdit, "0.5"}}),
                  {Expect([](CDialog& edit) {
                     EXPECT_EQ(Text(edit, kHEdit), "200");
                     EXPECT_EQ(Text(edit, kBEdit), "abc") << "a refused text is no empty field to copy over";
                     EXPECT_EQ(Text(edit, kT2Edit), "8,5") << "kept as typed";
                   }),
                   script::Click(kCalc).In(kEditDialog),  // B first, in tab order
                   Expect([](CDialog& edit) { EXPECT_EQ(FocusId(edit), kBEdit); })},
                  hbeam_editor::Type({{kBEdit, "100"}}),
                  {script::Click(kCalc).In(kEditDialog), Expect([](CDialog& edit) { EXPECT_EQ(FocusId(edit), kT1Edit); })},
                  hbeam_editor::Type({{kT1Edit, "5.5"}}),
                  {script::Click(kCalc).In(kEditDialog), Expect([](CDialog& edit) { EXPECT_EQ(FocusId(edit), kT2Edit); })},
                  hbeam_editor::Type({{kT2Edit, "８"}}),  // a full-width digit from the input method
                  {script::Click(kCalc).In(kEditDialog),  // the refused A is not read: it is replaced
                   Expect([](CDialog& edit) { EXPECT_EQ(Text(edit, kAEdit), "26.67"); })},
                  hbeam_editor::Type({{kIxEdit, "1810.1234"}}),
                  {script::Enter().In(kEditDialog),
                   Expect([](CDialog& edit) {
                     EXPECT_EQ(edit.GetTemplateId(), kEditDialog) << "the dialog stays open";
                     EXPECT_EQ(FocusId(edit), kIxEdit);
                     EXPECT_EQ(Text(edit, kIxEdit), "1810.1234") << "with the user's text";
                   })},
                  hbeam_editor::Type({{kIxEdit, "1810.123"}}),
                  {script::Enter().In(kEditDialog), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  // Each text breaks one rule: abc is no whole number, 5.555 has three decimals where two fit, 8,5
  // has a comma, and 1810.1234 has four decimals where three fit. The refused 1000 and the first A
  // bring no box, as no button reads them before they are replaced.
  ExpectBoxTexts({"整数で入力してください（3 ～ 999）。", "整数部3桁、小数部2桁以内で入力してください。",
                  "数値で入力してください（0.1 ～ 99）。", kCalcQuestion, "整数部6桁、小数部3桁以内で入力してください。"});
  const std::vector<HBeamData> stored = ReadPattern(kNoFilePattern);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].H, 200.0);
  EXPECT_EQ(stored[0].B, 100.0);
  EXPECT_EQ(stored[0].t1, 5.5);
  // The full-width digit typed into t2 is read as a plain 8.
  EXPECT_EQ(stored[0].t2, 8.0);
  EXPECT_EQ(stored[0].A, 26.67);
  EXPECT_EQ(stored[0].Ix, 1810.123) << "the corrected value, as typed";
}

}  // namespace
