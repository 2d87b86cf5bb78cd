// Rounding and number texts, done in decimal on the 15 significant digits a
// double shows, so that what the user typed (2.675) is what gets rounded.
// Grids call this per cell, so the digits are found and read back with exact
// integer arithmetic where they fit, and with to_chars/from_chars elsewhere.
#include "numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace {

constexpr int kSig = 15;  // digits a double is taken at
constexpr int kTextLen = NUMFMT_TEXT_MAX - 1;

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr u64 kPow10[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
};
constexpr u64 kSigLow = kPow10[kSig - 1];  // the smallest 15-digit integer, 10^14
constexpr u64 kSigHigh = kPow10[kSig];     // 10^15

enum class Tie { AwayFromZero, ToEven };

// A finite double as "%.14e" prints it: d is its 15 digits as an integer in
// [10^14, 10^15), its leading digit at 10^exp; d == 0 for a zero.
struct Digits {
  bool neg;
  u64 d;
  int exp;
};

// Where the exact integer path below holds: from 1e-7 the 53-bit significand
// times 10^(14 - exp), exp >= -8, stays within 128 bits; below 1e15 a double
// is significand / 2^shift with shift >= 3, so there is a fraction to round.
constexpr double kExactLow = 1e-7;
constexpr double kExactHigh = 1e15;
constexpr int kMaxScale = kSig - 1 + 8;  // 10^(14 - exp) for the lowest exp, -8

struct Scales {
  u128 p[kMaxScale + 1];
};
constexpr Scales MakeScales() {
  Scales s{};
  s.p[0] = 1;
  for (int k = 1; k <= kMaxScale; ++k) s.p[k] = s.p[k - 1] * 10;
  return s;
}
constexpr Scales kScale = MakeScales();  // 10^0 .. 10^kMaxScale

// The 15 digits of a in [1e-7, 1e15), rounded as printf rounds the exact
// binary value: to nearest, an exact tie to the even digit.
Digits ExactDigits(double a) {
  u64 bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // a > 0: no sign bit
  const u64 significand = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int shift = 1075 - biased;  // a = significand / 2^shift, shift in 3..76
  const int binary_exp = biased - 1023;
  // floor(binary_exp * log10(2)) (an arithmetic shift, also below zero):
  // the decimal exponent or one below it.
  int exp = (binary_exp * 78913) >> 18;

  u128 n = significand * kScale.p[kSig - 1 - exp];
  u64 d = static_cast<u64>(n >> shift);
  if (d >= kSigHigh) {  // the estimate was one low
    ++exp;
    n = significand * kScale.p[kSig - 1 - exp];
    d = static_cast<u64>(n >> shift);
  }
  const u128 rest = n & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (rest > half || (rest == half && (d & 1) != 0)) ++d;
  if (d == kSigHigh) {  // 9.99...95 -> 1.00...0e(exp+1)
    d = kSigLow;
    ++exp;
  }
  return Digits{false, d, exp};
}

// The same from to_chars, which prints exactly what printf("%.14e") prints.
Digits PrintedDigits(double a) {
  char buf[32];
  const char* end = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, kSig - 1).ptr;
  // "d.dddddddddddddde+XX"
  u64 d = static_cast<u64>(buf[0] - '0');
  for (int i = 2; i < kSig + 1; ++i) d = d * 10 + static_cast<u64>(buf[i] - '0');
  const char* sign = buf + kSig + 2;  // the exponent's
  const bool neg_exp = *sign == '-';
  int exp = 0;
  for (const char* c = sign + 1; c < end; ++c) exp = exp * 10 + (*c - '0');
  return Digits{false, d, neg_exp ? -exp : exp};
}

Digits DigitsOf(double v) {
  const double a = std::fabs(v);
  if (a == 0) return Digits{false, 0, 0};
  Digits x = a >= kExactLow && a < kExactHigh ? ExactDigits(a) : PrintedDigits(a);
  x.neg = std::signbit(v);
  return x;
}

// The decimal number (-1)^neg * n * 10^exp; n == 0 is zero.
struct Decimal {
  bool neg;
  u64 n;
  int exp;
};

// x rounded at the decimal position p (keeps the digits at 10^p and above).
Decimal RoundAt(const Digits& x, long long p, Tie tie) {
  if (x.d == 0) return Decimal{false, 0, 0};
  const long long keep = x.exp - p + 1;  // digits of x at 10^p and above
  if (keep >= kSig)                      // nothing below the unit
    return Decimal{x.neg, x.d, x.exp - (kSig - 1)};
  if (keep < 0)  // below half the unit
    return Decimal{false, 0, static_cast<int>(p)};

  const u64 cut = kPow10[kSig - keep];
  u64 n = x.d / cut;
  const u64 rest = x.d % cut;
  const u64 half = cut / 2;
  // An exact half goes to the even multiple under ToEven (0 is even).
  if (rest > half || (rest == half && (tie == Tie::AwayFromZero || n % 2 == 1))) ++n;
  return Decimal{x.neg && n > 0, n, static_cast<int>(p)};
}

