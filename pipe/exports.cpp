// The exports of the steel-pipe library beyond the common ones.
#define PIPETAB_LINK  // the header's declarations check every definition below
#include "export_frame.h"
#include "pipe_kikaku.h"
#include "pipe_table_dlg.h"
#include "pipetab.h"
#include "table_editor.h"

CKikakuBase* NewKikaku() { return new CPipeKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  return std::make_unique<CPipeTableDlg>(static_cast<CPipeKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKikakuData(int no, PipeRecord* out) {
  WithTableVoid<CPipeKikaku>([&](CPipeKikaku& table) { table.GetKikakuData(no, out); });
}

TABLE_EXPORT int GetExist(double D, double t) {
  return WithTable<CPipeKikaku>(-1, [&](CPipeKikaku& table) { return table.GetExist(D, t); });
}

// The property queries share one shape: the member of the same name.
#define PIPE_QUERY(Name)                                                                          \
  TABLE_EXPORT double Name(double D, double t, double a, double b) {                             \
    return WithTable<CPipeKikaku>(-1.0, [&](CPipeKikaku& table) { return table.Name(D, t, a, b); }); \
  }
PIPE_QUERY(GetA)
PIPE_QUERY(GetW)
PIPE_QUERY(GetI)
PIPE_QUERY(GetZ)

// The grade queries: 0 whenever there is no flag to give.
#define PIPE_GRADE(Name)                                                                   \
  TABLE_EXPORT int Name(double D, double t) {                                              \
    return WithTable<CPipeKikaku>(0, [&](CPipeKikaku& table) { return table.Name(D, t); }); \
  }
PIPE_GRADE(GetZaisithu400)
PIPE_GRADE(GetZaisithu490)
PIPE_GRADE(GetZaisithu520)
PIPE_GRADE(GetZaisithu570)
