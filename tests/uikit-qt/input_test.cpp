// Real input through Qt events, sent from inside the modal runs to the
// widgets a person would use: renaming a pattern by double-clicking its line
// and typing, the numeric edit's refusals, the keys and the close box that
// end a dialog, a mnemonic, check and radio buttons, the grid's double click
// and its context menu, and message boxes answered by their buttons.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "pattran_list.h"
#include "pattran_op.h"
#include "temp_folder.h"
#include "test_dialog.h"
#include "uikit/message_box.h"

namespace {

using namespace test_ids;

// Searches all descendants, not just direct children, and compares the whole caption, mnemonic
// mark included: "いいえ(&N)" is found only when passed with its "(&N)". The result is null when no
// button matches.
QPushButton* ButtonNamed(QWidget* parent, const QString& text) {
  for (QPushButton* button : parent->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Typing over a field as a person does: select everything, type.
void TypeOver(QLineEdit* edit, const QString& keys) {
  // The click moves the focus here, so a field edited before loses it; the test of refused texts
  // relies on that to get its mark.
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Emptying the field first means its old text takes up none of a byte limit while the new keys
  // arrive.
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeKeys(edit, keys);
}

using InputTest = QtDialogTest;

// Two modal loops are nested here: DoModal runs the list, and the double click inside it runs the
// name editor. Each WhenRunning is set up before the call that blocks, because nothing after that
// call runs until its dialog has closed.
TEST_F(InputTest, ADoubleClickOnALineAndTypingRenamesThePattern) {
  TempFolder folder;
  folder.Write("N.ktb", "a\r\nb\r\nc\r\nd\r\ne\r\n");
  CPattranList names(5, nullptr);
  names.Load(folder.path().c_str(), "N.ktb");
  const QString renamed = Shown("H形鋼 細幅");

  WhenRunning([&] {
    QWidget* list_dialog = ActiveModal();
    ASSERT_NE(list_dialog, nullptr);
    EXPECT_EQ(list_dialog->windowTitle(), Shown("パターン名変更"));
    auto* lines = Control<QListWidget>(list_dialog, CPattranList::kListId);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count(), 5);
    // The name editor opens inside the double click: its keys come from a timer.
    WhenRunning([&] {
      QWidget* editor = ActiveModal();
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->windowTitle(), Shown("パターン名の編集"));
      auto* name = Control<QLineEdit>(editor, CPattranOp::kEditId);
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text(), "d");
      TypeOver(name, renamed);
      QTest::keyClick(name, Qt::Key_Return);
    });
    // Item 3 counts from zero, so this is the fourth line, "d". The call comes back after the
    // editor has closed, which is why the new text can be checked straight away.
    DoubleClick(lines->viewport(), lines->visualItemRect(lines->item(3)).center());
    EXPECT_EQ(lines->item(3)->text(), renamed);
    EXPECT_EQ(lines->currentRow(), 3);
    // Ends the outer loop; the IDOK expected from DoModal comes from this click.
    QTest::mouseClick(ButtonNamed(list_dialog, "OK"), Qt::LeftButton);
  });
  EXPECT_EQ(names.DoModal(), IDOK);
  EXPECT_EQ(names.GetName(3), "H形鋼 細幅");
  // The whole file is compared, so the other four names and the CR LF line ends must survive the
  // renaming too.
  EXPECT_EQ(folder.Read("N.ktb"), std::string("a\r\nb\r\nc\r\nH形鋼 細幅\r\ne\r\n"));
}

