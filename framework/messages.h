#pragma once
// The four message boxes every library shares. They have no owner window, so
// they show even when no window of the host is active.
#include <cstddef>

#include "uikit/cstring.h"

// Size of the buffer the folder message is formed in; the folder text is cut
// (on a character boundary) so that the whole message fits.
constexpr std::size_t kFolderMessageSize = 520;

void ShowFolderNotFound(const char* folder);  // "未設定" for a null or empty folder
void ShowBadRecordNumber();
void ShowPatternNotSet();
bool AskSaveChanges(CString name);  // true iff the user chose Yes
// "%sを保存できませんでした。" in a box of the class library: a file could not be written.
void ShowSaveFailed(const char* file_name);
