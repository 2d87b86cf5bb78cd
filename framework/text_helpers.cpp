// Small text helpers of the table object, the records and the CSV reader.
#include "text_helpers.h"

#include <algorithm>
#include <cstring>

// Converts text in place between length-prefixed and NUL-terminated form, and strips line ends and
// blanks. The shifts overlap, hence memmove: bytes 3,a,b,c become "abc".
void PStrToCStr(char* s, std::size_t field_size) {
  if (field_size == 0) return;
  std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(s[0]), field_size - 1);
  std::memmove(s, s + 1, length);
  s[length] = '\0';
}

// 255 is the most a length byte holds; strnlen keeps the scan inside an unterminated field.
void CStrToPStr(char* s, std::size_t field_size) {
  if (field_size == 0) return;
  std::size_t length = std::min<std::size_t>({strnlen(s, field_size), field_size - 1, 255});
  std::memmove(s + 1, s, length);
  s[0] = static_cast<char>(length);
}

void StripNewline(char* s) {
  // Two passes: "a\r\n" loses '\n', then '\r'.
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t n = std::strlen(s);
    if (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r')) s[n - 1] = '\0';
  }
}

CString Trim(CString text) {
  text.Trim();
  return text;
}
