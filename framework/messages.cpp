// The four message boxes every library shares, and the save-failure box.
#include "messages.h"

#include <cstdio>
#include <cstring>

#include "uikit/cp932.h"
#include "uikit/message_box.h"

namespace {
constexpr char kCaption[] = "確認";
constexpr char kFolderFormat[] = "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : %s";
constexpr char kNotSet[] = "未設定";
}  // namespace

void ShowFolderNotFound(const char* folder) {
  const char* shown = (folder == nullptr || folder[0] == '\0') ? kNotSet : folder;
  // Room for the folder: the buffer less the fixed text (the format without
  // its "%s") and the terminator.
  constexpr std::size_t kRoom = kFolderMessageSize - 1 - (sizeof kFolderFormat - 1 - 2);
  char cut[kRoom + 1];
  std::size_t length = uikit::Cp932PrefixLength(shown, kRoom);
  std::memcpy(cut, shown, length);
  cut[length] = '\0';
  char text[kFolderMessageSize];
  std::snprintf(text, sizeof text, kFolderFormat, cut);
  MessageBox(nullptr, text, kCaption, MB_OK | MB_ICONQUESTION);
}

void ShowBadRecordNumber() { MessageBox(nullptr, "レコード番号が不正です", kCaption, MB_OK | MB_ICONQUESTION); }

void ShowPatternNotSet() { MessageBox(nullptr, "パターンがセットされていません ", kCaption, MB_OK | MB_ICONQUESTION); }

bool AskSaveChanges(CString name) {
  CString text = name + "のファイルが変更されています。保存しますか？";
  return MessageBox(nullptr, text, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ShowSaveFailed(const char* file_name) {
  CString text;
  text.Format("%sを保存できませんでした。", file_name);
  AfxMessageBox(text, MB_OK);
}
