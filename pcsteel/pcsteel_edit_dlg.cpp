// The PC-steel entry dialog.
#include "pcsteel_edit_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "number_conversion.h"
#include "numfmt.h"
#include "pcsteel_ids.h"
#include "pcsteel_kikaku.h"

using namespace pcsteel_ids;

CPCSteelEditDlg::CPCSteelEditDlg(CString caption, CWnd* parent)
    : CEditBaseDlg(kEditDialog, parent), m_rec{}, m_strCaption(caption) {
  m_lstCheck.push_back(&m_editYobina);
  m_lstCheck.push_back(&m_editA);
  m_lstCheck.push_back(&m_editTus);
  m_lstCheck.push_back(&m_editTys);
  ClearData();
}

CPCSteelEditDlg::~CPCSteelEditDlg() = default;

void CPCSteelEditDlg::DoDataExchange(CDataExchange* dx) {
  CEditBaseDlg::DoDataExchange(dx);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, kAEdit, m_editA);
  DDX_Control(dx, kNameEdit, m_editYobina);
  DDX_Control(dx, kTusEdit, m_editTus);
  DDX_Control(dx, kTysEdit, m_editTys);
}

BOOL CPCSteelEditDlg::OnInitDialog() {
  CEditBaseDlg::OnInitDialog();
  SetWindowText((m_strCaption + "の編集").GetString());
  return TRUE;
}

void CPCSteelEditDlg::OnOK() { OkWhenAllFilled(kEmptyFieldText); }

bool CPCSteelEditDlg::CheckData() { return true; }

void CPCSteelEditDlg::DataToCtrl() {
  m_editYobina.SetText(NameText(m_rec).GetString());
  m_editA.SetDouble(m_rec.A);
  m_editTus.SetLong(SaturatingToInt(m_rec.Tus));
  m_editTys.SetLong(SaturatingToInt(m_rec.Tys));
}

void CPCSteelEditDlg::CtrlToData() {
  if (!IsAllNotNull()) return;
  // The control takes at most 15 bytes; the copy is bounded by the field
  // whatever it holds, and the rest of the field is cleared.
  const CString name = m_editYobina.GetText();
  const std::size_t length = std::min(std::size_t(name.GetLength()), sizeof m_rec.yobina - 1);
  std::memset(m_rec.yobina, 0, sizeof m_rec.yobina);
  std::memcpy(m_rec.yobina, name.GetString(), length);
  // A as the grid shows it: laid out in 7 characters with 2 figures, read back.
  char text[NUMFMT_TEXT_MAX];
  AdjustPointNum(m_editA.GetDouble(), 7, 2, text);
  m_rec.A = std::strtod(text, nullptr);
  m_rec.Tus = double(m_editTus.GetLong());
  m_rec.Tys = double(m_editTys.GetLong());
}

void CPCSteelEditDlg::ClearData() {
  std::memset(m_rec.yobina, 0, sizeof m_rec.yobina);
  m_rec.A = m_rec.Tus = m_rec.Tys = -1.0;
}
