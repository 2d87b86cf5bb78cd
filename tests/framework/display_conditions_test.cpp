// Display conditions and the two dialogs that build them: CCompCond's
// comparisons as tables, the option dialog 6502 (load, enable, reset, save,
// cancel) and the selection dialog 6503 (items, preselection, title, the
// results of each kind of item, a double click, "ｵﾌﾟｼｮﾝ" both ways).
#include <gtest/gtest.h>

#include "comp_cond_dlg.h"
#include "framework_ui.h"
#include "sel_cond.h"
#include "uikit/window.h"

namespace script = uikit::script;
using Strings = std::vector<std::string>;

namespace {

// Builds a condition in one expression. Joins are 0 AND, 1 OR and 2 none; comparison code 6
// accepts every value. The defaults 6 and -1.0 stand for a second comparison that is not set, so
// Cond(2, 1, 10) reads as ">= 10" alone.
CCompCond Cond(int andOr, int comp1, double value1, int comp2 = 6, double value2 = -1.0) {
  CCompCond cond;
  cond.m_nAndOr = andOr;
  cond.m_nComp1 = comp1;
  cond.m_dValue1 = value1;
  cond.m_nComp2 = comp2;
  cond.m_dValue2 = value2;
  return cond;
}

// Compares the doubles exactly, since -1.0 marks an unset value and a tolerance would blur it.
// EXPECT rather than ASSERT lets one run show each field that differs.
void ExpectSameCond(const CCompCond& a, const CCompCond& b) {
  EXPECT_EQ(a.m_nAndOr, b.m_nAndOr);
  EXPECT_EQ(a.m_nComp1, b.m_nComp1);
  EXPECT_EQ(a.m_dValue1, b.m_dValue1);
  EXPECT_EQ(a.m_nComp2, b.m_nComp2);
  EXPECT_EQ(a.m_dValue2, b.m_dValue2);
}

// Fixes the meaning of the stored codes: 0 =, 1 >=, 2 >, 3 <=, 4 <, 5 <>, 6 no comparison.
// Equality has no tolerance, so 12.5 and 12.500000001 differ.
TEST(CompCondTest, EachCodeComparesExactly) {
  const struct {
    int code;
    double v, r;
    bool result;
  } cases[] = {
      {0, 12.5, 12.5, true}, {0, 12.5, 12.500000001, false}, {1, 3, 3, true},  {1, 2.9, 3, false},
      {2, 3, 3, false},      {2, 3.1, 3, true},              {3, 3, 3, true},  {3, 3.1, 3, false},
      {4, 3, 3, false},      {4, 2, 3, true},                {5, 2, 3, true},  {5, 3, 3, false},
      {6, -1e300, 0, true},
  };
  // The tested value comes first and the condition's own value last: {1, 2.9, 3} asks whether 2.9
  // >= 3.
  for (const auto& c : cases) EXPECT_EQ(CCompCond::CheckComp(c.v, c.code, c.r), c.result) << c.code << " " << c.v;
}

// Check and IsEmpty are judged apart, because a condition can count as empty and still reject
// values: Cond(2, 0, -1.0) is empty, yet accepts -1.0 and rejects 5. An unset second comparison is
// true for any value, so it changes nothing under AND but makes OR accept everything: 3 passes "=
// 10 OR unset".
TEST(CompCondTest, JoinsAndEmptiness) {
  const struct {
    const char* what;
    CCompCond cond;
    double value;
    bool accepts, empty;
  } cases[] = {
      {"empty", CCompCond(), -5, true, true},
      {"first only", Cond(2, 1, 10, 4, 0), 11, true, false},  // the second is ignored
      {"first only rejects", Cond(2, 1, 10, 2, 0), 9, false, false},
      {"AND with an empty second = first alone", Cond(0, 1, 10), 12, true, false},
      {"AND", Cond(0, 1, 10, 4, 20), 25, false, false},
      {"AND inside", Cond(0, 1, 10, 4, 20), 15, true, false},
      {"OR with an empty second accepts all", Cond(1, 0, 10), 3, true, false},
      {"OR", Cond(1, 4, 10, 2, 20), 15, false, false},
      {"first value -1.0 counts as empty", Cond(2, 0, -1.0), 5, false, true},
      {"first value -1.0 still compares", Cond(2, 0, -1.0), -1.0, true, true},
      {"no operator, a value", Cond(2, 6, 7), 1, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.cond.Check(c.value), c.accepts) << c.what;
    EXPECT_EQ(c.cond.IsEmpty(), c.empty) << c.what;
  }
  // Reset must bring all five fields back to what a newly constructed condition holds.
  CCompCond changed = Cond(0, 1, 2, 3, 4);
  changed.Reset();
  ExpectSameCond(changed, CCompCond());
}

// Leading blanks are skipped and reading stops at the first character that is not part of the
// number, so a unit after it does no harm. A text without a number gives 0 and cannot be told from
// a cell holding "0".
TEST(CompCondTest, CellTextsReadAsTheCLibraryReadsThem) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"", 0}, {"  12.50", 12.5}, {"12.5mm", 12.5}, {"abc", 0}, {"-3", -3}, {"1e2", 100}};
  for (const auto& c : cases) EXPECT_EQ(CellNumber(c.text), c.value) << c.text;
}

