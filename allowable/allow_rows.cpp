// The check order of GetKyoyou, shared by the two allowable-stress tables.
#include "allow_rows.h"

#include "messages.h"

int CheckKyoyouRow(int index0, int rows, const CString& folder, int patan, int patan_count) {
  if (index0 < 0 || index0 >= rows) {
    ShowBadRecordNumber();
    return -5;
  }
  if (!folder.IsEmpty() && patan >= 0 && patan < patan_count) return 0;
  if (!folder.IsEmpty()) {
    ShowPatternNotSet();
    return -4;
  }
  ShowFolderNotFound(folder);
  return -3;
}
