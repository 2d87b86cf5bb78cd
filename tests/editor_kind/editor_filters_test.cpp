// The column filters of the test kind's editor driven through its header
// buttons: the selection dialog 6503 with its remembered positions, the
// option dialog 6502 confirmed and cancelled, the text column, two columns
// together, the order of the listed values, and rows that keep their
// numbers for change and delete while hidden.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "uikit/styles.h"

namespace script = uikit::script;
using namespace testkind;
using Strings = std::vector<std::string>;

namespace {

constexpr UINT kSel = 6503;
constexpr int kSelList = 6014;
constexpr UINT kOption = 6502;
constexpr int kComp1 = 6016, kValue1 = 6018, kOr = 6020;

using editor_view::Expect;
bool Pushed(CDialog& main, int col) { return editor::Control(main, kFirstHeader + col - 1).check() == BST_CHECKED; }

// A look at the open selection dialog: its items and its preselected position.
uikit::ScriptStep ExpectList(Strings items, int selection) {
  return Expect([items, selection](CDialog& sel) {
    ASSERT_EQ(sel.GetTemplateId(), kSel);
    EXPECT_EQ(editor::Control(sel, kSelList).items(), items);
    EXPECT_EQ(editor::Control(sel, kSelList).selection(), selection);
  });
}

const Strings kThicknessItems = {"すべて", "ｵﾌﾟｼｮﾝ", "12.0", "6.0", "9.0"};  // texts, in text order
const Strings kWidthItems = {"すべて", "ｵﾌﾟｼｮﾝ", "100.0", "150.0", "200.0"};

TEST_F(EditorTest, TheOptionConfirmedFiltersAndCancelledKeepsTheFilterAndItsPosition) {
  ui.Queue({script::Click(kFirstHeader + 1), ExpectList(kThicknessItems, 0),
            Expect([](CDialog& sel) { EXPECT_EQ(sel.m_hWnd->text(), "厚さの表示選択"); }),
            script::Select(kSelList, 1).In(kSel), script::Click(IDOK).In(kSel),
            script::Select(kComp1, 2).In(kOption), script::Select(kValue1, 2).In(kOption),  // ">=" "9.0"
            script::Click(IDOK).In(kOption),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "150.0", "200.0"}));
              EXPECT_TRUE(Pushed(main, 2));
            }),
            // Again, "ｵﾌﾟｼｮﾝ" preselected; the option dialog shows the
            // condition, and its Cancel cancels the selection too.
            script::Click(kFirstHeader + 1), ExpectList(kThicknessItems, 1), script::Click(IDOK).In(kSel),
            Expect([](CDialog& option) {
              EXPECT_EQ(option.GetTemplateId(), kOption);
              EXPECT_EQ(editor::Control(option, kComp1).selection(), 2);
              EXPECT_EQ(editor::Control(option, kValue1).selection(), 2);
            }),
            script::Select(kComp1, 0).In(kOption), script::Click(IDCANCEL).In(kOption),
            Expect([](CDialog& main) {
              ASSERT_EQ(main.GetTemplateId(), kMainDialog);
              EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "150.0", "200.0"}));
              EXPECT_TRUE(Pushed(main, 2));
            }),
            script::Click(kFirstHeader + 1), ExpectList(kThicknessItems, 1), script::Click(IDCANCEL).In(kSel),
            // Show all from the context menu: every filter, mark and position reset.
            script::RightClickCell(kGrid, 1, 2), script::MenuCommand(menu::kShowAll),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              EXPECT_FALSE(Pushed(main, 2));
            }),
            script::Click(kFirstHeader + 1), ExpectList(kThicknessItems, 0), script::Click(IDCANCEL).In(kSel),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
}

