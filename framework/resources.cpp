// The templates of the framework's shared dialogs, in dialog units, and the
// table editors' context menus.
#include "resources.h"

#include "comp_cond_dlg.h"
#include "editor_ids.h"
#include "pattran_list.h"
#include "pattran_op.h"
#include "sel_cond.h"
#include "uikit/styles.h"
#include "version_dlg.h"
#include "wait_dlg.h"

// Constant tables for dialogs and context menus. Each control array is named by one row of
// kDialogs and each item array by a one-popup menu bar. kFrameworkResources joins the dialogs with
// kMenus, while kChangeOnlyMenus stands apart for libraries to name. Control ids come from the
// dialog classes, so a template and the code that looks up its controls stay in step. The extern
// declaration in resources.h gives this constexpr font external linkage; without it the name would
// be local to this file.
constexpr uikit::DialogFont kDialogFont{"ＭＳ Ｐゴシック", 9};

namespace {

using uikit::ControlKind;
// Without WS_VISIBLE, because DoModal shows the dialog once it is initialised. The busy notice is
// only created, so its row in kDialogs carries WS_VISIBLE itself.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = WS_TABSTOP;
// BS_DEFPUSHBUTTON makes Enter press the button; the templates here give it to IDOK alone.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;

// 6000 "パターン名変更".
constexpr uikit::ControlTemplate kPattranListControls[] = {
    {ControlKind::Label, CPattranList::kPromptId, "変更したい名前を選択して下さい", 7, 7, 130, 10, 0},
    {ControlKind::ListBox, CPattranList::kListId, "", 7, 20, 130, 146, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {ControlKind::Button, CPattranList::kChangeId, "変更(&C)...", 144, 20, 50, 14, kButton},
    {ControlKind::Button, IDOK, "OK", 144, 132, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 144, 152, 50, 14, kButton},
};

// 6011 "パターン名の編集": the name in text mode, at most 40 bytes.
constexpr uikit::VelEditProperties kNameEdit{uikit::VelDataType::String, 0, 0, CPattranOp::kMaxNameBytes};
// Only the numeric edit ends with a properties pointer. The hint text repeats the limit by hand:
// 40 bytes / 2 bytes per character = 20, so a new kMaxNameBytes needs a new hint too.
constexpr uikit::ControlTemplate kPattranOpControls[] = {
    {ControlKind::Label, CPattranOp::kPromptId, "変更後の名前を入力して下さい", 7, 7, 150, 10, 0},
    {ControlKind::NumericEdit, CPattranOp::kEditId, "", 7, 20, 180, 14, WS_BORDER | WS_TABSTOP, &kNameEdit},
    {ControlKind::Label, CPattranOp::kHintId, "全角20文字まで入力できます", 7, 38, 150, 10, 0},
    {ControlKind::Button, IDOK, "OK", 82, 54, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 137, 54, 50, 14, kButton},
};

// 6518 "バージョン情報": the version line is replaced when the dialog starts.
constexpr uikit::ControlTemplate kVersionControls[] = {
    {ControlKind::Static, CVersionDlg::kVersionId, "version 2.00", 10, 10, 150, 10, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "規格テーブル ライブラリ", 10, 24, 150, 10, SS_CENTER},
    {ControlKind::Button, IDOK, "OK", 60, 42, 50, 14, kDefaultButton},
};

// 6504 "規格": the busy notice, visible at creation, centred on the screen.
constexpr uikit::ControlTemplate kWaitControls[] = {
    {ControlKind::Static, IDC_STATIC, "処理中です。しばらくお待ち下さい。", 10, 12, 150, 10, SS_CENTER},
};

// 6502 "ｵﾌﾟｼｮﾝ": the operator combos get their items when the dialog starts.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The order matters: WS_GROUP on the AND button opens the radio group and OR, directly behind it
// without that style, joins it, so checking one clears the other. The combo heights of 80 and 120
// include the dropped list, not just the closed box.
constexpr uikit::ControlTemplate kCompCondControls[] = {
    {ControlKind::Static, IDC_STATIC, "抽出条件の設定", 7, 7, 120, 10, 0},
    {ControlKind::Button, CCompCondDlg::kTitleId, "", 7, 20, 170, 34, BS_GROUPBOX},
    {ControlKind::ComboBox, CCompCondDlg::kComp1Id, "", 14, 33, 50, 80, kDropList},
    {ControlKind::ComboBox, CCompCondDlg::kValue1Id, "", 70, 33, 100, 120, kDropList},
    {ControlKind::Button, CCompCondDlg::kJoinBoxId, "", 7, 56, 170, 24, BS_GROUPBOX},
    {ControlKind::Button, CCompCondDlg::kAndId, "AND(&A)", 20, 65, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, CCompCondDlg::kOrId, "OR(&O)", 90, 65, 60, 10, BS_AUTORADIOBUTTON},
    {ControlKind::Button, CCompCondDlg::kSecondBoxId, "", 7, 82, 170, 26, BS_GROUPBOX},
    {ControlKind::ComboBox, CCompCondDlg::kComp2Id, "", 14, 90, 50, 80, kDropList},
    {ControlKind::ComboBox, CCompCondDlg::kValue2Id, "", 70, 90, 100, 120, kDropList},
    {ControlKind::Button, CCompCondDlg::kResetId, "リセット", 7, 114, 50, 14, kButton},
    {ControlKind::Button, IDOK, "OK", 72, 114, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 127, 114, 50, 14, kButton},
};

// 6503: the title is the column's, set when the dialog starts.
constexpr uikit::ControlTemplate kSelCondControls[] = {
    {ControlKind::ListBox, CSelCond::kListId, "", 7, 7, 110, 120, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {ControlKind::Button, IDOK, "OK", 124, 7, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 124, 25, 50, 14, kButton},
};

// Each row gives id, caption, position, size, style, font and controls. The ids are the
// kTemplateId values the classes use to create themselves, so a dialog without a row here has no
// template in this table. The busy notice and the option dialog leave out WS_SYSMENU and so have
// no close box.
constexpr uikit::DialogTemplate kDialogs[] = {
    {CPattranList::kTemplateId, "パターン名変更", 0, 0, 201, 173, kModal, kDialogFont, kPattranListControls},
    {CPattranOp::kTemplateId, "パターン名の編集", 0, 0, 194, 75, kModal, kDialogFont, kPattranOpControls},
    {CVersionDlg::kTemplateId, "バージョン情報", 0, 0, 170, 63, kModal, kDialogFont, kVersionControls},
    {CWaitDlg::kTemplateId, "規格", 0, 0, 170, 34, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_VISIBLE,
     kDialogFont, kWaitControls},
    {CCompCondDlg::kTemplateId, "ｵﾌﾟｼｮﾝ", 0, 0, 184, 135, DS_MODALFRAME | WS_POPUP | WS_CAPTION, kDialogFont,
     kCompCondControls},
    {CSelCond::kTemplateId, "", 0, 0, 181, 134, kModal, kDialogFont, kSelCondControls},
};

// The grid's context menus; the commands are the items of the first popup,
// whose own caption is never shown.
constexpr uikit::MenuItemTemplate kEntryMenuItems[] = {
    {kEntryMenuAdd, "追加(&I)", 0, {}},
    {kEntryMenuChange, "編集(&E)", 0, {}},
    {kEntryMenuDelete, "削除(&D)", 0, {}},
    {0, nullptr, MF_SEPARATOR, {}},
    {kEntryMenuShowAll, "すべて表示(&A)", 0, {}},
};
// The bar is only a carrier for its popup, so its id 0 is no command.
constexpr uikit::MenuItemTemplate kEntryMenuBar[] = {{0, "menu1", MF_POPUP, kEntryMenuItems}};
// Uses the same command id as the full menu, so one handler can serve both.
constexpr uikit::MenuItemTemplate kChangeOnlyItems[] = {{kEntryMenuChange, "編集(&E)", 0, {}}};
constexpr uikit::MenuItemTemplate kChangeOnlyBar[] = {{0, "menu1", MF_POPUP, kChangeOnlyItems}};
constexpr uikit::MenuItemTemplate kPCSteelMenuItems[] = {
    {kPCSteelMenuAdd, "追加(&I)", 0, {}},
    {kPCSteelMenuChange, "編集(&E)", 0, {}},
    {kPCSteelMenuDelete, "削除(&D)", 0, {}},
};
// The PC-steel popup has its own command ids and no show-all item.
constexpr uikit::MenuItemTemplate kPCSteelMenuBar[] = {{0, "menu1", MF_POPUP, kPCSteelMenuItems}};

// kChangeOnlyBar is left out on purpose: it would be a second menu under kEntryMenuId in the same
// table.
constexpr uikit::MenuTemplate kMenus[] = {
    {kEntryMenuId, kEntryMenuBar},
    {kPCSteelMenuId, kPCSteelMenuBar},
};

}  // namespace

// Reuses kEntryMenuId so that it hides the full menu: a library that names it finds kChangeOnlyBar
// first, while kPCSteelMenuId, absent here, is still found in kMenus. It stands outside the
// unnamed namespace because other libraries refer to it.
const uikit::MenuTemplate kChangeOnlyMenus[1] = {{kEntryMenuId, kChangeOnlyBar}};

// Dialogs come first, then menus. This is the one way from outside to the arrays in the unnamed
// namespace, apart from kChangeOnlyMenus.
const uikit::ResourceTable kFrameworkResources{kDialogs, kMenus};
