// The numeric edit control: the validation rule that every backend applies
// to the user's typing, the texts of its values, and CVel_Edit over its window.
#include "uikit/vel_edit.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "internal.h"
#include "uikit/cp932.h"

namespace uikit {
namespace {

// The parts of a number text: [-] digits [. digits].
struct NumberText {
  bool valid = false;  // only these characters, in this order
  bool negative = false;
  bool point = false;
  std::size_t digits = 0;          // all of them
  std::size_t fractionDigits = 0;  // after the point
};

NumberText ReadNumberText(std::string_view text, bool allow_point) {
  NumberText n;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    n.negative = true;
    ++i;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++n.digits;
      if (n.point) ++n.fractionDigits;
    } else if (c == '.' && allow_point && !n.point) {
      n.point = true;
    } else {
      return n;
    }
  }
  n.valid = true;
  return n;
}

// The magnitude of a number text's digits (sign left out).
double Magnitude(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Whether typing further digits after text can give a magnitude within [low, high].
bool CanReach(const NumberText& n, double magnitude, double low, double high, bool integer) {
  if (high < low || high < 0) return false;
  if (low < 0) low = 0;
  if (n.point) {  // only fraction digits follow: [m, m + 10^-f)
    const double step = std::pow(10.0, -double(n.fractionDigits));
    return magnitude + step > low && magnitude <= high;
  }
  // k more integer digits: [m * 10^k, (m + 1) * 10^k), of which an integer
  // control reaches the integers and a double control everything.
  for (std::size_t k = 0; n.digits + k <= kVelNumberTextMax; ++k) {
    const double scale = std::pow(10.0, double(k));
    const double first = magnitude * scale;
    const double end = (magnitude + 1) * scale;
    if (first > high) return false;
    const double last = integer ? end - 1 : end;
    if (integer ? last >= low : end > low) return true;
    if (n.digits == 0) return true;  // no digit yet: any number can follow
  }
  return false;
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

// Integers beyond 15 digits would not survive the double the control reports.
constexpr double kLargestInteger = 999999999999999.0;

}  // namespace

VelInput ValidateVelEditText(const VelEditProperties& p, std::string_view text) {
  if (p.dataType == VelDataType::String) {
    if (p.maxLength > 0 && text.size() > std::size_t(p.maxLength)) return VelInput::Invalid;
    return ValidCp932Text(text) ? VelInput::Acceptable : VelInput::Invalid;
  }
  if (text.empty()) return VelInput::Acceptable;  // the empty value
  if (text.size() > kVelNumberTextMax) return VelInput::Invalid;
  const bool integer = p.dataType == VelDataType::Int;
  const NumberText n = ReadNumberText(text, !integer);
  if (!n.valid) return VelInput::Invalid;
  if (n.negative && p.minValue >= 0) return VelInput::Invalid;  // no negative value is allowed
  if (!n.negative && p.maxValue < 0) return VelInput::Invalid;
  const double magnitude = Magnitude(text);
  if (integer && magnitude > kLargestInteger) return VelInput::Invalid;
  if (n.digits > 0) {
    const double value = n.negative ? -magnitude : magnitude;
    if (value >= p.minValue && value <= p.maxValue) return VelInput::Acceptable;
  }
  // The magnitudes that further typing must reach.
  const double low = n.negative ? -p.maxValue : p.minValue;
  const double high = n.negative ? -p.minValue : p.maxValue;
  return CanReach(n, magnitude, low, high, integer) ? VelInput::Intermediate : VelInput::Invalid;
}

const char* VelDataTypeName(VelDataType type) {
  switch (type) {
    case VelDataType::Int: return "int";
    case VelDataType::Double: return "double";
    case VelDataType::String: return "CString";
  }
  return "";
}

double VelTextToDouble(std::string_view text) {
  double value = -1.0;
  if (text.empty()) return value;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return -1.0;
  return value;
}

long VelTextToLong(std::string_view text) {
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

void SetControlText(Window& window, std::string_view text) {
  const VelEditProperties* p = window.editProperties();
  if (window.kind() != ControlKind::NumericEdit || !p || p->dataType == VelDataType::String) {
    window.SetText(text);
    return;
  }
  const NumberText n = ReadNumberText(text, p->dataType == VelDataType::Double);
  window.SetText(n.valid && n.digits > 0 && text.size() <= kVelNumberTextMax ? text : std::string_view());
}

}  // namespace internal
}  // namespace uikit

// ---------------------------------------------------------------- CVel_Edit

bool CVel_Edit::AcceptsControl(uikit::ControlKind kind) const { return kind == uikit::ControlKind::NumericEdit; }

const uikit::VelEditProperties* CVel_Edit::Properties(const char* operation) const {
  uikit::Window* w = uikit::internal::BoundKind(this, uikit::ControlKind::NumericEdit, operation);
  return w ? w->editProperties() : nullptr;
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
  return Properties("CVel_Edit::GetDouble") ? uikit::VelTextToDouble(m_hWnd->text()) : -1.0;
}

void CVel_Edit::SetDouble(double value) {
  if (const uikit::VelEditProperties* p = Properties("CVel_Edit::SetDouble")) m_hWnd->SetText(uikit::VelDoubleToText(*p, value));
}

long CVel_Edit::GetLong() const { return Properties("CVel_Edit::GetLong") ? uikit::VelTextToLong(m_hWnd->text()) : -1; }

void CVel_Edit::SetLong(long value) {
  if (Properties("CVel_Edit::SetLong")) m_hWnd->SetText(uikit::VelLongToText(value));
}

CString CVel_Edit::GetText() const { return Properties("CVel_Edit::GetText") ? CString(m_hWnd->text().c_str()) : CString(); }

void CVel_Edit::SetText(LPCTSTR text) {
  if (Properties("CVel_Edit::SetText")) uikit::internal::SetControlText(*m_hWnd, text ? text : "");
}
