// The exports of the steel-pipe allowable-stress library beyond the common ones.
#define STEELALLOWTAB_LINK  // the header's declarations check every definition below
#include "export_frame.h"
#include "table_editor.h"
#include "steel_allow_table_dlg.h"
#include "steel_allow_kikaku.h"
#include "steelallowtab.h"

CKikakuBase* NewKikaku() { return new CSteelAllowKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  return std::make_unique<CSteelAllowTableDlg>(static_cast<CSteelAllowKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKyoyou(int index0, SteelAllowRecord* out) {
  WithTableVoid<CSteelAllowKikaku>([&](CSteelAllowKikaku& table) { table.GetKyoyou(index0, out); });
}
