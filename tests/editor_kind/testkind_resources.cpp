// The test kind's templates: main dialog 7000 and entry dialog 7100.
#include "uikit/resources.h"
#include "testkind_ids.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace testkind;
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// BS_PUSHBUTTON is zero, so a tab stop alone gives a plain push button. The four column headers
// start out this way too and turn owner-drawn only when the main dialog initialises.
constexpr DWORD kButton = WS_TABSTOP;
// Only IDOK carries this in each template; a dialog should have a single default button for Enter
// to press.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};

// Each width must equal that of the header button above it in kMainControls. The grid starts at x
// 8 and its row headers take 20, so the buttons stand at 28, 28 + 40 = 68, 68 + 40 = 108 and 108 +
// 30 = 138. Changing one width moves every button to its right.
constexpr uikit::GridColumn kGridColumns[] = {{"幅", 40}, {"厚さ", 40}, {"等級", 30}, {"記号", 60}};
// The 20 is the row header width that the x positions of the header buttons count on.
constexpr uikit::GridProperties kGridProperties{kGridColumns, 0, {}, 20};

// 7000: the headers stand over their columns (row headers 20 wide).
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::ComboBox, kPatternCombo, "", 8, 4, 150, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 164, 4, 70, 14, kButton},
    {ControlKind::Button, kAdd, "追加(&I)...", 8, 22, 48, 14, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 60, 22, 48, 14, kButton},
    {ControlKind::Button, kDelete, "削除(&D)", 112, 22, 48, 14, kButton},
    {ControlKind::Button, kFirstHeader, "幅", 28, 42, 40, 14, kButton},
    {ControlKind::Button, kFirstHeader + 1, "厚さ", 68, 42, 40, 14, kButton},
    {ControlKind::Button, kFirstHeader + 2, "等級", 108, 42, 30, 14, kButton},
    {ControlKind::Button, kFirstHeader + 3, "記号", 138, 42, 60, 14, kButton},
    {ControlKind::Grid, kGrid, "", 8, 56, 200, 90, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kVersion, "バージョン(&V)", 8, 152, 56, 14, kButton},
    {ControlKind::Button, kImport, "取込(&O)...", 164, 22, 36, 14, kButton},
    {ControlKind::Button, kExport, "書込(&S)...", 202, 22, 36, 14, kButton},
    {ControlKind::Button, IDOK, "保存終了", 130, 152, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 184, 152, 50, 14, kButton},
};

// 7100: the mark first on screen, though last in the check list.
constexpr uikit::VelEditProperties kMarkEditProperties{uikit::VelDataType::String, 0, 0, kMaxMarkBytes};
// The limits come from testkind_ids.h because ImportCsvLine tests the same constants; a literal
// here would let typed and imported entries differ in range.
constexpr uikit::VelEditProperties kWidthEditProperties{uikit::VelDataType::Double, kMinWidth, kMaxWidth, 0};
constexpr uikit::VelEditProperties kThicknessEditProperties{uikit::VelDataType::Double, kMinThickness, kMaxThickness, 0};
constexpr uikit::VelEditProperties kGradeEditProperties{uikit::VelDataType::Int, kMinGrade, kMaxGrade, 0};
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Static, IDC_STATIC, "記号", 8, 8, 40, 8, 0},
    {ControlKind::NumericEdit, kMarkEdit, "", 52, 6, 80, 12, WS_BORDER | WS_TABSTOP, &kMarkEditProperties},
    {ControlKind::Static, IDC_STATIC, "幅", 8, 24, 40, 8, 0},
    {ControlKind::NumericEdit, kWidthEdit, "", 52, 22, 60, 12, WS_BORDER | WS_TABSTOP, &kWidthEditProperties},
    {ControlKind::Label, IDC_STATIC, "mm", 116, 24, 20, 8, 0},
    {ControlKind::Static, IDC_STATIC, "厚さ", 8, 40, 40, 8, 0},
    {ControlKind::NumericEdit, kThicknessEdit, "", 52, 38, 60, 12, WS_BORDER | WS_TABSTOP, &kThicknessEditProperties},
    {ControlKind::Label, IDC_STATIC, "mm", 116, 40, 20, 8, 0},
    {ControlKind::Static, IDC_STATIC, "等級", 8, 56, 40, 8, 0},
    {ControlKind::NumericEdit, kGradeEdit, "", 52, 54, 30, 12, WS_BORDER | WS_TABSTOP, &kGradeEditProperties},
    {ControlKind::Button, IDOK, "OK", 90, 74, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 144, 74, 50, 14, kButton},
};

// The templates refer to the control arrays above, which have static storage and so stay valid for
// the whole run. A control added to an array must also fit the size given here: in the main dialog
// the rightmost button ends at 202 + 36 = 238 of 242.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "テスト規格の編集", 0, 0, 242, 172, kModal, kFont, kMainControls},
    {kEditDialog, "テスト規格の入力", 0, 0, 202, 94, kModal, kFont, kEditControls},
};

}  // namespace

// A const object at namespace scope has internal linkage by default. Declaring it extern first
// gives the definition below external linkage, so other source files can refer to the table by
// name.
extern const uikit::ResourceTable kTestKindResources;
const uikit::ResourceTable kTestKindResources{kDialogs, {}};
