// The numeric edit control: the rule every backend applies to the user's
// keystrokes and committed texts, the messages that refuse a text, the texts
// of its values, and CVel_Edit over its window.
//
// Sections: number texts | the rule | the commit check | value texts | CVel_Edit.
#include "uikit/vel_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "internal.h"
#include "uikit/cp932.h"
#include "uikit/message_box.h"
#include "uikit/styles.h"
#include "uikit/window.h"

namespace uikit {
namespace {

// ---------------------------------------------------------------- number texts

// The parts of a number text: [-] digits [. digits], at least one digit.
struct NumberText {
  bool valid = false;
  std::size_t integerDigits = 0;   // significant ones: leading zeros left out
  std::size_t fractionDigits = 0;  // significant ones: trailing zeros left out
};

NumberText ReadNumberText(std::string_view text, bool allow_point) {
  NumberText n;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  bool point = false, leading = true;
  std::size_t fraction_end = 0, fraction_count = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      if (point) {
        ++fraction_count;
        if (c != '0') fraction_end = fraction_count;
      } else if (c != '0' || !leading) {
        leading = false;
        ++n.integerDigits;
      }
    } else if (c == '.' && allow_point && !point) {
      point = true;
    } else {
      return n;
    }
  }
  n.fractionDigits = fraction_end;
  n.valid = digits > 0;
  return n;
}

// The value of a text that ReadNumberText found valid.
double NumberValue(std::string_view text) {
  double value = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

bool ValidCp932Text(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(b)) {
      if (i + 1 >= text.size()) return false;
      const unsigned char t = static_cast<unsigned char>(text[++i]);
      if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
    } else if (b < 0x20 || b == 0x7F || b == 0x80 || b == 0xA0 || b >= 0xFD) {
      return false;  // control characters and the bytes code page 932 leaves unassigned
    }
  }
  return true;
}

// The full-width forms a Japanese input method types, in code page 932.
constexpr unsigned char kWideLead = 0x82, kWideZero = 0x4F, kWideNine = 0x58;     // ０..９
constexpr unsigned char kSymbolLead = 0x81, kWidePoint = 0x44, kWideMinus = 0x7C;  // ． and －/−
constexpr unsigned char kWideBlank = 0x40;  // the full-width blank, after kSymbolLead

// The width of the character at text[i]: 2 for a double-byte one.
std::size_t CharWidthAt(std::string_view text, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// A half- or full-width blank at text[i], a character of that width.
bool IsBlankAt(std::string_view text, std::size_t i, std::size_t width) {
  return text[i] == ' ' || (width == 2 && static_cast<unsigned char>(text[i]) == kSymbolLead &&
                            static_cast<unsigned char>(text[i + 1]) == kWideBlank);
}

// A numeric text without the blanks around it, half- and full-width: a
// field reads " 5 " as 5, and blanks only as the empty value. Walked from
// the front, so that a trail byte is never taken for a blank.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t begin = 0, end = 0;
  bool leading = true;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t width = CharWidthAt(text, i);
    if (!IsBlankAt(text, i, width)) {
      if (leading) begin = i;
      leading = false;
      end = i + width;
    }
    i += width;
  }
  return leading ? std::string_view() : text.substr(begin, end - begin);
}

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (!IsCp932LeadByte(b) || i + 1 >= text.size()) {
      folded += text[i];
      continue;
    }
    if (const char half = internal::NumericHalfWidth(b, static_cast<unsigned char>(text[i + 1])))
      folded += half;
    else
      folded.append(text.substr(i, 2));
    ++i;
  }
  return folded;
}

// A limit as a person writes it: 5000, 99999.9, 0.001.
std::string LimitText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- the rule

VelVerdict JudgeVelEditText(const VelEditProperties& p, std::string_view text, bool typed) {
  // What the program put there is the program's concern: a field the user
  // did not touch never blocks a dialog, whatever it holds.
  if (p.dataType == VelDataType::String || !typed) return VelVerdict::Acceptable;
  text = TrimBlanks(text);
  if (text.empty()) return VelVerdict::Acceptable;
  const bool integer = p.dataType == VelDataType::Int;
  const NumberText n = ReadNumberText(text, !integer);
  if (!n.valid) return VelVerdict::NotANumber;
  const double value = NumberValue(text);
  if (!(value >= p.minValue && value <= p.maxValue)) return VelVerdict::OutOfRange;
  if (p.integerDigits > 0) {
    if (n.integerDigits > std::size_t(p.integerDigits)) return VelVerdict::TooManyDigits;
    if (!integer && n.fractionDigits > std::size_t(std::max(p.fractionDigits, 0))) return VelVerdict::TooManyDigits;
  }
  return VelVerdict::Acceptable;
}

