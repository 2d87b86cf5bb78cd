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
// "%sを保存できませんでした。" in a box of the class library, and the reason on
// a line of its own: a file could not be written. error as for FileErrorReason.
void ShowSaveFailed(const char* file_name, int error);

// The boxes of the class library about table files that are not what they
// seem; error is an errno value, uikit::kNotRegularFile, or (for a save)
// uikit::kReadOnlyFile or uikit::kFolderMissing.
//
// Why a file could not be read or written, in the system's words.
CString FileErrorReason(int error);
// "%sを読み込めませんでした。" and the reason: the file is there, but could not be read.
void ShowFileUnreadable(const char* file_name, int error);
// A save refused because the file it would replace could not be read.
void ShowNotOverwritten(const char* file_name);
// Another program changed (or created) the file since it was read; true iff
// the user chose to overwrite that change.
bool AskOverwriteChanged(const char* file_name);
// The file holds data that its reader could not keep, which a save would
// lose; true iff the user chose to save anyway.
bool AskDropNotKept(const char* file_name);
// The file holds what was saved, but the folder sync after it failed.
void ShowSavedNotDurable(const char* file_name);
