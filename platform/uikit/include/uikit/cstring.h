#pragma once
// CString and CStringList: byte strings of code page 932 text, as the system's
// code uses them. A CString never holds a NUL; lengths count bytes.
#include <cstddef>
#include <string>
#include <vector>

#include "uikit/api.h"

class UIKIT_API CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: implicit, as the system's code expects
  CString(const char* text, int length);
  CString(char c, int repeat = 1) : m_text(repeat > 0 ? std::size_t(repeat) : 0, c) {}

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const char* GetString() const { return m_text.c_str(); }
  operator const char*() const { return m_text.c_str(); }  // NOLINT: the system passes CStrings as C texts
  char GetAt(int i) const { return m_text.at(std::size_t(i)); }

  CString& operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
  }
  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
  }
  CString& operator+=(char c) {
    if (c) m_text += c;
    return *this;
  }

  int Compare(const char* other) const;  // byte order, like strcmp

  // printf-style formatting into this string; any length.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  CString Left(int count) const;
  CString Mid(int first, int count = -1) const;
  CString Right(int count) const;
  int Find(char c, int start = 0) const;           // -1 when absent
  int Find(const char* sub, int start = 0) const;  // -1 when absent

  // Remove blanks, tabs and line ends at the ends (single-byte white space only,
  // so a trail byte of a double-byte character is never taken for one).
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim() { return TrimRight().TrimLeft(); }

  // Direct access for C-style writers: room for at least min_length bytes and a
  // terminator; ReleaseBuffer takes the text up to its NUL (or new_length bytes).
  char* GetBuffer(int min_length);
  void ReleaseBuffer(int new_length = -1);

  const std::string& str() const { return m_text; }

 private:
  std::string m_text;
};

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

// A position in a CStringList; null past the end.
struct __POSITION;
typedef __POSITION* POSITION;

class UIKIT_API CStringList {
 public:
  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  void AddTail(const CString& text) { m_items.push_back(text); }
  void RemoveAll() { m_items.clear(); }
  POSITION GetHeadPosition() const;
  // The item at pos; pos moves to the next item (null after the last).
  const CString& GetNext(POSITION& pos) const;
  const std::vector<CString>& items() const { return m_items; }

 private:
  std::vector<CString> m_items;  // a position is an index + 1, so that null ends the walk
};
