// The H-section entry dialog.
#include "hbeam_edit_dlg.h"

#include <algorithm>

#include "hbeam_formulas.h"
#include "hbeam_ids.h"
#include "hbeam_kikaku.h"
#include "number_conversion.h"

using namespace hbeam;

// Moves one H-section entry between m_data and fifteen edits, and computes the eight section
// properties from the five dimensions on request. DataToCtrl and CtrlToData are the two
// directions; -1.0 stands for an empty field in m_data. The calculate button commits the dimension
// edits, runs CheckData, asks for confirmation and then writes its results straight into the
// edits, so m_data does not change until CtrlToData runs. A change of a nominal size also fills
// the matching dimension while that is still empty.
BEGIN_MESSAGE_MAP(CHBeamEditDlg, CEditBaseDlg)
  ON_BN_CLICKED(kCalc, &CHBeamEditDlg::OnCalc)
  ON_EVENT(kYobinaHEdit, CVel_Edit::kChangeEvent, &CHBeamEditDlg::OnYobinaHEvent)
  ON_EVENT(kYobinaBEdit, CVel_Edit::kChangeEvent, &CHBeamEditDlg::OnYobinaBEvent)
END_MESSAGE_MAP()

namespace {
constexpr const char* kErrorCaption = "ERROR";
constexpr UINT kErrorBox = MB_OK | MB_ICONSTOP;
}  // namespace

CHBeamEditDlg::CHBeamEditDlg(CWnd* parent) : CEditBaseDlg(kEditDialog, parent) {
  // HBeamData order: the empty-field test names the first empty one in it.
  for (CVel_Edit* edit : {&m_editYobinaH, &m_editYobinaB, &m_editH, &m_editB, &m_editT1, &m_editT2, &m_editR,
                          &m_editA, &m_editW, &m_editIx, &m_editIy, &m_editix, &m_editiy, &m_editZx, &m_editZy})
    m_lstCheck.push_back(edit);
  // Inside a constructor the virtual call resolves to this class's own ClearData, so a new dialog
  // starts with -1.0 in each field of m_data; the edits themselves are not touched.
  ClearData();
}

CHBeamEditDlg::~CHBeamEditDlg() = default;

void CHBeamEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, kAEdit, m_editA);
  DDX_Control(dx, kBEdit, m_editB);
  DDX_Control(dx, kYobinaBEdit, m_editYobinaB);
  DDX_Control(dx, kHEdit, m_editH);
  DDX_Control(dx, kYobinaHEdit, m_editYobinaH);
  DDX_Control(dx, kIxEdit, m_editIx);
  DDX_Control(dx, kixEdit, m_editix);
  DDX_Control(dx, kIyEdit, m_editIy);
  DDX_Control(dx, kiyEdit, m_editiy);
  DDX_Control(dx, kREdit, m_editR);
  DDX_Control(dx, kT1Edit, m_editT1);
  DDX_Control(dx, kT2Edit, m_editT2);
  DDX_Control(dx, kWEdit, m_editW);
  DDX_Control(dx, kZxEdit, m_editZx);
  DDX_Control(dx, kZyEdit, m_editZy);
}

// Tests in a fixed order and stops at the first broken relation, with the focus on a field to
// correct. For 200 × 100 with t1 5.5, t2 8 and r 8 the limits are t1 < 100, t2 < 100 and r <
// min(92, 47.25), so the section passes.
bool CHBeamEditDlg::CheckData() {
  // Every empty dimension takes the focus in turn: the last one keeps it.
  bool missing = false;
  for (CVel_Edit* edit : {&m_editT1, &m_editB, &m_editT2, &m_editH, &m_editR}) {
    if (IsNullCtrl(edit)) {
      edit->SetFocus();
      missing = true;
    }
  }
  if (missing) {
    MessageBox("標準断面寸法のデータが不足しています。\n計算が行えません", kErrorCaption, kErrorBox);
    return false;
  }
  const double H = double(m_editH.GetLong());
  const double B = double(m_editB.GetLong());
  const double r = double(m_editR.GetLong());
  const double t1 = m_editT1.GetDouble();
  const double t2 = m_editT2.GetDouble();
  // The relations are written as negated comparisons, so a NaN thickness fails them as well.
  if (!(t1 < B)) {
    MessageBox("不適当な値です。B > t1 でなければなりません。", kErrorCaption, kErrorBox);
    m_editT1.SetFocus();
    return false;
  }
  if (!(H / 2 > t2)) {
    MessageBox("不適当な値です。H/2 > t2 でなければなりません。", kErrorCaption, kErrorBox);
    m_editT2.SetFocus();
    return false;
  }
  // The fillet has to fit beside the web: H/2 - t2 is half the clear height between the flanges,
  // B/2 - t1/2 the flange's overhang on one side. Equality is refused too.
  if (!(r < std::min(H / 2 - t2, B / 2 - t1 / 2))) {
    MessageBox("rの値が不適当です。正しい値を入力して下さい", kErrorCaption, kErrorBox);
    m_editR.SetFocus();
    return false;
  }
  return true;
}