// OR with an empty second comparison accepts every row, yet the header is
// marked: the mark goes by the first comparison.
TEST_F(EditorTest, AnOrWithAnEmptySecondIsMarkedButHidesNothing) {
  ui.Queue({script::Click(kFirstHeader + 1), script::Select(kSelList, 1).In(kSel), script::Click(IDOK).In(kSel),
            script::Select(kComp1, 0).In(kOption), script::Select(kValue1, 1).In(kOption),  // "= 6.0"
            script::ChooseRadio(kOr).In(kOption), script::Click(IDOK).In(kOption),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0", "200.0"}));
              EXPECT_TRUE(Pushed(main, 2));
            }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
}

// Rows hidden by a filter keep their numbers: a change and a delete act on
// the entry of the row the user chose. The remembered position is a plain
// list position: once the list is shorter it preselects nothing, and OK
// with nothing selected acts on "すべて" and remembers -1.
TEST_F(EditorTest, HiddenRowsKeepTheirNumbersAndOkWithNothingSelectedShowsAll) {
  Answer(IDYES);  // the delete question
  Queue({{script::Click(kFirstHeader), script::Select(kSelList, 4).In(kSel), script::Click(IDOK).In(kSel),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "[150.0]", "200.0"}));
                     EXPECT_TRUE(Pushed(main, 1));
                   })},
                  editor::ChangeGrade(3, "7"),
                  {Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Column(main, 3), (Strings{"[1]", "[2]", "7"})) << "the filter survives the fill";
                   }),
                   // Hidden rows still give their values.
                   script::Click(kFirstHeader), ExpectList(kWidthItems, 4), script::Click(IDCANCEL).In(kSel),
                   script::ClickCell(kGrid, 1, 3), script::Click(kDelete),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Widths(main), (Strings{"[100.0]", "[150.0]"}));
                   }),
                   script::Click(kFirstHeader), ExpectList({"すべて", "ｵﾌﾟｼｮﾝ", "100.0", "150.0"}, -1),
                   script::Click(IDOK).In(kSel),
                   Expect([](CDialog& main) {
                     EXPECT_EQ(editor::Widths(main), (Strings{"100.0", "150.0"}));
                     EXPECT_FALSE(Pushed(main, 1));
                   }),
                   script::Click(kFirstHeader), ExpectList({"すべて", "ｵﾌﾟｼｮﾝ", "100.0", "150.0"}, -1),
                   script::Click(IDCANCEL).In(kSel), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(ReadPattern(2), (Records{kPattern2[0], kPattern2[1]}));
}

// The listed values follow code page 932 characters (half-width kana before
// kanji, which a byte order would swap); a text column filters by its text,
// and with a number column beside it a row shows only when both accept it.
TEST_F(EditorTest, TextAndNumberFiltersTogetherOverValuesInCharacterOrder) {
  WritePattern(1, {{50.0, 3.2, 1, "Z"}, {100.0, 6.0, 2, "ｱ"}, {150.0, 9.0, 2, "厚"}});
  setPatan(1);
  ui.Queue({script::Click(kFirstHeader + 3), ExpectList({"すべて", "Z", "ｱ", "厚"}, 0),
            Expect([](CDialog& sel) { EXPECT_EQ(sel.m_hWnd->text(), "記号の表示選択"); }),
            script::Select(kSelList, 3).In(kSel), script::Click(IDOK).In(kSel),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[50.0]", "[100.0]", "150.0"}));
              EXPECT_TRUE(Pushed(main, 4));
            }),
            script::Click(kFirstHeader), ExpectList({"すべて", "ｵﾌﾟｼｮﾝ", "100.0", "150.0", "50.0"}, 0),
            script::Click(IDCANCEL).In(kSel),
            script::Click(kFirstHeader + 2), ExpectList({"すべて", "ｵﾌﾟｼｮﾝ", "1", "2"}, 0),
            script::Select(kSelList, 3).In(kSel), script::Click(IDOK).In(kSel),  // grade 2
            Expect([](CDialog& main) { EXPECT_EQ(editor::Widths(main), (Strings{"[50.0]", "[100.0]", "150.0"})); }),
            script::Click(kFirstHeader + 3), ExpectList({"すべて", "Z", "ｱ", "厚"}, 3),
            script::DoubleClickItem(kSelList, 1).In(kSel),  // "Z": grade 1, so neither filter passes all
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[50.0]", "[100.0]", "[150.0]"}));
              EXPECT_TRUE(Pushed(main, 3));
              EXPECT_TRUE(Pushed(main, 4));
            }),
            script::Click(kFirstHeader + 3), script::Select(kSelList, 0).In(kSel), script::Click(IDOK).In(kSel),
            Expect([](CDialog& main) {
              EXPECT_EQ(editor::Widths(main), (Strings{"[50.0]", "100.0", "150.0"}));
              EXPECT_FALSE(Pushed(main, 4));
            }),
            script::Click(IDCANCEL)});
  EXPECT_EQ(editorDisp(), 0);
}

}  // namespace