// Each case is checked twice, in the widget's text and in the text the dialog returns for the same
// control, so a difference between the two fails even when one of them is right.
TEST_F(InputTest, TheNumericEditKeepsEveryKeystrokeAndFoldsOnlyFullWidthForms) {
  struct Case {
    int control;
    const char* keys;  // code page 932, typed one character at a time
    const char* shown;
  };
  // For the name field the limit counts bytes: "ＡＢＣＤＥＦ" would take 6 × 2 = 12, so the sixth
  // character is refused, while "Ｈ形鋼１" takes 8 and stays whole.
  const Case cases[] = {
      {kNumber, "4a2", "4a2"},          // kept, to be refused at commit
      {kNumber, "427", "427"},          // beyond 100: kept, not cut to 42
      {kNumber, "-3", "-3"},            // the minus stays
      {kNumber, "１００", "100"},       // an input method's digits
      {kDecimal, "12.6", "12.6"},
      {kDecimal, "1.2.3", "1.2.3"},
      {kDecimal, "8,5", "8,5"},
      {kDecimal, "１２．５", "12.5"},
      {kDecimal, "－３", "-3"},
      {kName, "ＡＢＣＤＥＦ", "ＡＢＣＤＥ"},  // 10 bytes: five double-byte characters
      {kName, "Ｈ形鋼１", "Ｈ形鋼１"},        // a text keeps its full-width characters
  };
  // One dialog serves all the cases, so a field still holds the text of an earlier case when
  // TypeOver clears it.
  TestDialog dialog;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    ASSERT_NE(widget, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.keys);
      auto* edit = Control<QLineEdit>(widget, c.control);
      ASSERT_NE(edit, nullptr);
      TypeOver(edit, Shown(c.keys));
      EXPECT_EQ(edit->text(), Shown(c.shown));
      CString held;
      dialog.GetDlgItemText(c.control, held);
      EXPECT_EQ(held, c.shown) << "the model holds what the widget shows";
    }
    // Leaving by Esc lets the dialog end whatever the fields hold; the texts typed here need not
    // be valid values.
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Under X there may be no bell: a keystroke or a paste that a "CString"
// field refuses at its byte limit says so in a tip at the field.
TEST_F(InputTest, AKeystrokeOrPasteRefusedAtTheByteLimitShowsATip) {
  TestDialog dialog;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    ASSERT_NE(widget, nullptr);
    auto* edit = Control<QLineEdit>(widget, kName);
    ASSERT_NE(edit, nullptr);
    // Starts without a tip, so that the check after the tenth byte speaks of this typing alone.
    QToolTip::hideText();
    TypeOver(edit, "abcdefghij");
    EXPECT_FALSE(QToolTip::isVisible()) << "ten bytes fit";
    // The eleventh byte: the text must stay at ten and the tip must appear.
    TypeKeys(edit, "k");
    EXPECT_EQ(edit->text(), "abcdefghij");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Shown("10バイトまでです"));
    // The tip raised by "k" has the same wording as the one expected after the paste, so it has to
    // go first.
    QToolTip::hideText();
    TypeOver(edit, "abc");
    // "abc" leaves 7 bytes free and the paste needs 10. Three of its characters would fit in 6
    // bytes, yet none may be inserted, unlike typing, where characters are taken one by one until
    // the limit.
    QGuiApplication::clipboard()->setText(Shown("ＡＢＣＤＥ"));  // ten more bytes
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "abc") << "the paste that would overflow is refused whole";
    EXPECT_EQ(QToolTip::text(), Shown("10バイトまでです"));
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A text a field refuses is marked when the user leaves it and refused
// with a message when the dialog reads it: the dialog stays open, the focus
// returns to the field with its text selected, and only the corrected value
// is stored.
TEST_F(InputTest, ARefusedTextIsMarkedOnLeavingAndRefusedAtOk) {
  TestDialog dialog;
  QStringList boxes;
  // Only schedules the answer. It must be called before the key that raises the box, because that
  // key click does not return until the box is closed. The texts are gathered in order and
  // compared at the end.
  auto answer_box = [&boxes] {
    WhenRunning([&boxes] {
      auto* box = qobject_cast<QMessageBox*>(ActiveModal());
      ASSERT_NE(box, nullptr) << "a message box";
      boxes << box->text();
      QTest::mouseClick(ButtonNamed(box, "OK"), Qt::LeftButton);
    });
  };
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    ASSERT_NE(widget, nullptr);
    auto* number = Control<QLineEdit>(widget, kNumber);
    auto* decimal = Control<QLineEdit>(widget, kDecimal);
    ASSERT_TRUE(number && decimal);
    TypeOver(number, "150");
    EXPECT_TRUE(number->toolTip().isEmpty()) << "no mark while typing";
    // This text is wrong as well, with two decimals where one is allowed, but the first Enter must
    // report only the number. The decimal's turn comes at the second Enter.
    TypeOver(decimal, "1.25");  // leaving the number marks it
    EXPECT_EQ(number->toolTip(), Shown("0 ～ 100 の範囲の整数で入力してください。"));
    EXPECT_TRUE(number->styleSheet().contains("border")) << "a red frame";
    answer_box();
    QTest::keyClick(decimal, Qt::Key_Return);
    EXPECT_EQ(ActiveModal(), widget) << "the dialog stays open";
    // The focus widget is meaningful only once the dialog is the active window again after the box
    // has closed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    EXPECT_EQ(QApplication::focusWidget(), number) << "the focus back on the first refused field";
    EXPECT_EQ(number->text(), "150") << "with the user's text";
    EXPECT_EQ(number->selectedText(), "150") << "selected, to be typed over";
    // TypeKeys, not TypeOver: the keys must replace the selection left by the refusal. Were
    // nothing selected, the old 150 would remain in the field.
    TypeKeys(number, "100");  // over the selection
    answer_box();
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(number->toolTip().isEmpty()) << "the mark is gone with the refused text";
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    EXPECT_EQ(QApplication::focusWidget(), decimal);
    // No answer is scheduled this time, since 1.2 is acceptable and the following Enter should
    // close the dialog without a box.
    TypeKeys(decimal, "1.2");
    QTest::keyClick(decimal, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(boxes, (QStringList{Shown("0 ～ 100 の範囲の整数で入力してください。"),
                                Shown("整数部2桁、小数部1桁以内で入力してください。")}));
  EXPECT_EQ(dialog.number, 100);
  EXPECT_EQ(dialog.decimal, 1.2);
  // The braces make a list with the single element 100, not a hundred elements. The 150 must have
  // left no entry.
  EXPECT_EQ(dialog.numbersAtChange, std::vector<long>{100}) << "no change event for the refused text";
}

TEST_F(InputTest, EnterEscTheCloseBoxAndAMnemonicEndTheDialog) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> act;
    INT_PTR result;
  };
  const Case cases[] = {
      {"Enter presses the default button", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, IDOK},
      {"Enter from a numeric edit", [](QWidget* w) { QTest::keyClick(Control<QLineEdit>(w, kName), Qt::Key_Enter); },
       IDOK},
      {"Esc cancels", [](QWidget* w) { QTest::keyClick(Control<QLineEdit>(w, kNumber), Qt::Key_Escape); }, IDCANCEL},
      {"the close box cancels", [](QWidget* w) { w->close(); }, IDCANCEL},
      {"Alt+E presses 終了(&E)", [](QWidget* w) { QTest::keyClick(w, Qt::Key_E, Qt::AltModifier); }, kFinish},
  };
  // Every case gets a dialog of its own, since each action ends the one it is applied to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDialog dialog;
    WhenRunning([&] {
      QWidget* widget = ActiveModal();
      ASSERT_NE(widget, nullptr);
      c.act(widget);
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
  }
}

