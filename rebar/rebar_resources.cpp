// The reinforcing-bar library's templates: main dialog 9000 and entry dialog 9002.
#include "rebar_ids.h"
#include "uikit/resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace rebar;
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = WS_TABSTOP;
// BS_MULTILINE lets the line break in a header caption take effect, so the name stands above the
// symbol and unit.
constexpr DWORD kHeaderButton = BS_MULTILINE | BS_CENTER | WS_TABSTOP;
// The default button answers the Enter key, so each dialog gives this style to its IDOK button
// alone.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kNumericEdit = WS_BORDER | WS_TABSTOP;
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};

// The grid stands under the five header buttons; it shows no header row of its own.
constexpr uikit::GridColumn kGridColumns[] = {
    {"呼び名", 33}, {"公称直径", 36}, {"公称周径", 37}, {"公称断面積", 42}, {"単位質量", 36}};
// The grid's column widths (33, 36, 37, 42, 36) repeat those of the header buttons in
// kMainControls. Change both together, or the columns no longer line up with the buttons that name
// and filter them.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 0, {}, 0, false};  // the header buttons name the columns

// The header ids run without a gap from kFirstHeader, 9005 to 9009, and kAdd follows at 9010. A
// sixth header button would therefore collide with kAdd unless the ids after it move.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::ComboBox, kPatternCombo, "", 9, 6, 182, 69, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 195, 6, 66, 15, kButton},
    {ControlKind::Button, kFirstHeader, "呼び名\n  (D)", 7, 28, 33, 31, kHeaderButton},
    {ControlKind::Button, kFirstHeader + 1, "公称直径\n d (mm)", 40, 28, 36, 31, kHeaderButton},
    {ControlKind::Button, kFirstHeader + 2, "公称周径\n l (cm)", 76, 28, 37, 31, kHeaderButton},
    {ControlKind::Button, kFirstHeader + 3, "公称断面積\n   S(c㎡)", 113, 28, 42, 31, kHeaderButton},
    {ControlKind::Button, kFirstHeader + 4, "単位質量\n W(kg/m)", 156, 28, 36, 31, kHeaderButton},
    {ControlKind::Grid, kGrid, "", 6, 58, 198, 153, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kAdd, "追加(&I)...", 213, 34, 47, 15, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 213, 52, 47, 15, kButton},
    {ControlKind::Button, kDelete, "削除(&D)", 213, 70, 47, 15, kButton},
    {ControlKind::Button, kImport, "取込(&O)...", 213, 103, 47, 15, kButton},
    {ControlKind::Button, kExport, "書込(&S)...", 213, 121, 47, 15, kButton},
    {ControlKind::Button, IDOK, "保存終了", 213, 150, 47, 15, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 213, 168, 47, 15, kButton},
    {ControlKind::Button, kVersion, "バージョン(&V)", 210, 206, 50, 16, kButton},
};

// No input format: any digits within the limits, stored as typed.
constexpr uikit::VelEditProperties kYobinaProperties{uikit::VelDataType::Int, kMinYobina, kMaxYobina};
// These limits reach further than the dialog: CBarKikaku::LoadInputLimits creates the entry dialog
// unseen and takes its ranges for the CSV import. A new bound here changes which lines the import
// accepts; 99.9 is still accepted, since the bounds are inclusive.
constexpr uikit::VelEditProperties kDiameterProperties{uikit::VelDataType::Double, kMinDiameter, kMaxDiameter};
// Order matters in this list. By the Windows convention a label's access key moves the focus to
// the next control that can take it, so Y leads to kYobinaEdit and D, past the "d =" label, to
// kDiameterEdit.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "呼び名(&Y)", 9, 12, 30, 9, 0},
    {ControlKind::Static, IDC_STATIC, "D", 66, 12, 9, 12, 0},
    {ControlKind::NumericEdit, kYobinaEdit, "", 80, 9, 37, 13, kNumericEdit, &kYobinaProperties},
    {ControlKind::Static, IDC_STATIC, "公称直径(&D)", 9, 36, 39, 9, 0},
    {ControlKind::Static, IDC_STATIC, "d =", 57, 36, 9, 12, 0},
    {ControlKind::NumericEdit, kDiameterEdit, "", 80, 33, 37, 13, kNumericEdit, &kDiameterProperties},
    {ControlKind::Static, IDC_STATIC, "(mm)", 123, 37, 15, 8, 0},
    {ControlKind::Button, IDOK, "OK", 17, 57, 46, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 75, 57, 46, 14, kButton},
};

// Dialog and control numbers are separate sets, so 9000 can be both the main dialog and its grid,
// and 9002 both the entry dialog and its diameter edit.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "鉄筋コンクリート用棒鋼(寸法、質量)", 0, 0, 267, 229, kModal, kFont, kMainControls},
    {kEditDialog, "鉄筋コンクリート用棒鋼(寸法、質量)の編集", 0, 0, 147, 81, kModal, kFont, kEditControls},
};

}  // namespace

// A const object at namespace scope is private to its source file by default. This declaration
// ahead of the definition gives the table external linkage, so that other sources can refer to it.
extern const uikit::ResourceTable kRebarResources;
const uikit::ResourceTable kRebarResources{kDialogs, {}};
