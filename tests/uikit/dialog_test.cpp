// The dialog machinery through the scripted backend: modal runs and their
// keys, nested runs, the failures that keep a test from hanging, data
// exchange, message maps, modeless dialogs and boxes owned by a dialog.
#include <gtest/gtest.h>

#include "test_dialogs.h"
#include "uikit/input.h"
#include "uikit/message_box.h"
#include "uikit/messages.h"
#include "uikit/window.h"

using namespace test_ids;
namespace script = uikit::script;

using DialogTest = UiModuleTest;

// Each way of ending a modal run is tried alone, with its one step queued before DoModal, which
// does not return until the run is over.
TEST_F(DialogTest, KeysAndButtonsEndTheRun) {
  struct Case {
    uikit::ScriptStep step;
    int result;
  } cases[] = {
      {script::Enter(), IDOK},  // the default button
      {script::Click(IDOK), IDOK},
      {script::Escape(), IDCANCEL},
      {script::CloseBox(), IDCANCEL},
      {script::Click(IDCANCEL), IDCANCEL},
  };
  for (const Case& c : cases) {
    // A new dialog for each case starts with an empty event list, so the comparison below sees the
    // events of one run only.
    MainDialog dialog;
    ui.Queue(c.step);
    EXPECT_EQ(dialog.DoModal(), c.result) << c.step.Describe();
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "hide"})) << c.step.Describe();
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_list.m_hWnd, nullptr) << "members are unbound when the windows go";
  }
  // A window left behind by any of the five runs would still be listed here.
  EXPECT_TRUE(uikit::TopLevelWindows().empty());
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonWhateverItsId) {
  // The default button of this template is not OK, so its own id must come back as the result; a
  // run that turned Enter into IDOK would fail here.
  PlainDialog dialog;
  ui.Queue(script::Enter());
  EXPECT_EQ(dialog.DoModal(), 42);
}

// A dialog that only records the buttons clicked (WM_COMMAND with BN_CLICKED).
class ClickRecorder : public CDialog {
 public:
  explicit ClickRecorder(UINT template_id) : CDialog(template_id) {}
  std::vector<int> clicked;

 protected:
  // The notification code is in the high word of wParam and the control id in the low word.
  // Returning TRUE without calling CDialog's version keeps OK and Cancel from closing the dialog,
  // so the test can go on using its window after the key.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    if (HIWORD(wParam) == BN_CLICKED) clicked.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// Which button Enter presses from each kind of focused control: the focused
// push button while it has the focus, otherwise the template's default
// button; a focused grid keeps Enter. Dialog 100 stands for a main editor
// (a grid, a combo, buttons, OK the default), dialog 100's other controls
// and dialog 300 for an entry dialog (edits, a check box, a radio group, a
// default button that is not OK).
struct EnterCase {
  UINT dialog;
  int focus;    // 0: nothing has the focus
  int pressed;  // 0: no button
};
// The rows that tell the rules apart are those with a focused push button: in kPlain, OK presses
// itself although kGo is the default, and in kMain, IDCANCEL presses itself although OK is. The
// grid has 0 because it takes the key without any click.
const EnterCase kEnterCases[] = {
    {kMain, kNumber, IDOK},  {kMain, kName, IDOK},         {kMain, kCheck, IDOK},  {kMain, kRadioA, IDOK},
    {kMain, kList, IDOK},    {kMain, kCombo, IDOK},        {kMain, kGrid, 0},      {kMain, kInner, kInner},
    {kMain, IDOK, IDOK},     {kMain, IDCANCEL, IDCANCEL},  {kMain, 0, IDOK},       {kPlain, kGo, kGo},
    {kPlain, IDOK, IDOK},    {kPlain, 0, kGo},
};

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
  for (const EnterCase& c : kEnterCases) {
    SCOPED_TRACE("dialog " + std::to_string(c.dialog) + ", focus on " + std::to_string(c.focus));
    ClickRecorder dialog(c.dialog);
    // The dialog is created modeless, so the key can be sent directly, without a modal run or a
    // queued step.
    ASSERT_TRUE(dialog.Create(c.dialog, nullptr));
    dialog.ShowWindow(SW_SHOW);
    uikit::Window& window = *dialog.m_hWnd;
    // A focus of 0 clears the focus explicitly, so that one set while the dialog was created
    // cannot decide the case.
    window.SetFocus(c.focus ? window.FindChild(c.focus) : nullptr);
    // Asked for before the key is sent, so that it is the default button under the focus just set.
    const uikit::Window* shown_default = uikit::input::DefaultButton(window);
    // The key counts as handled in every case, even in the grid's, where no button is clicked.
    EXPECT_TRUE(uikit::input::PressKey(window, VK_RETURN));
    // The whole list is compared, so a second click from the same key would fail as well as a
    // wrong button.
    EXPECT_EQ(dialog.clicked, c.pressed ? std::vector<int>{c.pressed} : std::vector<int>{});
    if (c.pressed) {
      ASSERT_NE(shown_default, nullptr);
      EXPECT_EQ(shown_default->id(), c.pressed) << "the button drawn as the default is the one Enter presses";
    }
    dialog.DestroyWindow();
  }
}

