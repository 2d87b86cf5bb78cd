// The record stream in memory, through open_memstream.
#include <cstdlib>

#include "record_stream.h"

// Collects what is written in a heap buffer that the destructor frees.
RecordStream::RecordStream() : m_file(open_memstream(&m_data, &m_size)) {}

RecordStream::~RecordStream() {
  if (m_file) std::fclose(m_file);
  std::free(m_data);
}

bool RecordStream::Finish(std::string* bytes) {
  if (!m_file) return false;
  // The close comes first because it brings m_data and m_size up to date.
  const bool ok = std::fclose(m_file) == 0;
  m_file = nullptr;
  if (ok) bytes->assign(m_data ? m_data : "", m_size);
  return ok;
}
