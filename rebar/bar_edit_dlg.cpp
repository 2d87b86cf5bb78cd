// The reinforcing-bar entry dialog.
#include "bar_edit_dlg.h"

#include "number_conversion.h"
#include "rebar_formulas.h"
#include "rebar_ids.h"

namespace {
// Takes one bar's nominal size and diameter from the user and carries them between the two edits
// and m_data. CheckData refuses empty fields first, then runs the diameter through the bar
// formulas and refuses it if a result falls below this limit. DataToCtrl and CtrlToData are the
// two directions of the transfer.
constexpr double kLeastValue = 0.1;  // perimeter cm, area cm², mass kg/m
}

CBarEditDlg::CBarEditDlg(CWnd* parent) : CEditBaseDlg(rebar::kEditDialog, parent) {
  m_lstCheck.push_back(&m_editYobina);
  m_lstCheck.push_back(&m_editD);
  ClearData();
}

CBarEditDlg::~CBarEditDlg() = default;

void CBarEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, rebar::kDiameterEdit, m_editD);
  DDX_Control(dx, rebar::kYobinaEdit, m_editYobina);
}

bool CBarEditDlg::CheckData() {
  bool empty = false;
  if (IsNullCtrl(&m_editYobina)) {
    m_editYobina.SetFocus();
    empty = true;
  }
  if (IsNullCtrl(&m_editD)) {
    m_editD.SetFocus();
    empty = true;
  }
  if (empty) {
    MessageBox("空の項目があります。入力してください。", "ERROR", MB_OK | MB_ICONSTOP);
    return false;
  }
  const double d = m_editD.GetDouble();
  // The mass decides here: d = 4 would give 1.3 cm and 0.1257 cm², but only 0.0987 kg/m, and so be
  // refused.
  if (CalcBarPerimeter(d) < kLeastValue || CalcBarArea(d) < kLeastValue || CalcBarMass(d) < kLeastValue) {
    MessageBox("規格データが不正です。", "ERROR", MB_OK | MB_ICONSTOP);
    m_editD.SetFocus();
    return false;
  }
  return true;
}

void CBarEditDlg::CtrlToData() {
  // Both fields are taken together or not at all: if the test fails, m_data keeps its former
  // values.
  if (!IsAllNotNull()) return;
  m_data.yobina = double(m_editYobina.GetLong());
  m_data.d = m_editD.GetDouble();
}

void CBarEditDlg::DataToCtrl() {
  m_editYobina.SetLong(SaturatingToInt(m_data.yobina));  // -1: empty
  m_editD.SetDouble(m_data.d);
}

void CBarEditDlg::ClearData() { m_data = BarRecord{-1.0, -1.0}; }

void CBarEditDlg::OnOK() { OkWhenAllFilled("入力データが不足しています。"); }