std::string VelRefusalText(const VelEditProperties& p, VelVerdict verdict) {
  const bool integer = p.dataType == VelDataType::Int;
  const std::string low = LimitText(p.minValue), high = LimitText(p.maxValue);
  char message[160];
  switch (verdict) {
    case VelVerdict::Acceptable:
      return std::string();
    case VelVerdict::NotANumber:
      std::snprintf(message, sizeof message,
                    integer ? "整数で入力してください（%s ～ %s）。" : "数値で入力してください（%s ～ %s）。",
                    low.c_str(), high.c_str());
      break;
    case VelVerdict::OutOfRange:
      std::snprintf(message, sizeof message,
                    integer ? "%s ～ %s の範囲の整数で入力してください。" : "%s ～ %s の範囲で入力してください。",
                    low.c_str(), high.c_str());
      break;
    case VelVerdict::TooManyDigits:
      if (integer)
        std::snprintf(message, sizeof message, "整数%d桁以内で入力してください。", p.integerDigits);
      else
        std::snprintf(message, sizeof message, "整数部%d桁、小数部%d桁以内で入力してください。", p.integerDigits,
                      std::max(p.fractionDigits, 0));
      break;
  }
  return message;
}

std::optional<std::string> VelTypedText(const VelEditProperties& p, std::string_view typed) {
  if (p.dataType != VelDataType::String) return FoldFullWidth(typed);
  if (p.maxLength > 0 && typed.size() > std::size_t(p.maxLength)) return std::nullopt;
  if (!ValidCp932Text(typed)) return std::nullopt;
  return std::string(typed);
}

// ---------------------------------------------------------------- the commit check

bool CommitVelEdits(const std::vector<Window*>& edits) {
  for (Window* edit : edits) {
    const VelEditProperties* p = edit ? edit->editProperties() : nullptr;
    if (!p || edit->kind() != ControlKind::NumericEdit) continue;
    const VelVerdict verdict = JudgeVelEditText(*p, edit->text(), edit->typedByUser());
    if (verdict == VelVerdict::Acceptable) {
      edit->SetRefusal("");
      continue;
    }
    const std::string message = VelRefusalText(*p, verdict);
    edit->SetRefusal(message);
    Window& dialog = edit->topLevel();
    MessageBox(dialog.Handle(), message.c_str(), "ERROR", MB_OK | MB_ICONSTOP);
    dialog.SetFocus(edit);
    edit->SelectAllText();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- value texts

const char* VelDataTypeName(VelDataType type) {
  switch (type) {
    case VelDataType::Int: return "int";
    case VelDataType::Double: return "double";
    case VelDataType::String: return "CString";
  }
  return "";
}

double VelTextToDouble(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return -1.0;
  if (!ReadNumberText(text, true).valid) return -1.0;
  return NumberValue(text);
}

long VelTextToLong(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return -1;
  long value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size()) return value;
  const double d = VelTextToDouble(text);  // a double's text: truncated, kept within long
  if (std::isnan(d)) return -1;
  if (d >= double(LONG_MAX)) return LONG_MAX;
  if (d <= double(LONG_MIN)) return LONG_MIN;
  return long(d);
}

// Integers beyond 15 digits would not survive the double the control reports.
constexpr double kLargestInteger = 999999999999999.0;

std::string VelDoubleToText(const VelEditProperties& p, double value) {
  if (value == -1.0 || !std::isfinite(value)) return std::string();
  if (p.dataType == VelDataType::Int) {
    const double whole = std::trunc(value);
    if (whole == -1.0) return std::string();
    if (std::fabs(whole) > kLargestInteger) return std::string();
    return std::to_string(static_cast<long long>(whole));
  }
  if (value == 0) return "0";  // never "-0"
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string VelLongToText(long value) { return value == -1 ? std::string() : std::to_string(value); }

namespace internal {

char NumericHalfWidth(unsigned char lead, unsigned char trail) {
  if (lead == kWideLead && trail >= kWideZero && trail <= kWideNine) return char('0' + (trail - kWideZero));
  if (lead == kSymbolLead && trail == kWidePoint) return '.';
  if (lead == kSymbolLead && trail == kWideMinus) return '-';
  return 0;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t width = CharWidthAt(text, i);
    if (!IsBlankAt(text, i, width)) break;
    i += width;
  }
  return text.substr(i);
}

void SetControlText(Window& window, std::string_view text) {
  const VelEditProperties* p = window.editProperties();
  if (window.kind() != ControlKind::NumericEdit || !p) {
    window.SetText(text);
    return;
  }
  // The program's value: taken as it is until the user edits the field, no
  // change of the user's pending, no mark of an earlier refusal.
  window.SetTypedByUser(false);
  window.SetChangePending(false);
  window.SetRefusal("");
  if (p->dataType == VelDataType::String) {
    window.SetText(text);
    return;
  }
  const std::string_view number = TrimBlanks(text);  // a copy of a field's text may carry the user's blanks
  window.SetText(ReadNumberText(number, p->dataType == VelDataType::Double).valid ? number : std::string_view());
}

bool CommitDialogEdits(Window& dialog) {
  std::vector<Window*> edits;
  for (const auto& child : dialog.children())
    if (child->kind() == ControlKind::NumericEdit) edits.push_back(child.get());
  return edits.empty() || CommitVelEdits(edits);
}

}  // namespace internal
}  // namespace uikit

