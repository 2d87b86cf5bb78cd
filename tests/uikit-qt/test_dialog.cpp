// The test dialog's template, menu and handlers.
#include "test_dialog.h"

#include "resources.h"
#include "uikit/data_exchange.h"
#include "uikit/menu.h"
#include "uikit/message_map.h"
#include "uikit/styles.h"

namespace {
using namespace test_ids;
using uikit::ControlKind;

constexpr uikit::VelEditProperties kNumberRules{uikit::VelDataType::Int, 0, 100, 0};
constexpr uikit::VelEditProperties kDecimalRules{uikit::VelDataType::Double, -5, 12.5, 0, 2, 1, true};
constexpr uikit::VelEditProperties kNameRules{uikit::VelDataType::String, 0, 0, 10};
// With kGridColumns as the array's size, one entry too many fails to compile, while one too few
// leaves a blank column at the end without a warning.
constexpr uikit::GridColumn kColumns[kGridColumns] = {{"呼び名", 40}, {"H", 24}, {"B", 24}, {"t1", 24}, {"t2", 24},
                                                      {"r", 24},      {"A", 30}, {"W", 30}, {"Ix", 34}, {"Iy", 34}};
constexpr uikit::GridProperties kGridProperties{kColumns, 0, {}, 24};

constexpr DWORD kTab = WS_TABSTOP;
// kNumber, kDecimal, kName and kGrid point at the constants above, which must therefore outlive
// the template. WS_GROUP on kRadioA opens the group that kRadioB, without it, belongs to. kHeader
// has no tab stop.
constexpr uikit::ControlTemplate kControls[] = {
    {ControlKind::NumericEdit, kNumber, "", 7, 7, 50, 12, WS_BORDER | kTab, &kNumberRules},
    {ControlKind::NumericEdit, kDecimal, "", 62, 7, 50, 12, WS_BORDER | kTab, &kDecimalRules},
    {ControlKind::NumericEdit, kName, "", 117, 7, 60, 12, WS_BORDER | kTab, &kNameRules},
    {ControlKind::Label, kUnit, "(cm{^2})", 182, 9, 30, 10, 0},
    {ControlKind::Button, kCheck, "確認(&K)", 7, 24, 50, 10, BS_AUTOCHECKBOX | kTab},
    {ControlKind::Button, kRadioA, "甲", 62, 24, 30, 10, BS_AUTORADIOBUTTON | WS_GROUP | kTab},
    {ControlKind::Button, kRadioB, "乙", 97, 24, 30, 10, BS_AUTORADIOBUTTON},
    {ControlKind::Grid, kGrid, "", 7, 40, 330, 120, kTab, nullptr, &kGridProperties},
    {ControlKind::Button, kHeader, "外径", 7, 166, 40, 14, 0},
    {ControlKind::Button, kFinish, "終了(&E)", 177, 166, 50, 14, kTab},
    {ControlKind::Button, IDOK, "OK", 232, 166, 50, 14, BS_DEFPUSHBUTTON | kTab},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 287, 166, 50, 14, kTab},
};
// Header buttons above it name the columns: no header row, no row headers.
constexpr uikit::GridProperties kBareGridProperties{{kColumns, 3}, 2, {}, 0, false};
constexpr uikit::ControlTemplate kBareControls[] = {
    {ControlKind::Grid, kBareGrid, "", 7, 7, 150, 60, kTab, nullptr, &kBareGridProperties},
    {ControlKind::Button, IDOK, "OK", 107, 72, 50, 14, BS_DEFPUSHBUTTON | kTab},
};
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};
constexpr DWORD kStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The sizes follow from the controls and a margin of 7: IDCANCEL ends at 287 + 50 = 337 across and
// 166 + 14 = 180 down, which gives 344 by 187. Moving the outermost control means changing these
// too.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kDialog, "試験の窓", 0, 0, 344, 187, kStyle, kFont, kControls},
    {kBareDialog, "見出しのない表", 0, 0, 164, 93, kStyle, kFont, kBareControls},
};

constexpr uikit::MenuItemTemplate kPopup[] = {
    {kAdd, "追加(&I)", 0, {}},
    {kEdit, "編集(&E)", MF_GRAYED, {}},
    {0, nullptr, MF_SEPARATOR, {}},
    {kDelete, "削除(&D)", 0, {}},
};
// The bar's single entry is the popup, so index 0 in OnContextMenu reaches kPopup.
constexpr uikit::MenuItemTemplate kMenuBar[] = {{0, "menu1", MF_POPUP, kPopup}};
constexpr uikit::MenuTemplate kMenus[] = {{kMenu, kMenuBar}};

constexpr uikit::ResourceTable kTable{kDialogs, kMenus};
const uikit::ResourceTable* const kTables[] = {&kTable, &kFrameworkResources};
const uikit::ModuleResources kResources{kTables, nullptr};

}  // namespace

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_EVENT(kNumber, CVel_Edit::kChangeEvent, &TestDialog::OnNumberChanged)
ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &TestDialog::OnGridDblClick)
ON_BN_CLICKED(kFinish, &TestDialog::OnFinish)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void TestDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Binds each member to its control; the handlers below read the members, so a control without
  // its line here cannot be used through them.
  DDX_Control(dx, kNumber, m_number);
  DDX_Control(dx, kDecimal, m_decimal);
  DDX_Control(dx, kName, m_name);
  DDX_Control(dx, kGrid, m_grid);
}

BOOL TestDialog::OnInitDialog() {
  // Comes before the hook because it runs the data exchange: by the time onInit is called, the
  // members are bound and the controls exist.
  CDialog::OnInitDialog();
  if (onInit) onInit(*this);
  return TRUE;
}

void TestDialog::OnOK() {
  // Copied while the controls still exist, so that a test can read the values after DoModal
  // returns. A cancelled dialog leaves them as they were.
  number = m_number.GetLong();
  decimal = m_decimal.GetDouble();
  name = m_name.GetText();
  CDialog::OnOK();
}

// As the table editors do: the cell under the pointer becomes active, then
// the menu's first popup is tracked and its command returned.
void TestDialog::OnContextMenu(CWnd* window, CPoint point) {
  if (window != &m_grid) return;
  // The menu needs the screen position later, so only a copy is converted to the grid's own
  // coordinates, which the mouse messages carry.
  CPoint client = point;
  m_grid.ScreenToClient(&client);
  m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(client.x, client.y));
  m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  // Read after the simulated click and before the menu opens, so it holds the row the click chose,
  // whatever is picked afterwards.
  activeRowAtMenu = m_grid.GetActiveRow();
  CMenu menu;
  menu.LoadMenu(kMenu);
  menuCommand =
      UINT(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this));
}

// The scope takes the module's address, so module has to be declared before scope: members are
// built in the order of declaration and destroyed in reverse.
QtDialogTest::QtDialogTest() : module("qttest", &anchor, &kResources), scope(&module) {}
