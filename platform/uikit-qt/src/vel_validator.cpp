// The numeric edit's validator.
#include "vel_validator.h"

#include <QToolTip>
#include <QWidget>

#include "text.h"
#include "uikit/backend.h"
#include "uikit/input.h"
#include "uikit/vel_edit.h"

namespace uikit::qt {

VelValidator::VelValidator(const VelEditProperties& properties, std::function<bool()> programWriting, QObject* parent)
    : QValidator(parent), m_properties(properties), m_programWriting(std::move(programWriting)) {}

QValidator::State VelValidator::validate(QString& input, int&) const {
  if (m_programWriting && m_programWriting()) return Acceptable;
  if (m_properties.dataType != VelDataType::String) {
    // Character by character, so that a character code page 932 cannot hold
    // stays as typed (the commit check refuses the text) and the cursor stays.
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (input[i].unicode() < 0x80 || input[i].isSurrogate()) continue;
      const std::string one = ToCp932(QString(input[i]));
      const std::optional<std::string> kept = VelTypedText(m_properties, one);
      if (kept && *kept != one && kept->size() == 1) input[i] = QLatin1Char((*kept)[0]);
    }
    return Acceptable;
  }
  const bool fits = FitsCp932(input);
  const std::string typed = fits ? ToCp932(input) : std::string();
  if (fits && VelTypedText(m_properties, typed)) return Acceptable;
  Beep();
  // Under X there may be no bell: a text too long for the field says so at it.
  auto* field = qobject_cast<QWidget*>(parent());
  if (field && m_properties.maxLength > 0 && fits && typed.size() > std::size_t(m_properties.maxLength))
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), FromCp932(input::ByteLimitTip(m_properties)),
                       field);
  return Invalid;
}

}  // namespace uikit::qt