// ---------------------------------------------------------------- CVel_Edit

#if defined(_WIN32)
// A DLL exports only what it defines: the constant's one definition, for
// callers that take its address (a test's comparison by reference).
constexpr long CVel_Edit::kRefusedLong;
#endif

bool CVel_Edit::AcceptsControl(uikit::ControlKind kind) const { return kind == uikit::ControlKind::NumericEdit; }

double CVel_Edit::RefusedDouble() { return std::numeric_limits<double>::quiet_NaN(); }

const uikit::VelEditProperties* CVel_Edit::Properties(const char* operation) const {
  uikit::Window* w = uikit::internal::BoundKind(this, uikit::ControlKind::NumericEdit, operation);
  return w ? w->editProperties() : nullptr;
}

bool CVel_Edit::HandsOut() const {
  return uikit::JudgeVelEditText(*m_hWnd->editProperties(), m_hWnd->text(), m_hWnd->typedByUser()) ==
         uikit::VelVerdict::Acceptable;
}

CString CVel_Edit::GetDataType() const {
  const uikit::VelEditProperties* p = Properties("CVel_Edit::GetDataType");
  return p ? uikit::VelDataTypeName(p->dataType) : "";
}

double CVel_Edit::GetMinValue() const {
  const uikit::VelEditProperties* p = Properties("CVel_Edit::GetMinValue");
  return p ? p->minValue : 0;
}

double CVel_Edit::GetMaxValue() const {
  const uikit::VelEditProperties* p = Properties("CVel_Edit::GetMaxValue");
  return p ? p->maxValue : 0;
}

int CVel_Edit::GetMaxLength() const {
  const uikit::VelEditProperties* p = Properties("CVel_Edit::GetMaxLength");
  return p ? p->maxLength : 0;
}

double CVel_Edit::GetDouble() const {
  if (!Properties("CVel_Edit::GetDouble")) return -1.0;
  return HandsOut() ? uikit::VelTextToDouble(m_hWnd->text()) : RefusedDouble();
}

void CVel_Edit::SetDouble(double value) {
  if (const uikit::VelEditProperties* p = Properties("CVel_Edit::SetDouble"))
    uikit::internal::SetControlText(*m_hWnd, uikit::VelDoubleToText(*p, value));
}

long CVel_Edit::GetLong() const {
  if (!Properties("CVel_Edit::GetLong")) return -1;
  return HandsOut() ? uikit::VelTextToLong(m_hWnd->text()) : kRefusedLong;
}

void CVel_Edit::SetLong(long value) {
  if (Properties("CVel_Edit::SetLong")) uikit::internal::SetControlText(*m_hWnd, uikit::VelLongToText(value));
}

CString CVel_Edit::GetText() const { return Properties("CVel_Edit::GetText") ? CString(m_hWnd->text().c_str()) : CString(); }

void CVel_Edit::SetText(LPCTSTR text) {
  if (Properties("CVel_Edit::SetText")) uikit::internal::SetControlText(*m_hWnd, text ? text : "");
}

bool CVel_Edit::Commit(std::initializer_list<const CVel_Edit*> edits) {
  std::vector<uikit::Window*> windows;
  for (const CVel_Edit* edit : edits)
    if (edit && edit->Properties("CVel_Edit::Commit")) windows.push_back(edit->m_hWnd);
  return uikit::CommitVelEdits(windows);
}
