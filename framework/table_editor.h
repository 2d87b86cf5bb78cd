#pragma once
// The table editor's entry points (hyouji, EditorDisp) and how a library
// plugs its main dialog into them.
//
// A kind that supplies its editor defines NewTableDialog beside NewKikaku
// (its table object's factory) and adds framework/editor_exports.cpp to its
// library's SOURCES, with hyouji and EditorDisp in its export list:
//
//   std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
//     return std::make_unique<CHBeamTableDlg>(static_cast<CHBeamKikaku*>(&table), nullptr);
//   }
#include <memory>

#include "kikaku_base.h"
#include "list_base_dlg.h"

// The library's main dialog for one run of the editor on its table object,
// with no parent window (the kind's factory; the PC-steel libraries pass
// their kind caption here).
std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table);

using TableDialogFactory = std::unique_ptr<CListBaseDlg> (*)(CKikakuBase& table);

// The steps of hyouji and EditorDisp. Without a folder the folder message,
// without a valid pattern "レコード番号が不正です", and no editor. Otherwise
// the dialog that make_dialog builds runs modally; afterwards the table reads
// the pattern that was current when the editor opened from its file again
// (also when the run ends early), so a pattern chosen in the editor is not
// kept and unsaved changes are dropped. True when a pattern file was written
// while the editor ran.
bool RunTableEditor(CKikakuBase& table, TableDialogFactory make_dialog);
