#pragma once
// The numeric edit's keystroke rule in Qt's terms: a QValidator that asks
// uikit's ValidateVelEditText, so the line edit takes exactly what the
// control takes in every backend (type, limits, length in code page 932
// bytes), and refuses a character code page 932 cannot hold.
#include <QValidator>

#include "uikit/control_properties.h"

namespace uikit::qt {

class VelValidator final : public QValidator {
 public:
  VelValidator(const VelEditProperties& properties, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  VelEditProperties m_properties;
};

}  // namespace uikit::qt
