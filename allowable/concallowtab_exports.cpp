// The exports of the concrete allowable-stress library beyond the common ones.
#define CONCALLOWTAB_LINK  // the header's declarations check every definition below
#include "conc_allow_kikaku.h"
#include "concallowtab.h"
#include "export_frame.h"
#include "table_editor.h"
#include "conc_allow_table_dlg.h"

CKikakuBase* NewKikaku() { return new CConcAllowKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  return std::make_unique<CConcAllowTableDlg>(static_cast<CConcAllowKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKyoyou(int index0, ConcAllowRecord* out) {
  WithTableVoid<CConcAllowKikaku>([&](CConcAllowKikaku& table) { table.GetKyoyou(index0, out); });
}
