// GetKikakuSu, exported by every library but the allowable-stress ones.
#include "export_frame.h"
#include "tablelib_link.h"

TABLE_EXPORT int GetKikakuSu() {
  return WithTable<CKikakuBase>(-1, [](CKikakuBase& table) { return table.GetKikakuSu(); });
}
