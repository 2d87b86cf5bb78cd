// CString and CStringList members that are not inline.
#include "uikit/cstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cstdint>

// Implements a C-style string over std::string and a list walked by POSITION. Lengths and offsets
// count bytes, so cutting can split a double-byte character. Negative or oversized arguments are
// clamped or give an empty or -1 result. A caller that writes through GetBuffer must call
// ReleaseBuffer afterwards, which cuts the text at its first NUL.
CString::CString(const char* text, int length) {
  if (text && length > 0) m_text.assign(text, strnlen(text, std::size_t(length)));
}

int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other ? other : ""); }

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a second pass for long texts needs its own copy.
  va_copy(again, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    m_text.clear();
  } else if (std::size_t(n) < sizeof small) {
    // A result of up to 255 bytes fits with its terminator; from 256 on, the text is formatted
    // again into a buffer of n + 1 bytes.
    m_text.assign(small, std::size_t(n));
  } else {
    std::string big(std::size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    big.resize(std::size_t(n));
    m_text = std::move(big);
  }
  va_end(again);
  m_text.resize(std::strlen(m_text.c_str()));  // a %c of NUL would end a C text there
}

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(m_text.substr(0, std::size_t(count)).c_str());
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (std::size_t(first) >= m_text.size() || count == 0) return CString();
  // A negative count means up to the end: on "abcdef", Mid(2, 3) gives "cde" and Mid(2, -1) gives
  // "cdef".
  std::size_t n = count < 0 ? std::string::npos : std::size_t(count);
  return CString(m_text.substr(std::size_t(first), n).c_str());
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  // Without this clamp the subtraction below would wrap around for a count longer than the text.
  std::size_t n = std::min(std::size_t(count), m_text.size());
  return CString(m_text.substr(m_text.size() - n).c_str());
}

int CString::Find(char c, int start) const {
  // A start equal to the length is allowed and simply finds nothing.
  if (start < 0 || std::size_t(start) > m_text.size()) return -1;
  std::size_t at = m_text.find(c, std::size_t(start));
  return at == std::string::npos ? -1 : int(at);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || std::size_t(start) > m_text.size()) return -1;
  std::size_t at = m_text.find(sub, std::size_t(start));
  return at == std::string::npos ? -1 : int(at);
}

static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

CString& CString::TrimLeft() {
  std::size_t i = 0;
  while (i < m_text.size() && IsBlank(m_text[i])) ++i;
  m_text.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t n = m_text.size();
  while (n > 0 && IsBlank(m_text[n - 1])) --n;
  m_text.resize(n);
  return *this;
}

char* CString::GetBuffer(int min_length) {
  // Only ever grows the text, filling with NULs, so min_length characters can be written.
  if (min_length > 0 && m_text.size() < std::size_t(min_length)) m_text.resize(std::size_t(min_length), '\0');
  return m_text.data();
}

void CString::ReleaseBuffer(int new_length) {
  std::size_t n = new_length < 0 ? std::strlen(m_text.c_str()) : std::size_t(new_length);
  // A length beyond the buffer is cut to its size, so the text never grows here.
  n = std::min(n, m_text.size());
  m_text.resize(strnlen(m_text.c_str(), n));
}

POSITION CStringList::GetHeadPosition() const {
  // A position is the index plus one, which leaves null free to mean the end.
  return m_items.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

const CString& CStringList::GetNext(POSITION& pos) const {
  std::size_t index = reinterpret_cast<std::uintptr_t>(pos) - 1;
  if (pos == nullptr || index >= m_items.size()) {  // a stale position: end the walk
    static const CString empty;
    pos = nullptr;
    return empty;
  }
  // With three items, position 1 returns item 0 and moves to 2; position 3 returns item 2 and
  // becomes null.
  pos = index + 1 < m_items.size() ? reinterpret_cast<POSITION>(std::uintptr_t(index + 2)) : nullptr;
  return m_items[index];
}