// The lists show the comparisons in another order than the codes number them, so both directions
// go through a mapping. No selection (-1) becomes code 6, and code 6 or an unknown code becomes no
// selection.
TEST(CompCondDlgTest, MapsBetweenListsAndCodes) {
  // Indexed by list position: "<>" stands at position 1 but is stored as 5, and ">=" at position 2
  // is stored as 1.
  const int codes[] = {0, 5, 1, 3, 2, 4};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(CCompCondDlg::IndexToComp(i), codes[i]);
    EXPECT_EQ(CCompCondDlg::CompToIndex(codes[i]), i);
  }
  EXPECT_EQ(CCompCondDlg::IndexToComp(-1), 6);
  for (int code : {6, 7, -1}) EXPECT_EQ(CCompCondDlg::CompToIndex(code), -1);
  EXPECT_EQ(CCompCondDlg::RadioToAndOr(0), 0);
  EXPECT_EQ(CCompCondDlg::RadioToAndOr(1), 1);
  // With neither radio button chosen the index is -1, which is stored as join 2.
  EXPECT_EQ(CCompCondDlg::RadioToAndOr(-1), 2);
  EXPECT_EQ(CCompCondDlg::AndOrToRadio(2), -1);
}

class ConditionDialogTest : public FrameworkUiTest {
 protected:
  // Keeps the order of the arguments, so a position selected in a script is the position in the
  // call.
  CStringList Values(std::initializer_list<const char*> texts) {
    CStringList list;
    for (const char* t : texts) list.AddTail(t);
    return list;
  }
  // The control must exist in the dialog, as the result of GetDlgItem is dereferenced without a
  // check.
  static uikit::Window& Item(CDialog& dialog, int id) { return *dialog.GetDlgItem(id)->m_hWnd; }
};

using D = CCompCondDlg;

// Loading finds a stored value by its place among the list's texts: 9.0 is at position 1, while
// 11.0 has no entry and leaves its list unselected.
TEST_F(ConditionDialogTest, TheOptionDialogShowsTheConditionAndSavesTheChoice) {
  CStringList values = Values({"6.0", "9.0", "12.0"});
  CCompCondDlg dialog("厚さ", &values, nullptr);
  dialog.m_cond = Cond(0, 1, 9.0, 3, 11.0);  // 11.0 is no longer among the values
  // The steps are queued before DoModal, which returns only after the dialog has ended.
  ui.Queue({script::Inspect([](CDialog& d) {
              EXPECT_EQ(d.m_hWnd->text(), "ｵﾌﾟｼｮﾝ");
              EXPECT_EQ(Item(d, D::kTitleId).text(), "厚さ");
              EXPECT_EQ(Item(d, D::kComp1Id).items(), (Strings{"=", "<>", ">=", "<=", ">", "<"}));
              EXPECT_EQ(Item(d, D::kValue2Id).items(), (Strings{"6.0", "9.0", "12.0"}));
              EXPECT_EQ(Item(d, D::kComp1Id).selection(), 2);  // ">="
              EXPECT_EQ(Item(d, D::kValue1Id).selection(), 1);
              EXPECT_EQ(Item(d, D::kAndId).check(), BST_CHECKED);
              EXPECT_EQ(Item(d, D::kComp2Id).selection(), 3);   // "<="
              EXPECT_EQ(Item(d, D::kValue2Id).selection(), -1);  // a value that no longer occurs
              EXPECT_TRUE(Item(d, D::kComp2Id).enabled());
            }),
            script::Select(D::kComp1Id, 4), script::ChooseRadio(D::kOrId), script::Click(IDOK)});
  // Position 4 is ">", code 2, and the OR button gives join 1. Value 1 was not touched and stays
  // 9.0.
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // The second comparison without a value is stored as none.
  ExpectSameCond(dialog.m_cond, Cond(1, 2, 9.0, 6, -1.0));
}

