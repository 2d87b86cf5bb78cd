#pragma once
// Dialog classes over the test templates, recording what reaches them.
#include <string>
#include <vector>

#include "test_resources.h"
#include "uikit/controls.h"
#include "uikit/data_exchange.h"
#include "uikit/menu.h"
#include "uikit/spreadsheet.h"
#include "uikit/vel_edit.h"

// Dialog 200: one text exchanged with m_text.
class InnerDialog : public CDialog {
 public:
  InnerDialog() : CDialog(test_ids::kInnerDialog) {}
  CString m_text;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, test_ids::kInnerText, m_text); }
};

// Dialog 100 with a member for every control and a handler for every message.
class MainDialog : public CDialog {
 public:
  MainDialog() : CDialog(test_ids::kMain) {}

  CVel_Edit m_number, m_name, m_decimal;
  CListBox m_list;
  CComboBox m_combo;
  CSpreadSheet m_grid;
  CString m_static = "bound";
  int m_check = BST_UNCHECKED;
  int m_radio = 1;

  std::vector<std::string> events;
  int innerResult = 0;
  CString innerText;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnShowWindow(BOOL show, UINT status);
  void OnContextMenu(CWnd* window, CPoint point);
  void OnInner();
  void OnListSelChange() { events.push_back("list sel " + std::to_string(m_list.GetCurSel())); }
  void OnListDblClk() { events.push_back("list dblclk " + std::to_string(m_list.GetCurSel())); }
  void OnComboSelChange() { events.push_back("combo sel " + std::to_string(m_combo.GetCurSel())); }
  void OnDisabled() { events.push_back("disabled clicked"); }
  void OnNumberChanged() { events.push_back("number changed to " + std::to_string(m_number.GetLong())); }
  void OnGridDblClick(long col, long row) {
    events.push_back("grid dblclick " + std::to_string(col) + "," + std::to_string(row));
  }

  DECLARE_MESSAGE_MAP()
};

// Chained to MainDialog's map: overrides one handler, adds one.
class DerivedDialog : public MainDialog {
 protected:
  void OnInnerDerived() { events.push_back("derived inner"); }
  void OnCheck() { events.push_back("derived check"); }
  DECLARE_MESSAGE_MAP()
};

// Dialog 300: its default button "Go" ends the run with 42.
class PlainDialog : public CDialog {
 public:
  PlainDialog() : CDialog(test_ids::kPlain) {}

 protected:
  void OnGo() { EndDialog(42); }
  DECLARE_MESSAGE_MAP()
};

// A dialog whose exchange names a control the template lacks, or binds a
// member of the wrong class.
class BadExchangeDialog : public CDialog {
 public:
  explicit BadExchangeDialog(int id) : CDialog(test_ids::kInnerDialog), m_id(id) {}
  CComboBox m_combo;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, m_id, m_combo); }
  int m_id;
};

// A dialog the class library can create by its run-time class.
class CreatableDialog : public CDialog {
  DECLARE_DYNCREATE(CreatableDialog)

 public:
  CreatableDialog() : CDialog(test_ids::kInnerDialog) {}
};
