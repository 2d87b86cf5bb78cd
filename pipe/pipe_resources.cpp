// The steel-pipe library's templates: main dialog 1000 and entry dialog 1002.
#include "pipe_ids.h"
#include "uikit/resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace pipe;
// Without WS_VISIBLE a dialog made by Create stays hidden, which LoadInputLimits relies on when it
// creates the entry dialog just to read its limits.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = WS_TABSTOP;
// Enter presses the default button, so a dialog should have only one; in both dialogs here it is
// IDOK.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kNumericEdit = WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
// BS_MULTILINE is what lets the line break in the two header captions start a second line.
constexpr DWORD kHeaderButton = BS_MULTILINE | BS_CENTER | WS_TABSTOP;
// Dialog units are measured from the dialog's font, so another face or size rescales every
// coordinate below.
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};
constexpr uikit::DialogFont kLabelFont{"ＭＳ ゴシック", 9};  // the unit labels over the grid

// The grid stands under the dialog's own headings; its header row names the
// columns by their symbols only.
constexpr uikit::GridColumn kGridColumns[] = {{"D", 33}, {"t", 32}, {"A", 33}, {"W", 40}, {"I", 38},
                                              {"Z", 32}, {"400", 18}, {"490", 18}, {"520", 18}, {"570", 18}};
// FillGrid writes the cells by column number, so the order of the columns is fixed: D is 1, Z is 6
// and the four grades follow.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 0, {}, 0, false};  // the header buttons name the columns

// The headings are separate controls laid out to match the column widths. The grid starts at x =
// 9; D is 33 wide, so the t button stands at 42, and 32 more gives 74, the left edge of the frame
// for A. A changed width in kGridColumns therefore means moving the headings to its right as well.
// Ids named in DoDataExchange and the message map must stay unique; plain captions share
// IDC_STATIC.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::ComboBox, kPatternCombo, "", 9, 6, 265, 96, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 278, 6, 63, 13, kButton},
    {ControlKind::Button, kHeaderD, "外径\nd(mm)", 9, 24, 33, 33, kHeaderButton},
    {ControlKind::Button, kHeaderT, " 肉厚\nt(mm)", 42, 24, 32, 33, kHeaderButton},
    {ControlKind::Static, IDC_STATIC, "断面積", 82, 29, 21, 9, 0},
    {ControlKind::Label, 1005, "A(cm{^2})", 82, 43, 21, 9, 0, nullptr, nullptr, &kLabelFont},
    {ControlKind::Static, IDC_STATIC, "単位質量", 113, 29, 28, 9, 0},
    {ControlKind::Label, 1012, "W(kg/m)", 115, 43, 24, 9, 0, nullptr, nullptr, &kLabelFont},
    {ControlKind::Static, IDC_STATIC, "断面二次モーメント", 151, 28, 29, 17, 0},
    {ControlKind::Label, 1013, "I(cm{^4})", 157, 47, 21, 9, 0, nullptr, nullptr, &kLabelFont},
    {ControlKind::Static, IDC_STATIC, "断面係数", 187, 30, 28, 9, 0},
    {ControlKind::Label, 1014, "Z(cm{^3})", 192, 44, 19, 9, 0, nullptr, nullptr, &kLabelFont},
    {ControlKind::Static, IDC_STATIC, "400", 221, 36, 10, 9, 0},
    {ControlKind::Static, IDC_STATIC, "490", 239, 36, 10, 9, 0},
    {ControlKind::Static, IDC_STATIC, "520", 258, 36, 10, 9, 0},
    {ControlKind::Static, IDC_STATIC, "570", 277, 36, 10, 9, 0},
    // Black frames around the headings of columns 3 .. 10, a grey box beside them.
    {ControlKind::Static, IDC_STATIC, "", 74, 24, 33, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 107, 24, 40, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 146, 24, 38, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 184, 24, 32, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 216, 24, 20, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 235, 24, 19, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 253, 24, 20, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 273, 24, 19, 33, SS_BLACKFRAME},
    {ControlKind::Static, IDC_STATIC, "", 291, 24, 10, 33, SS_GRAYRECT | WS_BORDER},
    {ControlKind::Grid, kGrid, "", 9, 57, 292, 170, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kAdd, "追加(&I)...", 309, 27, 44, 13, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 309, 47, 44, 13, kButton},
    {ControlKind::Button, kDelete, "削除(&D)", 309, 68, 44, 13, kButton},
    {ControlKind::Button, kImport, "取込(&O)...", 309, 95, 44, 13, kButton},
    {ControlKind::Button, kExport, "書込(&S)...", 309, 115, 44, 13, kButton},
    {ControlKind::Button, IDOK, "保存終了", 309, 142, 44, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 309, 162, 44, 14, kButton},
    {ControlKind::Button, kVersion, "バージョン(&V)", 309, 216, 45, 16, kButton},
};

