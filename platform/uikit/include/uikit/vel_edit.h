#pragma once
// The numeric edit control: CVel_Edit and the one rule that decides what a
// user may type into it. Every backend passes the user's input through
// ValidateVelEditText, so the control holds a value within its data type
// ("int", "double", "CString") and limits whatever draws it. The empty value
// holds both ways: an empty control answers -1 / -1.0 / "", and writing -1,
// -1.0 or "" empties it.
#include <string>
#include <string_view>

#include "uikit/api.h"
#include "uikit/control_properties.h"
#include "uikit/cstring.h"
#include "uikit/wnd.h"

namespace uikit {

// How the control judges the whole text typed so far:
// - Acceptable: a value within the limits ("" is the empty value);
// - Intermediate: may become one by typing on ("-", "1." for a double, "5"
//   when the lower limit is 10); kept while typing, refused when the user leaves
//   the field, which then gets its previous text back;
// - Invalid: no further typing can make it a value (a letter in a number, a
//   second point, a number already beyond the limit, a text longer than the
//   maximum length in code page 932 bytes); the keystroke is refused.
enum class VelInput { Invalid, Intermediate, Acceptable };
UIKIT_API VelInput ValidateVelEditText(const VelEditProperties& properties, std::string_view text);

// The longest numeric text the control takes, in bytes.
constexpr std::size_t kVelNumberTextMax = 24;

UIKIT_API const char* VelDataTypeName(VelDataType type);  // "int", "double", "CString"
// The values a text stands for: the empty text is -1 / -1.0.
UIKIT_API double VelTextToDouble(std::string_view text);
UIKIT_API long VelTextToLong(std::string_view text);
// The text of a value: -1 / -1.0 (and NaN, infinities) give "". Doubles show
// at most 15 significant digits; an "int" control shows a double truncated.
UIKIT_API std::string VelDoubleToText(const VelEditProperties& properties, double value);
UIKIT_API std::string VelLongToText(long value);

}  // namespace uikit

class UIKIT_API CVel_Edit : public CWnd {
 public:
  static constexpr UINT kChangeEvent = 1;  // raised after the user changed the value

  CString GetDataType() const;  // "int", "double", "CString"
  double GetMinValue() const;
  double GetMaxValue() const;
  int GetMaxLength() const;     // "CString": the most bytes a user may type (0: no limit)
  double GetDouble() const;
  void SetDouble(double value);
  long GetLong() const;
  void SetLong(long value);
  CString GetText() const;
  // A program's text: "" empties the control; a numeric control takes only a
  // number (anything else empties it), without the limits, which bind the
  // user's typing.
  void SetText(LPCTSTR text);

  bool AcceptsControl(uikit::ControlKind kind) const override;

 private:
  const uikit::VelEditProperties* Properties(const char* operation) const;
};
