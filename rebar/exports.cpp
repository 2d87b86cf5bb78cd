// The exports of the reinforcing-bar library beyond the common ones.
#define REBARTAB_LINK  // the header's declarations check every definition below
#include "bar_table_dlg.h"
#include "export_frame.h"
#include "rebar_kikaku.h"
#include "rebartab.h"
#include "table_editor.h"

// Connects the library's entry points to the bar table: two factories supply the table object and
// its editor dialog, and the exported queries each pass a lambda to WithTable or WithTableVoid,
// which calls the CBarKikaku method of the same name. The queries that return a value also pass a
// fallback of -1, in the result's own type.
CKikakuBase* NewKikaku() { return new CBarKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  // The cast relies on NewKikaku, which makes the table object a CBarKikaku.
  return std::make_unique<CBarTableDlg>(static_cast<CBarKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKikakuData(int no, BarRecord* out) {
  WithTableVoid<CBarKikaku>([&](CBarKikaku& table) { table.GetKikakuData(no, out); });
}

TABLE_EXPORT int GetExist(double d) {
  return WithTable<CBarKikaku>(-1, [&](CBarKikaku& table) { return table.GetExist(d); });
}

TABLE_EXPORT double GetA(double d) {
  return WithTable<CBarKikaku>(-1.0, [&](CBarKikaku& table) { return table.GetA(d); });
}

TABLE_EXPORT double GetW(double d) {
  return WithTable<CBarKikaku>(-1.0, [&](CBarKikaku& table) { return table.GetW(d); });
}

TABLE_EXPORT double Getl(double d) {
  return WithTable<CBarKikaku>(-1.0, [&](CBarKikaku& table) { return table.Getl(d); });
}

TABLE_EXPORT double GetTyokukei(double yobina) {
  return WithTable<CBarKikaku>(-1.0, [&](CBarKikaku& table) { return table.GetTyokukei(yobina); });
}

TABLE_EXPORT double GetYobina(int no) {
  return WithTable<CBarKikaku>(-1.0, [&](CBarKikaku& table) { return table.GetYobina(no); });
}
