// The shared message boxes.
#include <cstring>

#include "messages.h"
#include "scripted_ui.h"

namespace {

using MessagesTest = ScriptedUiTest;
// The part of the message before the folder. The length test below also uses its size in bytes.
const std::string kFolderText = "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : ";

// A null and an empty folder both read as "未設定". Each of the four boxes uses up one queued answer.
TEST_F(MessagesTest, StateMessagesAreQuestionsWithTheirCaption) {
  for (int i = 0; i < 4; ++i) Answer(IDOK);
  ShowFolderNotFound(nullptr);
  ShowFolderNotFound("");
  ShowBadRecordNumber();
  ShowPatternNotSet();
  const UINT style = MB_OK | MB_ICONQUESTION;
  ExpectBox(0, kFolderText + "未設定", "確認", style);
  ExpectBox(1, kFolderText + "未設定", "確認", style);
  ExpectBox(2, "レコード番号が不正です", "確認", style);
  ExpectBox(3, "パターンがセットされていません ", "確認", style);
  for (const auto& box : Boxes()) EXPECT_EQ(box.owner, nullptr);
}

TEST_F(MessagesTest, SaveQuestionIsTrueOnlyForYes) {
  struct Case {
    int answer;
    bool result;
  } cases[] = {{IDYES, true}, {IDNO, false}, {IDCANCEL, false}};  // Cancel: the close box
  for (const Case& c : cases) {
    Answer(c.answer);
    EXPECT_EQ(AskSaveChanges("ﾊﾟﾀｰﾝA"), c.result) << c.answer;
  }
  ExpectBox(0, "ﾊﾟﾀｰﾝAのファイルが変更されています。保存しますか？", "確認", MB_YESNO | MB_ICONQUESTION);
}

// The room for the folder is the buffer size less the terminating NUL and the fixed text. With one
// byte left over, "表" takes two and is dropped whole, so room - 1 bytes show; with two bytes left,
// one "表" fits and the second is cut.
TEST_F(MessagesTest, LongFolderIsCutToFitTheMessageOnACharacterBoundary) {
  const std::size_t fixed = kFolderText.size();
  const std::size_t room = kFolderMessageSize - 1 - fixed;
  struct Case {
    std::string folder;
    std::size_t shown;  // bytes of the folder in the message
  } cases[] = {
      {std::string(room, 'a'), room},
      {std::string(room + 1, 'a'), room},
      {std::string(2000, 'a'), room},
      {std::string(room - 1, 'a') + "表表", room - 1},  // a double-byte character is never split
      {std::string(room - 2, 'a') + "表表", room},
  };
  for (const Case& c : cases) {
    Answer(IDOK);
    ShowFolderNotFound(c.folder.c_str());
    // The log is not cleared between the cases, so the last box is the one this case has shown.
    const std::string& text = Boxes().back().text;
    ASSERT_EQ(text.size(), fixed + c.shown) << c.folder.size();
    EXPECT_EQ(text.substr(fixed), c.folder.substr(0, c.shown));
  }
}

}  // namespace