// No input format: any digits within the limits; the dialog stores D and t to 0.1 mm.
constexpr uikit::VelEditProperties kDProperties{uikit::VelDataType::Double, kMinD, kMaxD};
// These bounds serve twice: they limit the edit in the entry dialog, and LoadInputLimits reads
// them back for the CSV import, so a change here also changes which lines an import accepts.
constexpr uikit::VelEditProperties kTProperties{uikit::VelDataType::Double, kMinT, kMaxT};
// Each label stands before its edit because the mnemonic of a static text, such as Alt+D, moves
// the focus to the next control that can take it.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "外径(&D)", 15, 12, 24, 12, 0},
    {ControlKind::Static, IDC_STATIC, "D =", 55, 12, 15, 12, 0},
    {ControlKind::NumericEdit, kDiameterEdit, "", 74, 8, 29, 12, kNumericEdit, &kDProperties},
    {ControlKind::Static, IDC_STATIC, "(mm)", 106, 11, 18, 9, 0},
    {ControlKind::Static, IDC_STATIC, "肉厚(&t)", 15, 36, 24, 9, 0},
    {ControlKind::Static, IDC_STATIC, "t =", 56, 36, 10, 12, 0},
    {ControlKind::NumericEdit, kThicknessEdit, "", 74, 35, 29, 12, kNumericEdit, &kTProperties},
    {ControlKind::Static, IDC_STATIC, "(mm)", 106, 38, 18, 9, 0},
    {ControlKind::Button, IDC_STATIC, "杭の強度", 8, 62, 174, 39, BS_GROUPBOX},
    {ControlKind::Button, kGrade400, "400材", 17, 78, 30, 12, kCheckBox},
    {ControlKind::Button, kGrade490, "490材", 58, 78, 30, 12, kCheckBox},
    {ControlKind::Button, kGrade520, "520材", 99, 78, 30, 12, kCheckBox},
    {ControlKind::Button, kGrade570, "570材", 140, 78, 30, 12, kCheckBox},
    {ControlKind::Static, IDC_STATIC, "チェックのないものは計算しません。", 78, 107, 106, 9, 0},
    {ControlKind::Button, IDOK, "OK", 87, 132, 44, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 136, 132, 42, 14, kButton},
};

// The sizes are in dialog units and must enclose the controls: the version button ends at 309 + 45
// = 354 across and 216 + 16 = 232 down, inside 363 by 241.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "鋼管の規格(断面性能)", 0, 0, 363, 241, kModal, kFont, kMainControls},
    {kEditDialog, "鋼管の規格(断面性能)の編集", 0, 0, 195, 153, kModal, kFont, kEditControls},
};

}  // namespace

// A const object at namespace scope has internal linkage by default; this declaration ahead of the
// definition gives it external linkage, so that other source files can link to it.
extern const uikit::ResourceTable kPipeResources;
const uikit::ResourceTable kPipeResources{kDialogs, {}};
