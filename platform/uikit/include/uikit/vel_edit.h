#pragma once
// The numeric edit control: CVel_Edit and the one rule that decides what it
// takes. Every backend passes the user's keystrokes through VelTypedText and
// judges a committed text with JudgeVelEditText, so the control behaves the
// same whatever draws it:
// - a numeric control ("int", "double") keeps every character typed; it only
//   folds the full-width digits, point and minus of a Japanese input method
//   into ASCII. A text that is not a value it takes stays in the field and is
//   refused visibly when the dialog reads it (CommitVelEdits), never reshaped
//   into another number;
// - a "CString" control refuses the keystroke that would pass its byte limit,
//   a control character, or a character code page 932 cannot hold.
// The empty value holds both ways: an empty control answers -1 / -1.0 / "",
// and writing -1, -1.0 or "" empties it.
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/api.h"
#include "uikit/control_properties.h"
#include "uikit/cstring.h"
#include "uikit/wnd.h"

namespace uikit {

class Window;

// What a control makes of a committed text. Blanks around a number, half-
// or full-width, are no part of it; blanks only are the empty value.
enum class VelVerdict {
  Acceptable,     // a value within the type and limits ("" is the empty value)
  NotANumber,     // not [-]digits (int) or [-]digits[.digits] (double)
  OutOfRange,     // a number beyond the limits
  TooManyDigits,  // more integer or fraction digits than the control's input format allows
};

// Judges a text. `typed`: the user edited it since the program last set the
// field; a value the program set (a stored entry, a calculation, a copy) is
// taken whatever it is, so that an untouched field never blocks a dialog.
// The input-format figures bind only a control that carries them. A
// "CString" control takes every text (its byte limit binds the keystrokes).
UIKIT_API VelVerdict JudgeVelEditText(const VelEditProperties& properties, std::string_view text, bool typed);

// The message that refuses a verdict (code page 932), naming the field's
// type and range ("数値で入力してください（0.1 ～ 99.9）。", "1 ～ 99999.9 の範囲で
// 入力してください。") or its digits; "" when acceptable.
UIKIT_API std::string VelRefusalText(const VelEditProperties& properties, VelVerdict verdict);

// A keystroke: `typed` is the field's whole text as the keystroke leaves it.
// The text the control keeps (full-width digits, point and minus folded into
// ASCII in a numeric control), or nothing when a "CString" control refuses it.
UIKIT_API std::optional<std::string> VelTypedText(const VelEditProperties& properties, std::string_view typed);

// The commit check, run when a dialog reads its fields (OK, and commands such
// as a calculation over some of them): each control in the order given must
// hold a text it takes. The first one that does not gets a message box owned
// by its dialog that says why, then the focus with its text selected; the
// result is false and the caller reads nothing.
UIKIT_API bool CommitVelEdits(const std::vector<Window*>& edits);

UIKIT_API const char* VelDataTypeName(VelDataType type);  // "int", "double", "CString"
// The values a text stands for, blanks around it left out: the empty text
// (or blanks only) is -1 / -1.0.
UIKIT_API double VelTextToDouble(std::string_view text);
UIKIT_API long VelTextToLong(std::string_view text);
// The text of a value: -1 / -1.0 (and NaN, infinities) give "". Doubles show
// at most 15 significant digits; an "int" control shows a double truncated.
UIKIT_API std::string VelDoubleToText(const VelEditProperties& properties, double value);
UIKIT_API std::string VelLongToText(long value);

}  // namespace uikit

class UIKIT_API CVel_Edit : public CWnd {
 public:
  static constexpr UINT kChangeEvent = 1;  // raised when the user leaves the field changed to a value it takes

  // What a control answers while it holds a text it refuses: never the empty
  // value, never a number the user did not type. No dialog stores it: the
  // commit check refuses the text before a handler reads the field.
  static constexpr long kRefusedLong = LONG_MIN;
  static double RefusedDouble();  // NaN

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
  // number, without the blanks around it (anything else empties it), and
  // hands it out whatever its limits until the user edits the field.
  void SetText(LPCTSTR text);

  // The commit check over these controls (see uikit::CommitVelEdits).
  static bool Commit(std::initializer_list<const CVel_Edit*> edits);

  bool AcceptsControl(uikit::ControlKind kind) const override;

 private:
  const uikit::VelEditProperties* Properties(const char* operation) const;
  bool HandsOut() const;  // the text is one the control takes
};