TEST_F(DialogTest, ADialogWithoutCloseBoxTakesNoCloseBox) {
  // From here on the failures are gathered in the failures list for the test to look at, as this
  // one is expected.
  CollectFailures();
  PlainDialog dialog;
  ui.Queue(script::CloseBox());
  // IDCANCEL alone proves little, since a working close box gives it too; the failure text checked
  // next tells the two apart.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("has no close box")) << ::testing::PrintToString(failures);
}

TEST_F(DialogTest, ModalRunsNestAndStepsActOnTheTopMostDialog) {
  MainDialog dialog;
  // The whole script is queued up front because the outer DoModal returns only after the last
  // step. The first click starts the inner run from within the outer one, and the steps after it
  // go to the inner dialog until Enter or Escape closes it.
  ui.Queue({script::Click(kInner),
            script::Inspect([](CDialog& top) {
              EXPECT_EQ(top.GetTemplateId(), kInnerDialog);
              EXPECT_EQ(uikit::ModalDialogs().size(), 2u);
            }),
            script::Type(kInnerText, "typed").In(kInnerDialog), script::Enter().In(kInnerDialog),
            script::Inspect([&](CDialog& top) {
              // Enter has ended the inner run by now, so the outer dialog is on top again and
              // already holds the inner result and text.
              EXPECT_EQ(&top, &dialog);
              EXPECT_EQ(dialog.innerResult, IDOK);
              EXPECT_EQ(dialog.innerText, "typed");
            }),
            script::Click(kInner), script::Type(kInnerText, "dropped"), script::Escape(),
            script::Click(IDOK).In(kMain)});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.innerResult, IDCANCEL);
  // The text is neither "dropped" nor the "typed" of the first run: each inner run begins again
  // from "start", and Escape leaves that value alone.
  EXPECT_EQ(dialog.innerText, "start") << "a cancelled dialog exchanges nothing back";
  // Two inner runs close before the main dialog does, which therefore comes last, at index 2.
  ASSERT_EQ(ui.Dialogs().size(), 3u);  // in the order they closed
  EXPECT_EQ(ui.Dialogs()[0].templateId, kInnerDialog);
  EXPECT_EQ(ui.Dialogs()[2].title, "Main");
  EXPECT_TRUE(uikit::ModalDialogs().empty());
}

TEST_F(DialogTest, ADialogLeftOpenFailsWithItsTitleAndEndsCancelled) {
  CollectFailures();
  MainDialog dialog;
  // One step has to serve two dialogs. The inner one finds the queue empty, fails and is
  // cancelled; control returns to the main dialog, which finds it empty too, hence two failures
  // with the inner one first.
  ui.Queue(script::Click(kInner));  // the inner dialog finds no step
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.innerResult, IDCANCEL);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("dialog 200 \"Inner\" was left open with no step queued"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("\"Main\" was left open"), std::string::npos) << failures[1];
}