// Checks both directions: clicks on the widgets are read back through the dialog's functions, then
// a change made through the dialog is read from the widgets.
TEST_F(InputTest, CheckBoxesAndRadioButtonsFollowTheModel) {
  TestDialog dialog;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* check = Control<QCheckBox>(widget, kCheck);
    auto* a = Control<QRadioButton>(widget, kRadioA);
    auto* b = Control<QRadioButton>(widget, kRadioB);
    ASSERT_TRUE(check && a && b);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), UINT(BST_CHECKED));
    // A is chosen first so that its being off after the click on B proves the exclusion; otherwise
    // it might never have been on.
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioB), kRadioB);
    EXPECT_FALSE(a->isChecked()) << "the model's group, not Qt's";
    EXPECT_TRUE(b->isChecked());
    dialog.CheckRadioButton(kRadioA, kRadioB, kRadioA);  // the program's change reaches the widgets
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Two ways of counting meet here. Qt's index takes row, then column, from zero; the grid's calls
// and the recorded double clicks take column, then row, from one. So index(1, 2) is reported as
// {3, 2}.
TEST_F(InputTest, TheGridReportsDoubleClicksAndOpensItsMenuAtTheRightClickedCell) {
  TestDialog dialog;
  dialog.onInit = [](TestDialog& d) {
    d.m_grid.SetMaxRows(5);
    for (long row = 1; row <= 5; ++row) d.m_grid.SetText(1, row, std::string_view("H-" + std::to_string(row)));
  };
  QPoint clicked;
  QStringList items;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* table = Control<QTableView>(widget, kGrid);
    ASSERT_NE(table, nullptr);
    const QRect cell = table->visualRect(table->model()->index(1, 2));  // column 3, row 2
    DoubleClick(table->viewport(), cell.center());
    EXPECT_EQ(dialog.m_grid.GetActiveRow(), 2);

    const QRect other = table->visualRect(table->model()->index(3, 0));  // column 1, row 4
    // Set before the menu opens, because the inner callback reads it by reference to compare the
    // menu's position. Both are in screen coordinates.
    clicked = table->viewport()->mapToGlobal(other.center());
    WhenRunning([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) items << (action->isSeparator() ? "-" : action->text());
      EXPECT_LE((menu->pos() - clicked).manhattanLength(), 2) << "the menu opens where the click was";
      // Separators count as actions: 0 is 追加, 1 編集, 2 the line and 3 削除, the one clicked below.
      QAction* grayed = menu->actions()[1];
      EXPECT_FALSE(grayed->isEnabled());
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[3]).center());
    });
    // Carries the same point twice, in viewport and in screen coordinates; the two must agree, as
    // the cell and the menu's place are both checked.
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, other.center(), clicked);
    // sendEvent delivers at once and takes no ownership, so the event may live on the stack.
    QApplication::sendEvent(table->viewport(), &right_click);
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.doubleClicks, (std::vector<std::pair<long, long>>{{3, 2}}));
  // The double click had made row 2 active, so 4 can only come from the right click.
  EXPECT_EQ(dialog.activeRowAtMenu, 4) << "the right-clicked cell became active before the menu";
  EXPECT_EQ(items, (QStringList{Shown("追加(&I)"), Shown("編集(&E)"), "-", Shown("削除(&D)")}));
  EXPECT_EQ(dialog.menuCommand, kDelete);
}

