// The templates of steelallowtab's editor: main dialog 5011 and row dialog
// 5018, and its change-only menu 5500.
#include "allow_ids.h"
#include "resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace allow_ids;
// The unnamed namespace keeps this and the constants below private to the file, so the concrete
// editor's resources can use the same names with other values.
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};  // constant data: no start-up order
// DS_MODALFRAME affects the look of the frame and does not make a dialog modal; that depends on
// how the dialog is run. WS_SYSMENU needs WS_CAPTION beside it to put the close button in the
// title bar.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Puts a button in the Tab order. The two group boxes of the row dialog go without it, because
// they are frames with a title and take no input.
constexpr DWORD kButton = WS_TABSTOP;
// Marks the button that Enter presses from an input, so in the row dialog Enter accepts the values
// and in the main dialog it saves and closes.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
// Shared by the four stress inputs, which also share the limits in kStress.
constexpr DWORD kInput = WS_BORDER | WS_TABSTOP;

// The row headers name the material grades of the rows, in row order; the
// row dialog shows them as the row's name.
constexpr const char* kRowHeaders[] = {"400材", "490材", "520材", "570材"};
// The symbols repeat because the first pair is short-term and the second long-term, so a column is
// identified by its position and not by its name. Widths match the headings: 35 + 36 = 71 is the
// short-term band. With 38 for the row headers the sum is 177, and 2 for the border gives the
// grid's 179. The long-term band is 70 wide, 33 + 35 and the border.
constexpr uikit::GridColumn kGridColumns[] = {{"τsa", 35}, {"σsa", 36}, {"τsa", 33}, {"σsa", 35}};  // the last leaves room for the border
// The 4 must agree with the number of kRowHeaders and with CSteelAllowKikaku::kRows. The 38 equals
// the width of the blank heading cells at the left, which keeps the first stress column under its
// heading at 11 + 38 = 49.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 4, kRowHeaders, 38, false};  // the labels above name the columns

// 5011: a band of two heading cells, one cell per column 0..4 below it.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::ComboBox, kPatternCombo, "", 18, 4, 167, 134, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 191, 3, 63, 15, kButton},
    {ControlKind::Static, IDC_STATIC, "", 11, 40, 38, 16, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "短期許容応力度", 49, 40, 71, 16, WS_BORDER | SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "長期許容応力度", 120, 40, 70, 16, WS_BORDER | SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 11, 56, 38, 36, WS_BORDER},
    {ControlKind::Static, IDC_STATIC, "", 49, 56, 35, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "せん断", 50, 58, 33, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "τsa", 50, 69, 33, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 50, 80, 33, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 84, 56, 36, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "曲　げ", 85, 58, 34, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "σsa", 85, 69, 34, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 85, 80, 34, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 120, 56, 33, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "せん断", 121, 58, 31, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "τsa", 121, 69, 31, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 121, 80, 31, 9, SS_CENTER},
    {ControlKind::Static, IDC_STATIC, "", 153, 56, 37, 36, WS_BORDER},
    {ControlKind::Label, IDC_STATIC, "曲　げ", 154, 58, 35, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "σsa", 154, 69, 35, 9, SS_CENTER},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 154, 80, 35, 9, SS_CENTER},
    {ControlKind::Button, kChange, "変更(&C)...", 208, 27, 45, 15, kButton},
    {ControlKind::Button, IDOK, "保存終了", 210, 78, 45, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 210, 102, 45, 14, kButton},
    {ControlKind::Grid, kGrid, "", 11, 92, 179, 62, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kVersion, "バージョン(&V)", 208, 147, 50, 16, kButton},
};

// No input format: any digits within the limits, stored as typed.
constexpr uikit::VelEditProperties kStress{uikit::VelDataType::Int, 1, 999};

// 5018: each label's mnemonic moves the focus to the input after it.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "せん断(&S)", 19, 66, 31, 9, 0},
    {ControlKind::NumericEdit, kShortTauEdit, "", 93, 61, 33, 15, kInput, &kStress},
    {ControlKind::Static, IDC_STATIC, "曲げ(&M)", 18, 87, 25, 9, 0},
    {ControlKind::NumericEdit, kShortSigmaEdit, "", 93, 85, 33, 15, kInput, &kStress},
    {ControlKind::Static, IDC_STATIC, "せん断(&T)", 19, 147, 31, 9, 0},
    {ControlKind::NumericEdit, kLongTauEdit, "", 93, 142, 33, 15, kInput, &kStress},
    {ControlKind::Static, IDC_STATIC, "曲げ(&N)", 18, 169, 25, 9, 0},
    {ControlKind::NumericEdit, kLongSigmaEdit, "", 93, 166, 33, 15, kInput, &kStress},
    {ControlKind::Button, IDOK, "OK", 147, 6, 41, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 147, 27, 41, 14, kButton},
    {ControlKind::Static, IDC_STATIC, "杭の強度   ：", 17, 6, 41, 9, 0},
    {ControlKind::Static, IDC_STATIC, "σsa  =", 63, 87, 22, 8, 0},
    {ControlKind::Static, IDC_STATIC, "τsa  =", 63, 66, 24, 8, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 135, 63, 23, 9, 0},
    {ControlKind::Static, kRowLabel, "", 69, 6, 27, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 136, 87, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 135, 165, 23, 9, 0},
    {ControlKind::Label, IDC_STATIC, "(N/mm{^2})", 135, 147, 23, 9, 0},
    {ControlKind::Button, IDC_STATIC, "短期許容応力度", 9, 42, 163, 69, BS_GROUPBOX},
    {ControlKind::Button, IDC_STATIC, "長期許容応力度", 9, 126, 163, 68, BS_GROUPBOX},
    {ControlKind::Static, IDC_STATIC, "σsa  =", 65, 169, 22, 8, 0},
    {ControlKind::Static, IDC_STATIC, "τsa  =", 65, 147, 24, 8, 0},
};

// In 5011 the grid ends at 11 + 179 = 190 across, and the buttons stand to its right from 208, so
// widening a column by more than 18 runs into them. In 5018 both halves use the same labels, and
// only the group boxes tell them apart: the short-term inputs at 61 and 85 lie in the box from 42
// to 111, the long-term ones at 142 and 166 in the box from 126 to 194. An input moved out of its
// box loses its meaning for the user.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "鋼管の許容応力度", 0, 0, 263, 177, kModal, kFont, kMainControls},
    {kEditDialog, "鋼管の許容応力度の編集", 0, 0, 207, 211, kModal, kFont, kEditControls},
};

}  // namespace

// Gives the definition below external linkage, which const would otherwise take away.
extern const uikit::ResourceTable kSteelAllowResources;
// Joins the two dialogs to the shared menu table. Both allowable-stress libraries use the ids 5011
// and 5018, so the table's own name is what tells the two sets apart.
const uikit::ResourceTable kSteelAllowResources{kDialogs, kChangeOnlyMenus};