TEST_F(DialogTest, AStepThatDoesNotFitTheDialogFailsAndDropsTheScript) {
  struct Case {
    uikit::ScriptStep step;
    const char* failure;
  } cases[] = {
      {script::Enter().In(kInnerDialog), "meant for dialog 200"},
      {script::Click(9999), "has no control 9999"},
      {script::Select(kList, 3), "has no item 3"},
      {script::Type(kCheck, "x"), "takes no typing"},
      {script::ClickCell(kGrid, 4, 1), "shows no cell (4, 1)"},
      {script::MenuCommand(kCommandA), "no popup menu is open"},
  };
  for (const Case& c : cases) {
    // The list is emptied for each case, since exactly one failure is expected below.
    failures.clear();
    CollectFailures();
    MainDialog dialog;
    // The click on OK is valid by itself and would end the run with IDOK; the result IDCANCEL and
    // the empty queue show that it was dropped together with the bad step.
    ui.Queue({c.step, script::Click(IDOK)});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.step.Describe();
    EXPECT_EQ(ui.PendingSteps(), 0u);
    ASSERT_EQ(failures.size(), 1u) << c.step.Describe();
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
  }
}

TEST_F(DialogTest, AWrongTemplateOrControlIdFailsLoudly) {
  CollectFailures();
  CDialog missing(999);
  // The result is -1 and not IDCANCEL, so a caller can tell a dialog that never opened from one
  // the user cancelled. No step is queued, as there is no run to end.
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(Failed("no dialog template 999 in module \"uitest\"")) << ::testing::PrintToString(failures);

  // An unknown control id in the data exchange is reported but does not stop the dialog from
  // opening, so a step is still needed to close it.
  BadExchangeDialog unknown(9999);
  ui.Queue(script::Escape());
  EXPECT_EQ(unknown.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("dialog 200 \"Inner\" has no control 9999"));

  BadExchangeDialog wrong_class(kInnerText);  // an edit is no combo box
  ui.Queue(script::Escape());
  wrong_class.DoModal();
  EXPECT_TRUE(Failed("edit 201 of dialog 200 \"Inner\": the member's class (CWnd) does not fit it"))
      << ::testing::PrintToString(failures);
  // The member stays unbound after the mismatch, rather than being attached to a control of
  // another class.
  EXPECT_EQ(wrong_class.m_combo.m_hWnd, nullptr);

  failures.clear();
  CComboBox unbound;
  // A call on an unbound object returns the error value -1 and reports the method's name.
  EXPECT_EQ(unbound.GetCount(), -1);
  EXPECT_TRUE(Failed("CComboBox::GetCount: the object is bound to no window"));
}

TEST_F(DialogTest, TheConsoleBackendPrintsErrorsAndCancelsDialogs) {
  // Installing null brings the console backend into use; the scripted one is returned and must be
  // kept to be put back below.
  uikit::Backend* scripted = uikit::InstallBackend(nullptr);
  ::testing::internal::CaptureStderr();
  CDialog missing(999);
  const INT_PTR missing_result = missing.DoModal();
  MainDialog dialog;
  const INT_PTR result = dialog.DoModal();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  // The scripted backend is put back before the checks, once the captured output has been taken.
  uikit::InstallBackend(scripted);
  EXPECT_EQ(missing_result, -1);
  EXPECT_EQ(result, IDCANCEL);
  // The full text is compared, so any further output from either dialog would fail the test.
  EXPECT_EQ(printed,
            "uikit error: CDialog::DoModal: no dialog template 999 in module \"uitest\"\n"
            "uitest: the dialog \"Main\" needs a display; cancelled\n");
}

TEST_F(DialogTest, DataExchangeGoesBothWays) {
  MainDialog dialog;
  dialog.m_check = BST_CHECKED;
  // The radio value is the zero-based position in the group: 1 checks kRadioB, the second button,
  // and choosing kRadioC later brings back 2.
  dialog.m_radio = 1;
  ui.Queue({script::Inspect([&](CDialog&) {
              // This step runs while the dialog is open, so it sees what the members wrote into
              // the controls before anything is changed.
              CString text;
              dialog.GetDlgItemText(kStatic, text);
              EXPECT_EQ(text, "bound");
              EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), UINT(BST_CHECKED));
              EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioC), kRadioB);
            }),
            script::Check(kCheck, false), script::ChooseRadio(kRadioC), script::Enter()});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_check, BST_UNCHECKED);
  EXPECT_EQ(dialog.m_radio, 2);

  MainDialog cancelled;
  ui.Queue({script::Check(kCheck), script::ChooseRadio(kRadioA), script::Escape()});
  cancelled.DoModal();
  // On the screen the box was checked and the first radio button chosen, which an exchange would
  // have brought back as BST_CHECKED and 0.
  EXPECT_EQ(cancelled.m_check, BST_UNCHECKED);
  EXPECT_EQ(cancelled.m_radio, 1);
}

