#pragma once
// What the two allowable-stress tables share: their tables have fixed rows,
// read whole or not at all, and GetKyoyou checks a row in one order.
#include <cstdio>

#include "uikit/cstring.h"

// The result code for reading row index0 of a table of `rows` rows, after its
// message box, or 0 when the row may be copied: a bad index first (-5, also
// without a folder), then no folder (-3), then no valid pattern (-4). Whether
// the pattern file was found plays no part.
int CheckKyoyouRow(int index0, int rows, const CString& folder, int patan, int patan_count);

// Reads one record into *row iff the file still holds a whole one; a record
// cut short by the end of the file leaves *row as it was (cleared), because
// these tables show every row, counted or not.
template <class Record>
bool ReadWholeRecord(Record* row, FILE* file) {
  Record read;
  if (std::fread(&read, 1, sizeof read, file) != sizeof read) return false;
  *row = read;
  return true;
}
