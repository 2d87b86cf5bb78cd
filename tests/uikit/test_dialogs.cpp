// The test dialogs' exchange and handlers.
#include "test_dialogs.h"

using namespace test_ids;

// A map is searched from the most derived class towards its base. In a DerivedDialog a click on
// kInner therefore reaches OnInnerDerived and never OnInner, while messages its own map lacks fall
// through to the entries here.
BEGIN_MESSAGE_MAP(MainDialog, CDialog)
  ON_WM_SHOWWINDOW()
  ON_WM_CONTEXTMENU()
  ON_BN_CLICKED(kInner, &MainDialog::OnInner)
  ON_BN_CLICKED(kDisabled, &MainDialog::OnDisabled)
  ON_LBN_SELCHANGE(kList, &MainDialog::OnListSelChange)
  ON_LBN_DBLCLK(kList, &MainDialog::OnListDblClk)
  ON_CBN_SELCHANGE(kCombo, &MainDialog::OnComboSelChange)
  ON_EVENT(kNumber, CVel_Edit::kChangeEvent, &MainDialog::OnNumberChanged)
  ON_EVENT(kGrid, CSpreadSheet::kDblClickEvent, &MainDialog::OnGridDblClick)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedDialog, MainDialog)
  ON_BN_CLICKED(kInner, &DerivedDialog::OnInnerDerived)
  ON_BN_CLICKED(kCheck, &DerivedDialog::OnCheck)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(PlainDialog, CDialog)
  ON_BN_CLICKED(kGo, &PlainDialog::OnGo)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CreatableDialog, CDialog)

void MainDialog::DoDataExchange(CDataExchange* dx) {
  // DDX_Control attaches a member to its window, and the member's calls reach the control only
  // after that.
  DDX_Control(dx, kNumber, m_number);
  DDX_Control(dx, kName, m_name);
  DDX_Control(dx, kDecimal, m_decimal);
  DDX_Control(dx, kList, m_list);
  DDX_Control(dx, kCombo, m_combo);
  DDX_Control(dx, kGrid, m_grid);
  // The value lines work in both directions: the members fill the controls at start, and the
  // controls are read back when the dialog saves.
  DDX_Text(dx, kStatic, m_static);
  DDX_Check(dx, kCheck, m_check);
  // Only the group's first button is named. The member is an index from it, so the initial 1
  // selects kRadioB.
  DDX_Radio(dx, kRadioA, m_radio);
}

BOOL MainDialog::OnInitDialog() {
  // The base call comes first because it runs the exchange that attaches m_list and m_combo;
  // AddString needs their windows.
  CDialog::OnInitDialog();
  for (const char* item : {"zero", "one", "two"}) m_list.AddString(item);
  for (const char* item : {"x", "y"}) m_combo.AddString(item);
  events.push_back("init");
  return TRUE;
}

void MainDialog::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  events.push_back(show ? "show" : "hide");
}

void MainDialog::OnInner() {
  InnerDialog inner;
  // Set before DoModal so that the exchange shows it in the edit. OK copies the edited text back,
  // while Cancel leaves "start".
  inner.m_text = "start";
  innerResult = int(inner.DoModal());
  innerText = inner.m_text;
}

// The pattern of the table editors: the cell under the pointer becomes
// active, then the first popup of the menu is tracked.
void MainDialog::OnContextMenu(CWnd* window, CPoint point) {
  if (window != &m_grid) {
    events.push_back("context menu elsewhere");
    return;
  }
  // The point arrives in screen coordinates. The mouse messages need a client copy, whereas
  // TrackPopupMenu below takes the original.
  CPoint client = point;
  m_grid.ScreenToClient(&client);
  // A simulated click makes the cell under the pointer active, so GetActiveRow later reports the
  // row the menu was opened on.
  m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(client.x, client.y));
  m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  CMenu menu;
  menu.LoadMenu(kMenu);
  // TPM_RETURNCMD hands the chosen id back here without sending a command to the dialog. A
  // dismissed menu gives 0 and is recorded as "menu 0".
  const UINT command = UINT(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x,
                                                               point.y, this));
  events.push_back("menu " + std::to_string(command) + " at row " + std::to_string(m_grid.GetActiveRow()));
  menu.DestroyMenu();
}
