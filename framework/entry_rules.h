#pragma once
// The add and change rules that hbeamtab, pipetab and rebartab give to
// AddFromDialog and ChangeFromDialog: a duplicate (by the kind's test) is
// refused with "入力された規格は登録済みです。"; an accepted entry is stored,
// the table put in the kind's order under the wait cursor, and its new
// position (1-based, its grid row after the next fill) given back.
//
// Table needs IsKikakuExist, AddKikaku, SetKikaku (1-based), SortKikaku and
// FindKikaku (1-based, -1 when none) on Record; the import's rule also
// IsInInputRange.
#include "uikit/wait_cursor.h"
#include "uikit/wnd.h"

// "入力された規格は登録済みです。" in a box owned by the main dialog.
inline void ShowEntryExists(CWnd& owner) {
  owner.MessageBox("入力された規格は登録済みです。", "確認", MB_OK | MB_ICONEXCLAMATION);
}

template <class Table, class Record>
bool AddByRule(CWnd& owner, Table& table, const Record& record, int* row) {
  if (table.IsKikakuExist(record)) {
    ShowEntryExists(owner);
    return false;
  }
  table.AddKikaku(record);  // the caller has made sure that it fits
  CWaitCursor wait_cursor;
  table.SortKikaku();
  *row = table.FindKikaku(record);
  return true;
}

// *row: the grid row that was edited. An edit that matches no entry, or only
// its own, is accepted.
template <class Table, class Record>
bool ChangeByRule(CWnd& owner, Table& table, const Record& record, int* row) {
  const int found = table.FindKikaku(record);
  if (found >= 1 && found != *row) {
    ShowEntryExists(owner);
    return false;
  }
  table.SetKikaku(*row, record);
  CWaitCursor wait_cursor;
  table.SortKikaku();
  *row = table.FindKikaku(record);
  return true;
}

// One imported entry, parsed and rounded, as a CSV line gives it: the same
// entry as one the table holds is skipped; one outside the entry dialog's
// limits stops the import (false); any other is stored in its place in the
// kind's order (a full table takes nothing).
template <class Table, class Record>
bool ImportByRule(Table& table, const Record& record) {
  if (table.IsKikakuExist(record)) return true;
  if (!table.IsInInputRange(record)) return false;
  table.AddKikaku(record);
  table.SortKikaku();
  return true;
}
