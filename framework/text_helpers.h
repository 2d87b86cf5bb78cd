#pragma once
// Small text helpers of the table object, the records and the CSV reader.
#include <cstddef>

#include "uikit/cstring.h"

// Length-prefixed text (byte 0 = length) to a NUL-terminated one, in place, in
// a field of field_size bytes: a length beyond the field is cut to
// field_size - 1, so nothing is read or written past it.
void PStrToCStr(char* s, std::size_t field_size);
// The reverse, in place: the text moves one byte up behind its length byte; no
// terminator. A text longer than field_size - 1 (or 255) is cut to fit.
void CStrToPStr(char* s, std::size_t field_size);
// Removes one trailing '\n' or '\r', then once more (so CR LF goes too).
void StripNewline(char* s);
// A copy without leading and trailing blanks, tabs and line ends.
CString Trim(CString text);
