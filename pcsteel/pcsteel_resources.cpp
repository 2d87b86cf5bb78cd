// The templates of the PC-steel editor: entry dialog 6600 and main dialog
// 6606; both titles are replaced by the build's kind caption when they open.
// Menu 6700 is the framework's.
#include "pcsteel_ids.h"
#include "uikit/resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace pcsteel_ids;
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};  // constant data: no start-up order
// There is no sizing border, which suits the templates below: their controls stand at fixed
// positions. WS_SYSMENU needs WS_CAPTION beside it to show the close box.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = WS_TABSTOP;
// Given to one button per template, IDOK in both: Enter presses it unless another button has the
// focus, so in 6606 Enter normally means save and finish.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kInput = WS_BORDER | WS_TABSTOP;

constexpr uikit::VelEditProperties kName{uikit::VelDataType::String, 0, 0, kMaxNameBytes};
// No input format: any digits within the limits; the dialog stores A as its grid column shows it.
constexpr uikit::VelEditProperties kArea{uikit::VelDataType::Double, 1.0, 99999.9};
constexpr uikit::VelEditProperties kLoad{uikit::VelDataType::Int, 100, 9999999};

// 6600, in tab order.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "呼び名(&D)", 12, 22, 33, 9, 0},
    {ControlKind::NumericEdit, kNameEdit, "", 55, 19, 67, 15, kInput, &kName},
    {ControlKind::Static, IDC_STATIC, "断面積(&A)", 12, 60, 33, 9, 0},
    {ControlKind::NumericEdit, kAEdit, "", 79, 55, 38, 15, kInput, &kArea},
    {ControlKind::Static, IDC_STATIC, "引張荷重(&T) Tus =", 12, 85, 57, 9, 0},
    {ControlKind::NumericEdit, kTusEdit, "", 78, 82, 38, 15, kInput, &kLoad},
    {ControlKind::Static, IDC_STATIC, "降伏荷重(&Y) Tys =", 12, 112, 57, 9, 0},
    {ControlKind::NumericEdit, kTysEdit, "", 78, 109, 38, 15, kInput, &kLoad},
    {ControlKind::Button, IDOK, "OK", 150, 33, 46, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 150, 50, 46, 14, kButton},
    {ControlKind::Static, IDC_STATIC, "A =", 55, 60, 12, 9, 0},
    {ControlKind::Label, kAUnitLabel, "(mm{^2})", 120, 57, 17, 9, 0},
    {ControlKind::Static, IDC_STATIC, "(N)", 123, 85, 9, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(N)", 123, 113, 9, 8, 0},
};

// The grid's columns sit under the four framed headings (no row headers shown).
constexpr uikit::GridColumn kGridColumns[] = {{"", 55}, {"", 46}, {"", 46}, {"", 46}};
// The widths must follow the framed statics of 6606: 55, 46, 46 and 46 put the column edges at the
// frames' x positions, 10 + 55 = 65, then 111, 157 and 203. A change to one side needs the same
// change to the other.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 0, {}, 0, false};  // the framed statics name the columns

// 6606.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::Grid, kGrid, "", 9, 56, 204, 78, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::ComboBox, kPatternCombo, "", 8, 3, 191, 111, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 202, 3, 65, 14, kButton},
    {ControlKind::Button, kAdd, "追加(&I)...", 219, 25, 48, 14, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 219, 43, 48, 14, kButton},
    {ControlKind::Button, kDelete, "削除(&D)", 219, 61, 48, 14, kButton},
    {ControlKind::Button, IDOK, "保存終了", 219, 85, 48, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 219, 103, 48, 14, kButton},
    {ControlKind::Static, IDC_STATIC, "", 10, 20, 55, 36, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "呼び名", 27, 33, 21, 8, 0},
    {ControlKind::Static, IDC_STATIC, "", 65, 20, 46, 36, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "", 111, 20, 46, 36, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "", 157, 20, 46, 36, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "引張荷重\n    Tus\n     (N)", 119, 26, 30, 24, 0},
    {ControlKind::Static, IDC_STATIC, "断面積\n   A\n (m㎡)", 76, 26, 21, 24, 0},
    {ControlKind::Static, IDC_STATIC, "降伏荷重\n    Tys\n     (N)", 165, 26, 30, 24, 0},
    {ControlKind::Button, kVersion, "バージョン(&V)", 218, 132, 52, 16, kButton},
};

// The ids tie each template to its class: CPCSteelTableDlg hands kMainDialog to its base, so an id
// changed on one side only leaves the dialog without its template.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kEditDialog, "PC鋼材の編集", 0, 0, 207, 153, kModal, kFont, kEditControls},
    {kMainDialog, "PC鋼材の規格", 0, 0, 275, 155, kModal, kFont, kMainControls},
};

}  // namespace

// A const object at namespace scope has internal linkage by default; this declaration makes the
// definition below visible to other source files.
extern const uikit::ResourceTable kPCSteelResources;
const uikit::ResourceTable kPCSteelResources{kDialogs, {}};
