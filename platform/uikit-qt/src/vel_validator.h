#pragma once
// The numeric edit's keystroke rule in Qt's terms: a QValidator that asks
// uikit's VelTypedText, so the line edit takes exactly what the control takes
// in every backend. A numeric edit keeps every character, the full-width
// digits, point and minus of an input method folded into ASCII as they are
// typed; a "CString" edit refuses, with a beep, what would pass its byte
// limit in code page 932, a control character, or a character code page 932
// cannot hold. Texts the program writes pass untouched.
#include <QValidator>
#include <functional>

#include "uikit/control_properties.h"

namespace uikit::qt {

class VelValidator final : public QValidator {
 public:
  // programWriting: whether the text being validated is the program's.
  VelValidator(const VelEditProperties& properties, std::function<bool()> programWriting, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  VelEditProperties m_properties;
  std::function<bool()> m_programWriting;
};

}  // namespace uikit::qt