TEST_F(InputTest, AMessageBoxIsAnsweredByItsButtons) {
  struct Case {
    UINT style;
    const char* press;  // a button's text, or "Return" / "Escape"
    int answer;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {MB_YESNO | MB_ICONQUESTION, "いいえ(&N)", IDNO, QMessageBox::Question},
      {MB_YESNO | MB_ICONQUESTION, "はい(&Y)", IDYES, QMessageBox::Question},
      {MB_OKCANCEL | MB_ICONSTOP, "キャンセル", IDCANCEL, QMessageBox::Critical},
      {MB_OK | MB_ICONEXCLAMATION, "Return", IDOK, QMessageBox::Warning},
      {MB_YESNOCANCEL | MB_ICONINFORMATION, "Escape", IDCANCEL, QMessageBox::Information},
      {MB_YESNOCANCEL, "Return", IDYES, QMessageBox::NoIcon},  // the first button is the default one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    // Copied out while the box is open and checked after MessageBox has returned, when the box has
    // been answered.
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenRunning([&] {
      auto* box = qobject_cast<QMessageBox*>(ActiveModal());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      if (std::string(c.press) == "Return")
        QTest::keyClick(box, Qt::Key_Return);
      else if (std::string(c.press) == "Escape")
        QTest::keyClick(box, Qt::Key_Escape);
      else
        QTest::mouseClick(ButtonNamed(box, Shown(c.press)), Qt::LeftButton);
    });
    EXPECT_EQ(MessageBox(nullptr, "H-100×100のファイルが変更されています。保存しますか？", "確認", c.style), c.answer);
    EXPECT_EQ(title, Shown("確認"));
    EXPECT_EQ(text, Shown("H-100×100のファイルが変更されています。保存しますか？"));
    EXPECT_EQ(icon, c.icon);
    // The mask drops the icon bits before the comparison: MB_YESNO | MB_ICONQUESTION becomes
    // MB_YESNO and expects two buttons, as does MB_OKCANCEL.
    EXPECT_EQ(buttons.size(), (c.style & MB_TYPEMASK) == MB_OK ? 1 : (c.style & MB_TYPEMASK) == MB_YESNOCANCEL ? 3 : 2);
  }
}

}  // namespace
