// The four message boxes every library shares, and the save-failure box.
#include "messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "uikit/cp932.h"
#include "uikit/file_read.h"
#include "uikit/file_store.h"
#include "uikit/message_box.h"

namespace {
// Builds Japanese message texts and shows each in a modal box. The general boxes go through
// MessageBox with no owner and share one caption, while those about files use AfxMessageBox. The
// failure boxes pass their error number through FileErrorReason, and the questions reduce the
// answer to a bool on which the caller acts. TrackedFile picks the box that fits the outcome of a
// read or save.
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
  // Cutting by bytes alone could split a double-byte character, whose lead byte would then swallow
  // the next byte of the fixed text.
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
  // Whatever is not IDYES counts as No.
  return MessageBox(nullptr, text, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ShowSaveFailed(const char* file_name, int error) {
  CString text;
  // The temporary CString lives until Format returns, so its pointer stays valid for the call.
  text.Format("%sを保存できませんでした。\n%s", file_name, FileErrorReason(error).GetString());
  AfxMessageBox(text, MB_OK);
}

CString FileErrorReason(int error) {
  struct Reason {
    int error;
    const char* text;
  };
  // The errors a table file meets in practice; others by their number.
  static const Reason kReasons[] = {
      {uikit::kNotRegularFile, "通常のファイルではありません"},
      {uikit::kReadOnlyFile, "読み取り専用のファイルです"},
      {uikit::kFolderMissing, "フォルダがありません"},
      {EBUSY, "ほかのプログラムが使用中です"},  // Windows: a file another program holds open
      {EIO, "入出力エラーが発生しました"},
      {EACCES, "アクセスが拒否されました"},
      {EPERM, "操作が許可されていません"},
      {ENOSPC, "ディスクの空き容量が不足しています"},
#ifdef EDQUOT  // no disk quotas in Windows' C library
      {EDQUOT, "ディスクの使用量の上限を超えました"},
#endif
      {EROFS, "読み取り専用のファイルシステムです"},
      {ELOOP, "シンボリックリンクが多すぎます"},
      {ENAMETOOLONG, "ファイル名が長すぎます"},
      {EISDIR, "フォルダです"},
      {ENOENT, "ファイルがありません"},
      {ENOMEM, "メモリが不足しています"},
  };
  for (const Reason& reason : kReasons)
    if (reason.error == error) return reason.text;
  // A number without an entry is still shown: an unlisted 24 gives "エラー番号 24".
  CString text;
  text.Format("エラー番号 %d", error);
  return text;
}

void ShowFileUnreadable(const char* file_name, int error) {
  CString text;
  text.Format("%sを読み込めませんでした。\n%s", file_name, FileErrorReason(error).GetString());
  AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}

void ShowNotOverwritten(const char* file_name) {
  CString text;
  text.Format("%sは読み込めなかったため、上書きしませんでした。", file_name);
  AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}

// On Yes, TrackedFile::Save replaces the file a second time without comparing identities; on No it
// returns false and the other program's change stays.
bool AskOverwriteChanged(const char* file_name) {
  CString text;
  text.Format("%sは読み込んだ後に他のプログラムによって変更されています。\nその変更を上書きしますか？", file_name);
  return AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Asked before anything is written, so No leaves the file untouched.
bool AskDropNotKept(const char* file_name) {
  CString text;
  text.Format("%sには読み込めなかったデータがあります。保存すると失われます。保存しますか？", file_name);
  return AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// TrackedFile::Save still returns true after this box, because the new contents are in place.
void ShowSavedNotDurable(const char* file_name) {
  CString text;
  text.Format("%sは保存しましたが、ディスクへの書き込みを確定できませんでした。", file_name);
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