void CHBeamEditDlg::OnCalc() {
  // The calculation reads the five dimensions only: a text one of them
  // refuses stops it, as OK would; the properties it replaces may hold anything.
  if (!CVel_Edit::Commit({&m_editH, &m_editB, &m_editT1, &m_editT2, &m_editR})) return;
  if (!CheckData()) return;
  if (MessageBox("標準断面寸法から断面特性（断面積・単位質量含）を算出します", "確認", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  const double H = double(m_editH.GetLong());
  const double B = double(m_editB.GetLong());
  const double r = double(m_editR.GetLong());
  const double t1 = m_editT1.GetDouble();
  const double t2 = m_editT2.GetDouble();
  constexpr double kNoLoss = 0.0;
  // Each value is shown before the next is computed; the first failure
  // leaves its own field and the later ones as they were.
  auto show = [this](CVel_Edit& edit, double value) {
    // The formulas report a failure as -2.0, and a valid result is at least 1, so the sign is
    // enough to tell them apart.
    if (value < 0) {
      MessageBox("現在の標準断面寸法では計算範囲外の為、計算が行えません。", kErrorCaption, kErrorBox);
      return false;
    }
    edit.SetDouble(value);
    return true;
  };
  // The mass comes from the area already rounded to four digits: 200 × 100 × 5.5 × 8 with r 8
  // gives 26.66912, rounded to 26.67, and 0.785 × 26.67 = 20.936 gives 20.9. If the area fails, ||
  // skips the mass.
  const double A = CalcArea(H, B, t1, t2, r, kNoLoss);
  if (!show(m_editA, A) || !show(m_editW, CalcMass(A))) return;
  using Formula = double (*)(double, double, double, double, double, double);
  const std::pair<CVel_Edit*, Formula> properties[] = {{&m_editIx, CalcIx},     {&m_editIy, CalcIy},
                                                       {&m_editix, CalcRadiusX}, {&m_editiy, CalcRadiusY},
                                                       {&m_editZx, CalcZx},     {&m_editZy, CalcZy}};
  for (const auto& [edit, formula] : properties)
    if (!show(*edit, formula(H, B, t1, t2, r, kNoLoss))) return;
}

void CHBeamEditDlg::OnYobinaHEvent(void*) {
  // Copies while H is empty, so a height already entered is kept when the nominal one changes.
  if (IsNullCtrl(&m_editH)) m_editH.SetLong(m_editYobinaH.GetLong());
}

void CHBeamEditDlg::OnYobinaBEvent(void*) {
  if (IsNullCtrl(&m_editB)) m_editB.SetText(m_editYobinaB.GetText());
}

void CHBeamEditDlg::CtrlToData() {
  // With one edit empty nothing is copied and m_data keeps its former values, so a half-filled
  // entry does not mix with the old one.
  if (!IsAllNotNull()) return;
  m_data.yobinaH = double(m_editYobinaH.GetLong());
  m_data.yobinaB = double(m_editYobinaB.GetLong());
  m_data.H = double(m_editH.GetLong());
  m_data.B = double(m_editB.GetLong());
  m_data.t1 = m_editT1.GetDouble();
  m_data.t2 = m_editT2.GetDouble();
  m_data.r = double(m_editR.GetLong());
  m_data.A = m_editA.GetDouble();
  m_data.W = m_editW.GetDouble();
  m_data.Ix = m_editIx.GetDouble();
  m_data.Iy = m_editIy.GetDouble();
  m_data.ix = m_editix.GetDouble();
  m_data.iy = m_editiy.GetDouble();
  m_data.Zx = m_editZx.GetDouble();
  m_data.Zy = m_editZy.GetDouble();
}

void CHBeamEditDlg::DataToCtrl() {
  // Truncated toward zero: -1.0 stays the empty value -1.
  m_editYobinaH.SetLong(SaturatingToInt(m_data.yobinaH));
  m_editYobinaB.SetLong(SaturatingToInt(m_data.yobinaB));
  m_editH.SetLong(SaturatingToInt(m_data.H));
  m_editB.SetLong(SaturatingToInt(m_data.B));
  m_editT1.SetDouble(m_data.t1);
  m_editT2.SetDouble(m_data.t2);
  m_editR.SetLong(SaturatingToInt(m_data.r));
  m_editA.SetDouble(m_data.A);
  m_editW.SetDouble(m_data.W);
  m_editIx.SetDouble(m_data.Ix);
  m_editIy.SetDouble(m_data.Iy);
  m_editix.SetDouble(m_data.ix);
  m_editiy.SetDouble(m_data.iy);
  m_editZx.SetDouble(m_data.Zx);
  m_editZy.SetDouble(m_data.Zy);
}

void CHBeamEditDlg::ClearData() {
  for (double HBeamData::*field : hbeam::kDataFields) m_data.*field = -1.0;
}

void CHBeamEditDlg::OnOK() { OkWhenAllFilled(kEmptyFieldText); }
