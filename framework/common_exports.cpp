// The exports every library has: its folder, its pattern and the pattern names.
#include "export_frame.h"
#include "tablelib_link.h"

TABLE_EXPORT BOOL SetPath(const char* folder) {
  return WithTable<CKikakuBase>(FALSE, [&](CKikakuBase& table) { return table.SetPath(folder); });
}

TABLE_EXPORT void SetPatan(int n) {
  WithTableVoid<CKikakuBase>([&](CKikakuBase& table) { table.SetPatan(n); });
}

TABLE_EXPORT const char* GetPatanName(int n) {
  return WithTable<CKikakuBase>(static_cast<const char*>(""), [&](CKikakuBase& table) { return table.GetPatanName(n); });
}
