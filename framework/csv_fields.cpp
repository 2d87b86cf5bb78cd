// The field parsers and the separator count of the CSV import. Every one of
// them stops at the line's terminator and never writes past its own field
// buffer, whatever the line holds.
#include <cstdint>
#include <cstdlib>

#include "list_base_dlg.h"
#include "uikit/cp932.h"

namespace {

constexpr char kComma = ',';
constexpr char kQuote = '"';
constexpr char kBackslash = '\\';

// The C library's white space: space, tab, line feed, vertical tab, form feed, CR.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// After the field's text: blanks, then the terminator or a comma (passed).
bool EndField(const char* line, int* p) {
  while (IsBlank(line[*p])) ++*p;
  if (line[*p] == '\0') return true;
  if (line[*p] != kComma) return false;
  ++*p;
  return true;
}

}  // namespace

bool CListBaseDlg::ParseCsvDouble(double* value, int* pos, const char* line) {
  *value = -1.0;
  if (*pos < 0) return false;
  char field[kCsvMaxFieldChars + 1];
  int length = 0;
  bool point = false;
  int p = *pos;
  while (IsBlank(line[p])) ++p;
  if (line[p] == kQuote) ++p;
  if (line[p] == '-') {
    field[length++] = '-';
    ++p;
  }
  for (; line[p] != '\0'; ++p) {
    const char c = line[p];
    if (c == kQuote) continue;  // not part of the number
    if (c == kComma || IsBlank(c)) break;
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (!IsDigit(c)) {
      return false;  // letters, '+', an exponent, double-byte characters
    }
    if (length == kCsvMaxFieldChars) return false;  // no such number in a table
    field[length++] = c;
  }
  if (!EndField(line, &p)) return false;
  *pos = p;
  field[length] = '\0';
  char* end = nullptr;
  const double number = std::strtod(field, &end);
  if (end != field) *value = number;  // "", "-", "." and "-." hold no number
  return true;
}

bool CListBaseDlg::ParseCsvInt(int* value, int* pos, const char* line) {
  *value = -1;
  if (*pos < 0) return false;
  // The magnitude of INT_MIN; a positive value must stay one below it.
  constexpr std::int64_t kLimit = std::int64_t(INT32_MAX) + 1;
  std::int64_t accumulator = 0;
  int sign = 1;
  int p = *pos;
  while (IsBlank(line[p])) ++p;
  if (line[p] == kQuote) ++p;
  if (line[p] == '-') {
    sign = -1;
    ++p;
  }
  for (; line[p] != '\0'; ++p) {
    const char c = line[p];
    if (c == kComma || IsBlank(c)) break;
    if (c == kQuote) continue;
    if (!IsDigit(c)) return false;  // the decimal point included
    accumulator = accumulator * 10 + (c - '0');
    if (accumulator > kLimit) return false;
  }
  if (sign > 0 && accumulator == kLimit) return false;
  if (!EndField(line, &p)) return false;
  *value = int(accumulator * sign);
  *pos = p;
  return true;
}

int CListBaseDlg::CountCsvSeparators(const char* line) {
  bool quoted = false;
  int count = 0;
  for (const char* p = line; *p != '\0'; ++p) {
    const char c = *p;
    // A double-byte character is taken whole: its trail byte may equal a
    // comma, a quote or a backslash.
    if (uikit::IsCp932LeadByte(static_cast<unsigned char>(c)) && p[1] != '\0') {
      ++p;
      continue;
    }
    if (!quoted) {
      if (c == kComma) ++count;
      else if (c == kQuote) quoted = true;
    } else if (c == kBackslash && p[1] != '\0') {
      ++p;
    } else if (c == kQuote) {
      quoted = false;
    }
  }
  return count;
}
