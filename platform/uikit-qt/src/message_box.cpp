// Message boxes: the system's icon, buttons and texts in a QMessageBox whose
// buttons read as they do on a Japanese desktop; the button chosen is the
// answer, and a box closed another way gives the answer that changes nothing.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "qt_backend.h"
#include "text.h"

namespace uikit::qt {
namespace {

QMessageBox::Icon IconOf(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonChoice {
  int answer;
  const char* text;  // UTF-8
  QMessageBox::ButtonRole role;
};

std::vector<ButtonChoice> ButtonsOf(UINT style) {
  const ButtonChoice ok{IDOK, "OK", QMessageBox::AcceptRole};
  const ButtonChoice cancel{IDCANCEL, u8"キャンセル", QMessageBox::RejectRole};
  const ButtonChoice yes{IDYES, u8"はい(&Y)", QMessageBox::YesRole};
  const ButtonChoice no{IDNO, u8"いいえ(&N)", QMessageBox::NoRole};
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    default: return {ok};
  }
}

}  // namespace

int RunMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  QMessageBox box(parent);
  box.setWindowTitle(FromCp932(request.caption));
  box.setTextFormat(Qt::PlainText);  // a name may hold '<'
  box.setText(FromCp932(request.text));
  box.setIcon(IconOf(request.style));
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const ButtonChoice& choice : ButtonsOf(request.style)) {
    QAbstractButton* button = box.addButton(Own(choice.text), choice.role);
    answers.emplace_back(button, choice.answer);
  }
  // The first button is the default one; Esc is Cancel's, or the only button's.
  box.setDefaultButton(qobject_cast<QPushButton*>(answers.front().first));
  for (const auto& [button, answer] : answers)
    if (answer == IDCANCEL || answers.size() == 1) box.setEscapeButton(button);
  box.exec();
  // The owner takes the keyboard back, its focus where it was left (a window
  // system without a window manager does not hand it back by itself).
  if (parent) parent->window()->activateWindow();
  for (const auto& [button, answer] : answers)
    if (box.clickedButton() == button) return answer;
  return DefaultAnswer(request.style);
}

}  // namespace uikit::qt
