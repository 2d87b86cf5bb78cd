// hyouji and EditorDisp, compiled into a library whose kind supplies its
// table editor (NewTableDialog, table_editor.h).
#include "export_frame.h"
#include "table_editor.h"
#include "tablelib_link.h"

TABLE_EXPORT void hyouji() {
  WithTableVoid<CKikakuBase>([](CKikakuBase& table) { RunTableEditor(table, NewTableDialog); });
}

TABLE_EXPORT int EditorDisp() {
  return WithTable<CKikakuBase>(0, [](CKikakuBase& table) { return RunTableEditor(table, NewTableDialog) ? 1 : 0; });
}