void TrimZeros(Decimal& r) {
  while (r.n > 0 && r.n % 10 == 0) {
    r.n /= 10;
    ++r.exp;
  }
}

// Nearest double; false when it lies beyond the range of double.
bool ToDouble(const Decimal& r, double& out) {
  if (r.n == 0) {
    out = 0.0;
    return true;
  }
  // n <= 10^15 and 10^|exp| are exact doubles, so one multiplication or
  // division rounds n * 10^exp correctly, as a decimal reader does.
  static constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kMaxExact = 22;
  double v;
  if (r.exp >= 0 && r.exp <= kMaxExact) {
    v = static_cast<double>(r.n) * kExactPow10[r.exp];
  } else if (r.exp < 0 && r.exp >= -kMaxExact) {
    v = static_cast<double>(r.n) / kExactPow10[-r.exp];
  } else {
    constexpr int kDigitsMax = 20;  // of any 64-bit n
    char buf[kDigitsMax + 16];
    char* o = std::to_chars(buf, buf + kDigitsMax, r.n).ptr;
    *o++ = 'e';
    o = std::to_chars(o, buf + sizeof buf, r.exp).ptr;
    const std::from_chars_result read = std::from_chars(buf, o, v);
    if (read.ec == std::errc::result_out_of_range) {
      if (r.exp > 0)  // beyond DBL_MAX
        return false;
      v = 0.0;  // below the least denormal: zero, as strtod reads it
    }
  }
  out = r.neg ? -v : v;
  return true;
}

// The value itself as its 15 digits show it.
bool Normalised(double v, double& out) {
  const Digits x = DigitsOf(v);
  return ToDouble(RoundAt(x, static_cast<long long>(x.exp) - (kSig - 1), Tie::AwayFromZero), out);
}

// Power-of-ten unit: its exponent; otherwise false.
bool PowerOfTen(const Digits& u, int& p) {
  if (u.d != kSigLow) return false;
  p = u.exp;
  return true;
}

// The units the editors round at, as their literals compile: their exponent
// without finding their digits. Any other unit takes the general path.
bool CommonPowerOfTen(double unit, int& p) {
  static constexpr struct {
    double unit;
    int p;
  } kCommon[] = {{1, 0}, {0.1, -1}, {0.01, -2}, {0.001, -3}};
  for (const auto& c : kCommon) {
    if (unit == c.unit) {
      p = c.p;
      return true;
    }
  }
  return false;
}

bool ValidUnit(double unit) { return std::isfinite(unit) && unit > 0; }

double RoundUnit(double value, double unit, Tie tie) {
  if (!std::isfinite(value) || !ValidUnit(unit)) return value;
  int p;
  bool power = CommonPowerOfTen(unit, p);
  double u = unit;
  if (!power) {
    if (!Normalised(unit, u) || u <= 0) return value;
    power = PowerOfTen(DigitsOf(u), p);
  }
  double out;
  if (power) return ToDouble(RoundAt(DigitsOf(value), p, tie), out) ? out : value;

  const double q = value / u;
  if (!std::isfinite(q))  // the unit is far below the 15 digits
    return Normalised(value, out) ? out : value;
  double count;
  if (!ToDouble(RoundAt(DigitsOf(q), 0, tie), count)) return value;
  const double product = count * u;
  if (!std::isfinite(product) || !Normalised(product, out)) return value;
  return out;
}

// Plain text of r with exactly `frac` fraction digits; r must have no
// digits below 10^-frac. False when it would not fit kTextLen.
bool PlainText(const Decimal& r, int frac, char* out) {
  char n[24];  // the digits of r.n, none when zero
  const int len = r.n > 0 ? static_cast<int>(std::to_chars(n, n + sizeof n, r.n).ptr - n) : 0;
  const long long top = len > 0 ? static_cast<long long>(len) - 1 + r.exp : 0;
  const long long high = top > 0 ? top : 0;  // highest integer position
  const long long size = (r.neg ? 1 : 0) + high + 1 + (frac > 0 ? frac + 1 : 0);
  if (size > kTextLen) return false;

  // Digit of r at position 10^q.
  auto digit = [&](long long q) {
    const long long i = len - 1 - (q - r.exp);
    return (i >= 0 && i < len) ? n[i] : '0';
  };
  char* o = out;
  if (r.neg) *o++ = '-';
  for (long long q = high; q >= 0; --q) *o++ = digit(q);
  if (frac > 0) {
    *o++ = '.';
    for (long long q = -1; q >= -frac; --q) *o++ = digit(q);
  }
  *o = '\0';
  return true;
}

