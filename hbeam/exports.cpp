// The exports of the H-section library beyond the common ones, and the
// factories of its table object and its table editor.
#define HBEAMTAB_LINK  // the header's declarations check every definition below
#include "export_frame.h"
#include "hbeam_kikaku.h"
#include "hbeam_table_dlg.h"
#include "hbeamtab.h"
#include "table_editor.h"

CKikakuBase* NewKikaku() { return new CHBeamKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  return std::make_unique<CHBeamTableDlg>(static_cast<CHBeamKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKikakuData(int no, HBeamData* out) {
  WithTableVoid<CHBeamKikaku>([&](CHBeamKikaku& table) { table.GetKikakuData(no, out); });
}

TABLE_EXPORT int GetExist(double H, double B, double t1, double t2, double r) {
  return WithTable<CHBeamKikaku>(-1, [&](CHBeamKikaku& table) { return table.GetExist(H, B, t1, t2, r); });
}

TABLE_EXPORT double GetW(double H, double B, double t1, double t2, double r) {
  return WithTable<CHBeamKikaku>(-1.0, [&](CHBeamKikaku& table) { return table.GetW(H, B, t1, t2, r); });
}

// The queries with a surface loss share one shape: the member of the same name.
#define HBEAM_QUERY(Name)                                                                     \
  TABLE_EXPORT double Name(double H, double B, double t1, double t2, double r, double x) {  \
    return WithTable<CHBeamKikaku>(-1.0,                                                      \
                                   [&](CHBeamKikaku& table) { return table.Name(H, B, t1, t2, r, x); }); \
  }
HBEAM_QUERY(GetA)
HBEAM_QUERY(GetIxm)
HBEAM_QUERY(GetIym)
HBEAM_QUERY(Getix)
HBEAM_QUERY(Getiy)
HBEAM_QUERY(GetZx)
HBEAM_QUERY(GetZy)
