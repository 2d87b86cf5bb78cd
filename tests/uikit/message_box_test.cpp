// Message boxes through the backends: the wrappers, the scripted log, defaults.
#include <gtest/gtest.h>

#include "scripted_ui.h"
#include "uikit/message_box.h"
#include "uikit/module.h"

using MessageBoxTest = ScriptedUiTest;

TEST_F(MessageBoxTest, LogsEveryBoxAndReturnsTheQueuedAnswer) {
  Answer(IDYES);
  Answer(IDOK);
  EXPECT_EQ(MessageBox(nullptr, "保存しますか？", "確認", MB_YESNO | MB_ICONQUESTION), IDYES);
  // Null text and caption are accepted and logged as empty strings, as the second ExpectBox
  // checks.
  EXPECT_EQ(MessageBox(nullptr, nullptr, nullptr, MB_OK), IDOK);
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectBox(0, "保存しますか？", "確認", MB_YESNO | MB_ICONQUESTION);
  ExpectBox(1, "", "", MB_OK);
}

// A queued answer counts only if the box has that button. IDYES for an MB_OK box becomes IDOK, and
// IDOK for an MB_YESNO box becomes IDNO.
TEST_F(MessageBoxTest, AnswerThatIsNoButtonOfTheBoxBecomesTheDefault) {
  Answer(IDYES);  // an OK box cannot answer Yes
  EXPECT_EQ(MessageBox(nullptr, "x", "c", MB_OK), IDOK);
  Answer(IDOK);
  EXPECT_EQ(MessageBox(nullptr, "x", "c", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, ClassLibraryBoxTakesTheCurrentModulesName) {
  int anchor = 0;
  uikit::Module module("hbeamtab", &anchor);
  Answer(IDOK);
  Answer(IDOK);
  {
    // The scope covers just the first box. The second is shown after it has ended, when no module
    // is current, so its caption is empty.
    uikit::ModuleStateScope scope(&module);
    AfxMessageBox("HName.ktbが見つかりません");
  }
  AfxMessageBox("outside");
  ExpectBox(0, "HName.ktbが見つかりません", "hbeamtab", MB_OK);
  EXPECT_EQ(Boxes()[0].module, "hbeamtab");
  ExpectBox(1, "outside", "", MB_OK);
}

TEST(MessageBoxDefaults, AnswerThatChangesNothing) {
  struct Case {
    UINT style;
    int answer;
  } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO | MB_ICONQUESTION, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
  // The default is the most cautious button: Cancel where there is one, otherwise No, and OK only
  // when it stands alone. The icon bits in the third case must not affect the choice.
  for (const Case& c : cases) EXPECT_EQ(uikit::DefaultAnswer(c.style), c.answer) << c.style;
}

TEST(MessageBoxDefaults, ConsoleBackendPrintsUtf8AndTakesTheDefault) {
  ::testing::internal::CaptureStderr();
  int answer = MessageBox(nullptr, "保存しますか？", "確認", MB_YESNO);
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDNO);
  // Caption, colon and text are spelled as UTF-8 bytes, so the check does not depend on the
  // encoding the compiler gives to the Japanese literals above.
  EXPECT_EQ(printed, "\xE7\xA2\xBA\xE8\xAA\x8D: \xE4\xBF\x9D\xE5\xAD\x98\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x81\x8B\xEF\xBC\x9F\n");
}

TEST(ScriptedBackendTest, BoxWithoutAnswerIsReportedAndGetsTheDefault) {
  uikit::ScriptedBackend ui;
  std::string failure;
  ui.SetFailureHandler([&](const std::string& what) { failure = what; });
  uikit::Backend* previous = uikit::InstallBackend(&ui);
  int answer = MessageBox(nullptr, "text", "caption", MB_YESNO);
  // The earlier backend goes back before the checks, because ui is a local object and must not
  // stay installed after it is destroyed.
  uikit::InstallBackend(previous);
  EXPECT_EQ(answer, IDNO);
  EXPECT_NE(failure.find("[caption] text"), std::string::npos) << failure;
}