TEST_F(DialogTest, ControlsTellTheDialogAndDisabledOnesTakeNothing) {
  MainDialog dialog;
  ui.Queue({script::Select(kList, 1), script::DoubleClickItem(kList, 2), script::Select(kCombo, 0),
            script::Click(kDisabled), script::Type(kNumber, "42"), script::Type(kNumber, "42"), script::Enter()});
  dialog.DoModal();
  // Three things show in this list: a double click selects the item before it reports itself, the
  // disabled button adds no event, and typing 42 a second time adds none because the text stays
  // the same.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "list sel 1", "list sel 2", "list dblclk 2",
                                                     "combo sel 0", "number changed to 42", "hide"}));
}

// Typing in a list selects the first item that begins with what was typed,
// both read past their leading blanks, full-width digits as half-width ones
// and letters in either case.
TEST_F(DialogTest, TypingInAListFindsTheFirstItemThatBeginsSo) {
  const std::string wide_h = "Ｈ形鋼";
  struct Case {
    std::string typed;
    int found;  // -1: nothing found, the selection stays
  };
  // The numbers are positions in the list filled below: 0 the full-width text after two blanks, 1
  // the full-width digits, 2 "Abc", 3 "350". The typed "  350" fits items 1 and 3, and the lower
  // position wins.
  const Case cases[] = {
      {"３", 1},                 // the item's full-width blank skipped, its digits folded
      {"350 ", 1},               // the first of two alike
      {"  350", 1},              // the typed text's blanks skipped too
      {"ab", 2},                 // letters in either case
      {"ＡＢ", -1},              // full-width letters stay themselves
      {wide_h, 0},               // a full-width text as it is
      {wide_h.substr(0, 1), 0},  // a lone lead byte typed last: the character it begins
      {"x", -1},
  };
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog&) {
              // The list is refilled inside the run because its member is bound to a window only
              // while the dialog is open.
              dialog.m_list.ResetContent();
              for (const std::string& item :
                   {"  " + wide_h, std::string("　３５０ x"), std::string("Abc"), std::string("350")})
                dialog.m_list.AddString(item.c_str());
              for (const Case& c : cases) {
                SCOPED_TRACE(c.typed);
                // With the selection cleared before each case, a hit cannot be left over from the
                // case before, and a miss must still read -1.
                dialog.m_list.SetCurSel(-1);
                EXPECT_EQ(uikit::input::TypeToFind(*dialog.m_list.m_hWnd, c.typed), c.found >= 0);
                EXPECT_EQ(dialog.m_list.GetCurSel(), c.found);
              }
            }),
            script::Escape()});
  dialog.DoModal();
}

TEST_F(DialogTest, MessageMapsChainToTheBaseClass) {
  DerivedDialog dialog;
  // The derived class answers the inner button and the check box itself, so no nested dialog opens
  // and the later steps still reach this one. The list selection has no derived entry and falls
  // through to the base class.
  ui.Queue({script::Click(kInner), script::Click(kCheck), script::Select(kList, 0), script::Enter()});
  EXPECT_EQ(dialog.DoModal(), IDOK);  // OK comes from CDialog's map
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "derived inner", "derived check", "list sel 0",
                                                     "hide"}));
}

