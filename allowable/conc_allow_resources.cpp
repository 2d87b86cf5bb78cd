// The templates of concallowtab's editor: main dialog 5011 and row dialog
// 5018, and its change-only menu 5500.
#include "allow_ids.h"
#include "resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace allow_ids;
// Both templates take this font, so a change here reaches the main dialog and the row dialog
// together.
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};  // constant data: no start-up order
// There is no sizing border among these styles: the user cannot resize the window, and the fixed
// coordinates below rely on that.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A plain push button is style 0 in Win32, so the tab stop is all that has to be named.
constexpr DWORD kButton = WS_TABSTOP;
// Given to IDOK alone in each dialog, since a dialog has one default button: the one Enter presses
// while no other button has the focus.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
// For the five inputs of the row dialog; the grid spells out the same two flags itself.
constexpr DWORD kInput = WS_BORDER | WS_TABSTOP;

// The row headers are the design strengths σck of the rows, in row order.
constexpr const char* kRowHeaders[] = {"15", "18", "21", "24", "27", "30", "40", "50", "60", "70", "80"};
// Widths follow the heading frames of kMainControls: 47 for the row headers, then 49, 49, 49, 48
// and 47, which is 289, and 2 for the border gives the grid's 291. The last frame is 49 wide
// because it covers that border too. Changing a width means moving the frames and labels to its
// right.
constexpr uikit::GridColumn kGridColumns[] = {{"σca", 49}, {"τca", 49}, {"τoa", 49}, {"σsa", 48}, {"Ec", 47}};  // Ec leaves room for the border
// The 11 must agree with the number of kRowHeaders and with CConcAllowKikaku::kRows, and the
// headers repeat kDesignStrengths as text, so a changed strength has to be changed in both places.
// 47 is the width of the first heading frame.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 11, kRowHeaders, 47, false};  // the labels above name the columns

// 5011: six framed heading cells over the grid's columns 0..5, then the controls.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::Static, IDC_STATIC, "", 18, 22, 47, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "設計基準強度", 20, 26, 43, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "σck", 20, 46, 43, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 65, 22, 49, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "圧縮応力度", 67, 24, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "N/mm{^2}", 67, 35, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "σca", 67, 46, 45, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 114, 22, 49, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "せん断応力", 116, 24, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "N/mm{^2}", 116, 35, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "τca", 116, 46, 45, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 163, 22, 49, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "付着応力度", 165, 24, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "N/mm{^2}", 165, 35, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "τoa", 165, 46, 45, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 212, 22, 48, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "鉄筋応力度", 214, 24, 44, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "N/mm{^2}", 214, 35, 44, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "σsa", 214, 46, 44, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 260, 22, 49, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "ヤング係数", 262, 24, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "N/mm{^2}", 262, 35, 45, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "Ec(×10{^4})", 262, 46, 45, 9, SS_CENTER},
    {ControlKind::ComboBox, kPatternCombo, "", 18, 4, 167, 185, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 191, 3, 63, 15, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 262, 3, 45, 15, kButton},
    {ControlKind::Button, IDOK, "保存終了", 213, 232, 45, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 263, 232, 45, 14, kButton},
    {ControlKind::Grid, kGrid, "", 18, 58, 291, 170, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kVersion, "バージョン(&V)", 10, 232, 52, 15, kButton},
};

// No input format: any digits within the limits, stored as typed.
constexpr uikit::VelEditProperties kSigmaCa{uikit::VelDataType::Double, 0.1, 99.9};
// 0 lies below the lower limit, here as in the other inputs; leaving the input empty is what
// stores 0.
constexpr uikit::VelEditProperties kTauCa{uikit::VelDataType::Double, 0.001, 0.999};
// Reaches ten times as far as kTauCa: 1.5 is within the limits here but not there.
constexpr uikit::VelEditProperties kTauOa{uikit::VelDataType::Double, 0.001, 9.999};
// The one whole-number input of the five, such as 200, although the record holds it as a double
// like its neighbours.
constexpr uikit::VelEditProperties kSigmaSa{uikit::VelDataType::Int, 1, 999};
// Entered in units of 10^4 N/mm², as the labels of both dialogs say: 2.2 stands for 22000 N/mm².
// Code that uses the value has to apply the factor itself.
constexpr uikit::VelEditProperties kEc{uikit::VelDataType::Double, 0.01, 99.99};

// 5018: each label's mnemonic moves the focus to the input after it.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "圧縮応力度(&A)", 11, 39, 46, 9, 0},
    {ControlKind::NumericEdit, kSigmaCaEdit, "", 106, 35, 30, 13, kInput, &kSigmaCa},
    {ControlKind::Static, IDC_STATIC, "せん断応力度(&S)", 10, 63, 51, 9, 0},
    {ControlKind::NumericEdit, kTauCaEdit, "", 106, 61, 30, 13, kInput, &kTauCa},
    {ControlKind::Static, IDC_STATIC, "許容付着応力度(&F)", 10, 89, 60, 9, 0},
    {ControlKind::NumericEdit, kTauOaEdit, "", 106, 87, 30, 13, kInput, &kTauOa},
    {ControlKind::Static, IDC_STATIC, "鉄筋の許容応力度(&T)", 10, 116, 67, 8, 0},
    {ControlKind::NumericEdit, kSigmaSaEdit, "", 106, 113, 30, 13, kInput, &kSigmaSa},
    {ControlKind::Static, IDC_STATIC, "ヤング係数(&Y)", 11, 141, 43, 9, 0},
    {ControlKind::NumericEdit, kEcEdit, "", 106, 139, 30, 13, kInput, &kEc},
    {ControlKind::Button, IDOK, "OK", 93, 168, 41, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 144, 168, 41, 14, kButton},
    {ControlKind::Static, IDC_STATIC, "設計基準強度   ：", 6, 6, 55, 9, 0},
    {ControlKind::Static, IDC_STATIC, "σsa =", 77, 116, 20, 8, 0},
    {ControlKind::Static, IDC_STATIC, "Ec  =", 80, 142, 16, 8, 0},
    {ControlKind::Static, IDC_STATIC, "σca =", 76, 39, 21, 8, 0},
    {ControlKind::Static, IDC_STATIC, "τca =", 76, 63, 21, 8, 0},
    {ControlKind::Static, IDC_STATIC, "τoa =", 76, 89, 21, 8, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 155, 37, 23, 9, 0},
    {ControlKind::Static, kRowLabel, "", 69, 6, 27, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 155, 64, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 155, 90, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 155, 116, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 182, 142, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(×10{^4})", 155, 142, 23, 9, 0},
};

// The sizes must contain the controls listed above. In 5011 the grid ends at 18 + 291 = 309 of 321
// across and at 58 + 170 = 228 down, just over the bottom buttons at 232, so a taller grid means
// moving those buttons and raising the height of 249.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "鉄筋コンクリートの許容応力度", 0, 0, 321, 249, kModal, kFont, kMainControls},
    {kEditDialog, "鉄筋コンクリート許容応力度の編集", 0, 0, 215, 189, kModal, kFont, kEditControls},
};

}  // namespace

// A const object at namespace scope is private to its source file unless it is first declared
// extern; without this line other files could not link to the table.
extern const uikit::ResourceTable kConcAllowResources;
// Stands outside the unnamed namespace, where even extern would not make it visible elsewhere. The
// arrays it refers to can stay private.
const uikit::ResourceTable kConcAllowResources{kDialogs, kChangeOnlyMenus};
