// The test resources.
#include "test_resources.h"

#include "uikit/styles.h"

namespace {
using namespace test_ids;
using uikit::ControlKind;

// The control table below keeps the addresses of these objects. At namespace scope they have
// static storage, which a constexpr table needs for the pointers it holds.
constexpr uikit::VelEditProperties kNumberEdit{uikit::VelDataType::Int, 0, 100, 0};
constexpr uikit::VelEditProperties kNameEdit{uikit::VelDataType::String, 0, 0, 10};
constexpr uikit::VelEditProperties kDecimalEdit{uikit::VelDataType::Double, -5, 12.5, 0, 2, 1, true};  // (2, 1): 12.5
constexpr uikit::GridColumn kColumns[] = {{"A", 30}, {"B", 40}, {"C", 50}};
// Two headings for four rows: rows 3 and 4 have none, and the copy test of the grid relies on that
// for row 3.
constexpr const char* kRowHeaders[] = {"r1", "r2"};
// The 4 is the row count that the grid reports before anyone sets another. A change here breaks
// the tests that click or hide rows up to 4.
constexpr uikit::GridProperties kGridProperties{kColumns, 4, kRowHeaders, 20};

// The edit properties and the grid properties have separate places at the end of an entry, so the
// grid passes nullptr for the first. The order matters for the radio buttons: WS_GROUP on A opens
// their group, and WS_GROUP on the list box after C closes it.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::NumericEdit, kNumber, "", 10, 10, 60, 12, WS_TABSTOP | WS_BORDER, &kNumberEdit},
    {ControlKind::Button, kInner, "Inner", 80, 10, 40, 14, WS_TABSTOP},
    {ControlKind::Button, kCheck, "Check", 10, 30, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {ControlKind::Button, kRadioA, "A", 10, 45, 30, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, kRadioB, "B", 45, 45, 30, 10, BS_AUTORADIOBUTTON},
    {ControlKind::Button, kRadioC, "C", 80, 45, 30, 10, BS_AUTORADIOBUTTON},
    {ControlKind::ListBox, kList, "", 10, 60, 80, 40, LBS_NOTIFY | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {ControlKind::ComboBox, kCombo, "", 100, 60, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    {ControlKind::Static, kStatic, "static", 10, 105, 80, 8, SS_CENTER},
    {ControlKind::Button, kDisabled, "Off", 100, 105, 40, 14, WS_DISABLED | WS_TABSTOP},
    {ControlKind::Grid, kGrid, "", 10, 125, 150, 60, WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Label, kLabel, "cm{^2}", 170, 125, 30, 8, 0},
    {ControlKind::NumericEdit, kName, "", 10, 190, 60, 12, WS_TABSTOP, &kNameEdit},
    {ControlKind::NumericEdit, kDecimal, "", 80, 190, 60, 12, WS_TABSTOP, &kDecimalEdit},
    {ControlKind::Button, IDOK, "OK", 150, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDCANCEL, "Cancel", 150, 30, 40, 14, WS_TABSTOP},
};
constexpr uikit::ControlTemplate kInnerControls[] = {
    {ControlKind::Edit, kInnerText, "", 10, 10, 80, 12, WS_TABSTOP | WS_BORDER},
    {ControlKind::Button, IDOK, "OK", 10, 30, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDCANCEL, "Cancel", 60, 30, 40, 14, WS_TABSTOP},
};
// The default style is on Go and not on OK, so Enter presses Go here.
constexpr uikit::ControlTemplate kPlainControls[] = {
    {ControlKind::Button, kGo, "Go", 10, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDOK, "OK", 60, 10, 40, 14, WS_TABSTOP},
};
constexpr uikit::ControlTemplate kNoticeControls[] = {
    {ControlKind::Static, IDC_STATIC, "Busy", 10, 10, 80, 8, 0},
};
// WS_VISIBLE is left out, so a dialog made with Create stays hidden until it is shown. The grid
// tests fill their dialog in that state.
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr uikit::DialogFont kFont{"IPAGothic", 9};

// Plain has no WS_SYSMENU, and Notice has neither a caption nor a button but is visible from its
// creation.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMain, "Main", 0, 0, 210, 210, kDialogStyle, kFont, kMainControls},
    {kInnerDialog, "Inner", 20, 20, 110, 50, kDialogStyle, kFont, kInnerControls},
    {kPlain, "Plain", 0, 0, 110, 30, DS_MODALFRAME | WS_POPUP | WS_CAPTION, kFont, kPlainControls},
    {kNotice, "Notice", 0, 0, 100, 30, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE, kFont, kNoticeControls},
};

// B is grayed so that a test can show that it cannot be chosen. The separator has no text, only
// its flag.
constexpr uikit::MenuItemTemplate kPopupItems[] = {
    {kCommandA, "A(&A)", 0, {}},
    {kCommandB, "B(&B)", MF_GRAYED, {}},
    {0, nullptr, MF_SEPARATOR, {}},
    {kCommandC, "C(&C)", 0, {}},
};
// The bar has one entry, which carries the popup. The menu the tests see lists the popup's items
// and not "menu1".
constexpr uikit::MenuItemTemplate kMenuBar[] = {{0, "menu1", MF_POPUP, kPopupItems}};
constexpr uikit::MenuTemplate kMenus[] = {{kMenu, kMenuBar}};

constexpr uikit::ResourceTable kTable{kDialogs, kMenus};
constexpr const uikit::ResourceTable* kTables[] = {&kTable};

constexpr uikit::VersionString kStrings[] = {{"FileVersion", "3, 1, 2, 0"}, {"ProductVersion", "3, 1, 2, 0"}};
// The key is the language and the code page written as eight hex digits, 0411 and 04b0. It must
// agree with the pair in kTranslations, from which a reader builds the key.
constexpr uikit::VersionStringTable kStringTables[] = {{"041104b0", kStrings}};
constexpr uikit::VersionTranslation kTranslations[] = {{0x0411, 0x04B0}};
constexpr uikit::VersionBlock kVersion{{3, 1, 2, 0}, {3, 1, 2, 0}, kTranslations, kStringTables};

}  // namespace

const uikit::ModuleResources kTestResources{kTables, &kVersion};
// The same dialogs and menus with a null version pointer, for a module that has no version block.
const uikit::ModuleResources kTestResourcesWithoutVersion{kTables, nullptr};