// The second pair needs three things: a first comparison, a first value and a join. The script
// adds them one at a time, so the check before the value is chosen shows that two of them are not
// enough.
TEST_F(ConditionDialogTest, ComparisonTwoIsEnabledOnlyWithAFullFirstAndAJoin) {
  CStringList values = Values({"1", "2"});
  CCompCondDlg dialog("幅", &values, nullptr);
  ui.Queue({script::Inspect([](CDialog& d) {
              EXPECT_EQ(Item(d, D::kComp1Id).selection(), -1);
              EXPECT_EQ(Item(d, D::kAndId).check(), BST_UNCHECKED);
              EXPECT_FALSE(Item(d, D::kComp2Id).enabled());
              EXPECT_FALSE(Item(d, D::kValue2Id).enabled());
            }),
            script::Select(D::kComp1Id, 0), script::ChooseRadio(D::kAndId),
            script::Inspect([](CDialog& d) { EXPECT_FALSE(Item(d, D::kComp2Id).enabled()) << "no value yet"; }),
            script::Select(D::kValue1Id, 1),
            script::Inspect([](CDialog& d) { EXPECT_TRUE(Item(d, D::kValue2Id).enabled()); }),
            script::Select(D::kComp2Id, 1), script::Select(D::kValue2Id, 0),
            script::Click(D::kResetId),
            script::Inspect([](CDialog& d) {
              // Reset clears both pairs and the join, which in turn disables the second pair
              // again.
              for (int id : {D::kComp1Id, D::kValue1Id, D::kComp2Id, D::kValue2Id})
                EXPECT_EQ(Item(d, id).selection(), -1) << id;
              EXPECT_EQ(Item(d, D::kAndId).check(), BST_UNCHECKED);
              EXPECT_FALSE(Item(d, D::kComp2Id).enabled());
            }),
            script::Select(D::kComp1Id, 5), script::Select(D::kValue1Id, 1), script::Click(IDOK)});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // Position 5 is "<", code 4, and position 1 is the text "2". Nothing chosen before the reset may
  // show up here.
  ExpectSameCond(dialog.m_cond, Cond(2, 4, 2.0));  // no join chosen: the first alone
}

// The controls are changed before Cancel, so a dialog that wrote to m_cond on each change instead
// of on OK would fail here.
TEST_F(ConditionDialogTest, CancelLeavesTheConditionAsGiven) {
  CStringList values = Values({"1"});
  CCompCondDlg dialog("幅", &values, nullptr);
  dialog.m_cond = Cond(2, 0, 1.0);
  ui.Queue({script::Select(D::kComp1Id, 3), script::ChooseRadio(D::kOrId), script::Click(IDCANCEL)});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ExpectSameCond(dialog.m_cond, Cond(2, 0, 1.0));
}

using S = CSelCond;

