#pragma once
// TrackedFile: what a table object (or its name list) found when it last read
// one of its files, so that its save never writes over a file that could not
// be read, nor silently over another program's change made since.
#include <cstddef>

#include "uikit/cstring.h"
#include "uikit/file_read.h"

class TrackedFile {
 public:
  // What a read of path found; Unreadable shows the box that says why.
  void Remember(const char* path, const uikit::ReadError& read, const uikit::FileIdentity& identity);
  void Forget();  // nothing known: the next save replaces whatever is there
  // The file last remembered holds more than its reader kept (records
  // behind the capacity, a partial record): until a save replaces it, every
  // save of it asks first, since what was not kept would be lost.
  void MarkNotAllKept() { m_notAllKept = true; }

  // Replaces path with the data through the file layer:
  // - refused, with a box, when path is the file last read and it could not be read;
  // - when it holds more than was kept (MarkNotAllKept), the user is asked:
  //   No leaves it (false, no further box);
  // - when another program changed the file since, the user is asked: Yes
  //   replaces it, No leaves it (false, no further box);
  // - a failure shows the save-failure box with its reason (a FIFO, device
  //   or folder in the file's place, a read-only file or folder, a missing
  //   folder, a full disk...); a failure of the folder sync alone says that
  //   the file was written but may not be durable, and counts as saved.
  // True when the file now holds the data.
  bool Save(const char* path, const void* data, std::size_t size);

 private:
  bool Knows(const char* path) const { return m_known && m_path == path; }

  bool m_known = false;
  CString m_path;
  uikit::ReadStatus m_status = uikit::ReadStatus::Missing;
  uikit::FileIdentity m_identity;
  bool m_notAllKept = false;
};
