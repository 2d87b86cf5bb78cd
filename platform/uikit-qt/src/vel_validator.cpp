// The numeric edit's validator.
#include "vel_validator.h"

#include "text.h"
#include "uikit/vel_edit.h"

namespace uikit::qt {

VelValidator::VelValidator(const VelEditProperties& properties, QObject* parent)
    : QValidator(parent), m_properties(properties) {}

QValidator::State VelValidator::validate(QString& input, int&) const {
  // Tested before the conversion, which would turn a character without a code page 932 form into
  // '?' and hide it from the rule below.
  if (!FitsCp932(input)) return Invalid;
  switch (ValidateVelEditText(m_properties, ToCp932(input))) {
    case VelInput::Acceptable: return Acceptable;
    case VelInput::Intermediate: return Intermediate;
    case VelInput::Invalid: break;
  }
  return Invalid;
}

}  // namespace uikit::qt
