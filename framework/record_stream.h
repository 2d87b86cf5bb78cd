#pragma once
// The stream a kind writes its records into before the file layer replaces
// the pattern file whole: memory on POSIX (open_memstream); on Windows, whose
// C library has no memory stream, a temporary file that the system deletes
// when it is closed.
#include <cstdio>
#include <string>

class RecordStream {
 public:
  RecordStream();
  ~RecordStream();
  RecordStream(const RecordStream&) = delete;
  RecordStream& operator=(const RecordStream&) = delete;

  // Null when the stream could not be made.
  std::FILE* file() const { return m_file; }
  // Closes the stream and hands out what was written; false when any write failed.
  bool Finish(std::string* bytes);

 private:
  std::FILE* m_file = nullptr;
  char* m_data = nullptr;  // open_memstream's buffer
  std::size_t m_size = 0;
};