// Plain text of value rounded at 10^-frac, halves away from zero.
bool FixedText(double value, int frac, char* out) {
  if (frac > kTextLen) return false;
  return PlainText(RoundAt(DigitsOf(value), -static_cast<long long>(frac), Tie::AwayFromZero), frac, out);
}

int ClampDigits(int digits) { return digits < 1 ? 1 : digits > kSig ? kSig : digits; }

bool ValidText(double value, int digits, char* out) {
  const Digits x = DigitsOf(value);
  Decimal r = RoundAt(x, static_cast<long long>(x.exp) - ClampDigits(digits) + 1, Tie::AwayFromZero);
  TrimZeros(r);
  if (r.n == 0) r.exp = 0;
  return PlainText(r, r.exp < 0 ? -r.exp : 0, out);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

void CopyCut(const char* text, char* out) {
  std::size_t len = std::strlen(text);
  if (len > kTextLen) len = kTextLen;
  std::memmove(out, text, len);
  out[len] = '\0';
}

// Layout of AdjustPointStr into a buffer of NUMFMT_TEXT_MAX bytes that is
// not text.
void Layout(const char* text, int width, int n, char* out) {
  if (width < 1 || width > kTextLen || n < 0 || n > width) {
    CopyCut(text, out);
    return;
  }
  const char* begin = text;
  while (IsBlank(*begin)) ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && IsBlank(end[-1])) --end;
  const char* point = begin;
  while (point < end && *point != '.') ++point;
  const long long int_len = point - begin;
  const long long frac_len = end - point;  // point included
  if (int_len > width - n || frac_len > n) {
    CopyCut(text, out);
    return;
  }
  char* o = out;
  for (long long i = int_len; i < width - n; ++i) *o++ = ' ';
  std::memcpy(o, begin, static_cast<std::size_t>(end - begin));
  o += end - begin;
  for (long long i = frac_len; i < n; ++i) *o++ = ' ';
  *o = '\0';
}

}  // namespace

extern "C" {

double f8_45(double value, double unit) { return RoundUnit(value, unit, Tie::AwayFromZero); }

double RoundJIS(double value, double unit) { return RoundUnit(value, unit, Tie::ToEven); }

double NumToValidNum(double value, int digits) {
  if (!std::isfinite(value)) return value;
  const Digits x = DigitsOf(value);
  double out;
  const Decimal r = RoundAt(x, static_cast<long long>(x.exp) - ClampDigits(digits) + 1, Tie::AwayFromZero);
  return ToDouble(r, out) ? out : value;
}

void NumToValidStr(double value, int digits, char* out) {
  if (!out) return;
  if (!std::isfinite(value) || !ValidText(value, digits, out)) out[0] = '\0';
}

void NumToStr(double value, double unit, char* out) {
  if (!out) return;
  out[0] = '\0';
  if (!std::isfinite(value)) return;
  int p;
  Digits ud{};
  bool power = CommonPowerOfTen(unit, p);
  double u = unit;
  if (!power) {
    if (!ValidUnit(unit) || !Normalised(unit, u) || u <= 0) {
      if (!ValidText(value, kSig, out)) out[0] = '\0';
      return;
    }
    ud = DigitsOf(u);
    power = PowerOfTen(ud, p);
  }
  bool ok;
  if (power) {
    ok = p >= 0 ? PlainText(RoundAt(DigitsOf(value), p, Tie::AwayFromZero), 0, out) : FixedText(value, -p, out);
  } else {
    // As many fraction digits as the unit's own text has; the rounded
    // multiple never has more, so this only writes it out.
    Decimal unit_dec = RoundAt(ud, static_cast<long long>(ud.exp) - (kSig - 1), Tie::AwayFromZero);
    TrimZeros(unit_dec);
    const long long frac = unit_dec.exp < 0 ? -static_cast<long long>(unit_dec.exp) : 0;
    ok = frac <= kTextLen && FixedText(f8_45(value, u), static_cast<int>(frac), out);
  }
  if (!ok) out[0] = '\0';
}

void AdjustPointStr(const char* text, int width, int n, char* out) {
  if (!out) return;
  // Laid out aside first: text may be out.
  char result[NUMFMT_TEXT_MAX];
  Layout(text ? text : "", width, n, result);
  std::memcpy(out, result, std::strlen(result) + 1);
}

void AdjustPointNum(double value, int width, int n, char* out) {
  if (!out) return;
  char text[NUMFMT_TEXT_MAX];
  if (!std::isfinite(value) || !FixedText(value, n > 1 ? n - 1 : 0, text)) {
    out[0] = '\0';
    return;
  }
  Layout(text, width, n, out);
}

}  // extern "C"