// Flags 3 list "ｵﾌﾟｼｮﾝ" after "すべて" and flags 5 do not, so the values start at position 2 or at
// position 1. With four items the positions end at 3, and a preselection of 4 selects nothing.
TEST_F(ConditionDialogTest, TheSelectionDialogListsItsItemsAndPreselects) {
  const struct {
    int flags, selIndex;
    const char* caption;
    Strings items;
    int selection;
    std::string title;
  } cases[] = {
      {3, 1, "幅", {"すべて", "ｵﾌﾟｼｮﾝ", "6.0", "9.0"}, 1, "幅の表示選択"},
      {5, 2, "記号", {"すべて", "6.0", "9.0"}, 2, "記号の表示選択"},
      {3, 4, "", {"すべて", "ｵﾌﾟｼｮﾝ", "6.0", "9.0"}, -1, ""},  // no such position; no caption, no title
      {3, -1, "幅", {"すべて", "ｵﾌﾟｼｮﾝ", "6.0", "9.0"}, -1, "幅の表示選択"},
  };
  for (const auto& c : cases) {
    CSelCond dialog;
    dialog.m_flags = c.flags;
    dialog.m_selIndex = c.selIndex;
    dialog.m_values = Values({"6.0", "9.0"});
    dialog.SetCaption(c.caption);
    ui.Queue({script::Inspect([&](CDialog& d) {
                EXPECT_EQ(Item(d, S::kListId).items(), c.items);
                EXPECT_EQ(Item(d, S::kListId).selection(), c.selection);
                EXPECT_EQ(d.m_hWnd->text(), c.title);
              }),
              script::Click(IDCANCEL)});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

// With flags 3 a value becomes the condition "= its number". With flags 5 the result is the text
// alone and m_cond stays as it was.
TEST_F(ConditionDialogTest, EachItemGivesItsResult) {
  struct Case {
    const char* what;
    int flags;
    std::vector<uikit::ScriptStep> steps;
    int selIndex;
    CCompCond cond;
    const char* text;
  };
  // Position 3 under flags 3 is the second value, 9.0; under flags 5 the same value is at position
  // 2. OK without a selection has the effect of "すべて", but m_selIndex stays -1.
  const Case cases[] = {
      {"a value: = its number", 3, {script::Select(S::kListId, 3), script::Click(IDOK)}, 3, Cond(2, 0, 9.0), ""},
      {"a double click", 3, {script::DoubleClickItem(S::kListId, 2)}, 2, Cond(2, 0, 6.0), ""},
      {"すべて: the empty condition", 3, {script::Select(S::kListId, 0), script::Click(IDOK)}, 0, CCompCond(), ""},
      {"OK with nothing selected acts on the first item", 3, {script::Click(IDOK)}, -1, CCompCond(), ""},
      {"text mode: the text", 5, {script::Select(S::kListId, 2), script::Click(IDOK)}, 2, Cond(2, 1, 5.0), "9.0"},
      {"text mode: すべて", 5, {script::Select(S::kListId, 0), script::Click(IDOK)}, 0, Cond(2, 1, 5.0), ""},
  };
  for (const Case& c : cases) {
    CSelCond dialog;
    dialog.m_flags = c.flags;
    dialog.m_selIndex = -1;
    dialog.m_values = Values({"6.0", "9.0"});
    // Starts from a condition that is not empty, so that a reset one and an untouched one can be
    // told apart.
    dialog.m_cond = Cond(2, 1, 5.0);
    for (const auto& step : c.steps) ui.Queue(step);
    EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
    EXPECT_EQ(dialog.m_selIndex, c.selIndex) << c.what;
    EXPECT_EQ(dialog.GetSelText(), c.text) << c.what;
    // Names the case, since a failure inside ExpectSameCond reports only the helper's line.
    SCOPED_TRACE(c.what);
    ExpectSameCond(dialog.m_cond, c.cond);
  }
}

// The option dialog's result becomes the selection dialog's own, and only OK takes over its
// condition.
TEST_F(ConditionDialogTest, TheOptionItemHidesTheSelectionAndEndsAsTheOptionDialogEnds) {
  for (bool confirm : {true, false}) {
    CSelCond dialog;
    dialog.m_flags = 3;
    dialog.m_values = Values({"6.0", "9.0"});
    dialog.m_cond = Cond(2, 0, 6.0);
    dialog.SetCaption("厚さ");
    // One script runs through both dialogs: the first two steps act on the selection dialog, the
    // rest on the option dialog that its OK opens.
    ui.Queue({script::Select(S::kListId, 1), script::Click(IDOK),
              script::Inspect([](CDialog& option) {
                EXPECT_EQ(option.GetTemplateId(), D::kTemplateId);
                EXPECT_EQ(Item(option, D::kTitleId).text(), "厚さ");
                EXPECT_EQ(Item(option, D::kValue1Id).selection(), 0) << "the condition handed on";
                int hidden = 0;
                // The selection dialog must still exist while the option dialog is open, only not
                // visible.
                for (uikit::Window* window : uikit::TopLevelWindows())
                  if (window->id() == int(S::kTemplateId) && !window->visible()) ++hidden;
                EXPECT_EQ(hidden, 1) << "the selection dialog is hidden";
              }),
              script::Select(D::kComp1Id, 2), script::Click(confirm ? IDOK : IDCANCEL)});
    EXPECT_EQ(dialog.DoModal(), confirm ? IDOK : IDCANCEL);
    // The position stays on "ｵﾌﾟｼｮﾝ" even after Cancel, although the condition is then the old
    // one.
    EXPECT_EQ(dialog.m_selIndex, 1);
    ExpectSameCond(dialog.m_cond, confirm ? Cond(2, 1, 6.0) : Cond(2, 0, 6.0));
  }
}

TEST(SelCondTest, CarriesItsRunTimeClass) {
  CSelCond dialog;
  EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CSelCond");
  EXPECT_TRUE(dialog.IsKindOf(CDialog::GetThisClass()));
}

// Code 7 is past the last known code 6. It shows a box, which needs a queued answer, and the check
// rejects even a value equal to the condition's.
TEST_F(ConditionDialogTest, AnUnknownCodeIsReportedAndFails) {
  Answer(IDOK);
  EXPECT_FALSE(Cond(2, 7, 1.0).Check(1.0));
  ExpectBoxTexts({"CCompCond::CheckCompバグあり"});
}

}  // namespace
