// The test kind's own exports and factories: its table object and its table editor.
#include "export_frame.h"
#include "table_editor.h"
#include "testkind_kikaku.h"
#include "testkind_table_dlg.h"

CKikakuBase* NewKikaku() { return new CTestKindKikaku; }

std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  return std::make_unique<CTestKindTableDlg>(static_cast<CTestKindKikaku*>(&table), nullptr);
}

TABLE_EXPORT void GetKikakuData(int no, TestKindRecord* out) {
  WithTableVoid<CTestKindKikaku>([&](CTestKindKikaku& table) { table.GetKikakuData(no, out); });
}
