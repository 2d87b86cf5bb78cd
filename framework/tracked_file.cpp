// The saves of the files a table object read: refused over an unreadable
// file, asked about over another program's change.
#include "tracked_file.h"

#include "messages.h"
#include "uikit/file_store.h"

void TrackedFile::Remember(const char* path, const uikit::ReadError& read, const uikit::FileIdentity& identity) {
  m_known = true;
  m_path = path;
  m_status = read.status;
  m_identity = identity;
  m_notAllKept = false;
  if (read.status == uikit::ReadStatus::Unreadable) ShowFileUnreadable(path, read.error);
}

void TrackedFile::Forget() {
  m_known = false;
  m_path.Empty();
  m_notAllKept = false;
}

bool TrackedFile::Save(const char* path, const void* data, std::size_t size) {
  const bool known = Knows(path);
  if (known && m_status == uikit::ReadStatus::Unreadable) {
    ShowNotOverwritten(path);
    return false;
  }
  if (known && m_notAllKept && !AskDropNotKept(path)) return false;
  uikit::FileError error;
  uikit::FileIdentity written;
  bool ok = uikit::ReplaceFileContents(path, data, size, &error, known ? &m_identity : nullptr, &written);
  if (!ok && error.op == uikit::FileOp::Unchanged) {
    if (!AskOverwriteChanged(path)) return false;
    ok = uikit::ReplaceFileContents(path, data, size, &error, nullptr, &written);
  }
  const bool in_place = ok || error.op == uikit::FileOp::SyncFolder;
  if (in_place) {
    // What is on disk now is what this object holds: the next save compares with it.
    m_known = true;
    m_path = path;
    m_status = uikit::ReadStatus::Read;
    m_identity = written;
    m_notAllKept = false;
  }
  if (!in_place) ShowSaveFailed(path, error.error);
  else if (!ok) ShowSavedNotDurable(path);
  return in_place;
}