TEST_F(DialogTest, FocusFollowsTheUserAndTheProgram) {
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog&) {
              // GetFocus is expected to give the address of the dialog's own member, so the
              // pointers can be compared directly.
              EXPECT_EQ(CWnd::GetFocus(), &dialog.m_number) << "OnInitDialog's TRUE: the first tab stop";
            }),
            script::Type(kDecimal, "1"), script::Inspect([&](CDialog&) { EXPECT_EQ(CWnd::GetFocus(), &dialog.m_decimal); }),
            script::Inspect([&](CDialog&) {
              // The focus is moved by the program this time, not by a step, and must be seen at
              // once within the same step.
              dialog.m_list.SetFocus();
              EXPECT_EQ(CWnd::GetFocus(), &dialog.m_list);
            }),
            script::Escape()});
  dialog.DoModal();
}

TEST_F(DialogTest, ModelessDialogsLiveUntilDestroyed) {
  CDialog notice;
  // Create returns while the dialog stays open, so unlike DoModal it needs no queued step.
  ASSERT_TRUE(notice.Create(kNotice));
  ASSERT_EQ(uikit::TopLevelWindows().size(), 1u);
  EXPECT_EQ(uikit::TopLevelWindows()[0]->text(), "Notice");
  EXPECT_TRUE(notice.IsWindowVisible()) << "WS_VISIBLE: shown at creation";

  MainDialog hidden;  // as a kind reads the limits of a hidden entry dialog
  ASSERT_TRUE(hidden.Create(kMain));
  EXPECT_FALSE(hidden.IsWindowVisible());
  // The limit can be read although the dialog was never shown: initialization runs during Create,
  // which is why the events hold "init" but no "show".
  EXPECT_EQ(hidden.m_number.GetMaxValue(), 100);
  EXPECT_EQ(hidden.events, std::vector<std::string>{"init"});

  EXPECT_TRUE(notice.DestroyWindow());
  EXPECT_EQ(notice.m_hWnd, nullptr);
  // The one window left is the hidden dialog, which counts as a top-level window too.
  EXPECT_EQ(uikit::TopLevelWindows().size(), 1u);
  {
    CDialog scoped;
    scoped.Create(kNotice);
  }  // the destructor destroys what is left open
  EXPECT_EQ(uikit::TopLevelWindows().size(), 1u);
}

TEST_F(DialogTest, BoxesOwnedByADialogLogTheOwnerAndItsTitle) {
  MainDialog dialog;
  // The answers are queued before the boxes appear and used in order: IDOK for the first, IDYES
  // for the second.
  Answer(IDOK);
  Answer(IDYES);
  ui.Queue({script::Inspect([&](CDialog&) {
              // AfxMessageBox is given no owner; the dialog open at that moment becomes it, and
              // the title is the module's name.
              AfxMessageBox("変更するパターン名を選択して下さい", MB_ICONEXCLAMATION);
              dialog.MessageBox("本当に？", "確認", MB_YESNO | MB_ICONQUESTION);
            }),
            script::Escape()});
  dialog.DoModal();
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectBox(0, "変更するパターン名を選択して下さい", "uitest", MB_ICONEXCLAMATION);
  EXPECT_EQ(Boxes()[0].owner, &dialog);
  EXPECT_EQ(Boxes()[0].ownerTitle, "Main");
  EXPECT_EQ(Boxes()[1].ownerTitle, "Main");
  EXPECT_EQ(Boxes()[1].answer, IDYES);
  // This box appears after the run has ended, so it needs an answer of its own and is logged at
  // index 2 with no owner.
  Answer(IDOK);
  AfxMessageBox("outside");
  EXPECT_EQ(Boxes()[2].owner, nullptr);
  EXPECT_EQ(Boxes()[2].ownerTitle, "");
}

TEST_F(DialogTest, RunTimeClassesCreateTheirObjects) {
  const CRuntimeClass* cls = RUNTIME_CLASS(CreatableDialog);
  EXPECT_STREQ(cls->m_lpszClassName, "CreatableDialog");
  // CreateObject returns a new object that the caller owns, so it goes straight into a unique_ptr.
  std::unique_ptr<CObject> made(cls->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
  // CDialog's own class record has no way to create an object and gives null, so a caller must
  // check the result before using it.
  EXPECT_EQ(RUNTIME_CLASS(CDialog)->CreateObject(), nullptr);
}
