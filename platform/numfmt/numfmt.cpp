// Rounding and number texts, done in decimal on the 15 significant digits a
// double shows, so that what the user typed (2.675) is what gets rounded.
#include "numfmt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSig = 15;                    // digits a double is taken at
constexpr int kTextLen = NUMFMT_TEXT_MAX - 1;

enum class Tie { AwayFromZero, ToEven };

// A finite double as "%.14e" prints it: d[0] is the digit at 10^exp.
struct Digits {
    bool neg;
    bool zero;
    char d[kSig];
    int exp;
};

Digits digits_of(double v) {
    Digits x{};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // "d.dddddddddddddde+XX"; buf[1] is the locale's point, whatever it is.
    x.d[0] = buf[0];
    std::memcpy(x.d + 1, buf + 2, kSig - 1);
    x.exp = std::atoi(buf + 2 + (kSig - 1) + 1);
    x.zero = x.d[0] == '0';
    x.neg = std::signbit(v) && !x.zero;
    return x;
}

// The decimal number (-1)^neg * n * 10^exp, n an integer without leading
// zeros; len == 0 is zero.
struct Decimal {
    bool neg;
    int len;
    char n[kSig + 2];
    int exp;
};

// x rounded at the decimal position p (keeps the digits at 10^p and above).
Decimal round_at(const Digits& x, long long p, Tie tie) {
    Decimal r{};
    if (x.zero) {
        r.exp = 0;
        return r;
    }
    const long long keep = x.exp - p + 1;   // digits of x at 10^p and above
    if (keep >= kSig) {                      // nothing below the unit
        std::memcpy(r.n, x.d, kSig);
        r.len = kSig;
        r.exp = x.exp - (kSig - 1);
        r.neg = x.neg;
        return r;
    }
    r.exp = static_cast<int>(p);
    if (keep < 0)                            // below half the unit
        return r;

    const int k = static_cast<int>(keep);
    bool up;
    if (x.d[k] != '5') {
        up = x.d[k] > '5';
    } else {
        bool beyond = false;
        for (int i = k + 1; i < kSig; ++i)
            beyond = beyond || x.d[i] != '0';
        if (beyond || tie == Tie::AwayFromZero)
            up = true;
        else                                 // exact half: to the even multiple
            up = k > 0 && (x.d[k - 1] - '0') % 2 == 1;
    }

    std::memcpy(r.n, x.d, k);
    r.len = k;
    if (up) {
        int i = k - 1;
        while (i >= 0 && r.n[i] == '9')
            r.n[i--] = '0';
        if (i >= 0) {
            ++r.n[i];
        } else {                             // 999 -> 1000, or 0 -> 1
            std::memmove(r.n + 1, r.n, k);
            r.n[0] = '1';
            ++r.len;
        }
    }
    r.neg = x.neg && r.len > 0;
    return r;
}

void trim_zeros(Decimal& r) {
    while (r.len > 0 && r.n[r.len - 1] == '0') {
        --r.len;
        ++r.exp;
    }
}

// Nearest double; false when it lies beyond the range of double. Written
// without a point so that strtod's locale does not matter.
bool to_double(const Decimal& r, double& out) {
    if (r.len == 0) {
        out = 0.0;
        return true;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.*se%d", r.neg ? "-" : "", r.len, r.n, r.exp);
    const double v = std::strtod(buf, nullptr);
    if (std::isinf(v))
        return false;
    out = v;
    return true;
}

// The value itself as its 15 digits show it.
bool normalised(double v, double& out) {
    const Digits x = digits_of(v);
    return to_double(round_at(x, static_cast<long long>(x.exp) - (kSig - 1), Tie::AwayFromZero), out);
}

// Power-of-ten unit: its exponent; otherwise false.
bool power_of_ten(const Digits& u, int& p) {
    if (u.d[0] != '1')
        return false;
    for (int i = 1; i < kSig; ++i)
        if (u.d[i] != '0')
            return false;
    p = u.exp;
    return true;
}

bool valid_unit(double unit) { return std::isfinite(unit) && unit > 0; }

double round_unit(double value, double unit, Tie tie) {
    if (!std::isfinite(value) || !valid_unit(unit))
        return value;
    double u;
    if (!normalised(unit, u) || u <= 0)
        return value;
    const Digits ud = digits_of(u);
    double out;
    int p;
    if (power_of_ten(ud, p))
        return to_double(round_at(digits_of(value), p, tie), out) ? out : value;

    const double q = value / u;
    if (!std::isfinite(q))                   // the unit is far below the 15 digits
        return normalised(value, out) ? out : value;
    double count;
    if (!to_double(round_at(digits_of(q), 0, tie), count))
        return value;
    const double product = count * u;
    if (!std::isfinite(product) || !normalised(product, out))
        return value;
    return out;
}

// Plain text of r with exactly `frac` fraction digits; r must have no
// digits below 10^-frac. False when it would not fit kTextLen.
bool plain_text(const Decimal& r, int frac, char* out) {
    const long long top = r.len > 0 ? static_cast<long long>(r.len) - 1 + r.exp : 0;
    const long long high = top > 0 ? top : 0;          // highest integer position
    const long long size = (r.neg ? 1 : 0) + high + 1 + (frac > 0 ? frac + 1 : 0);
    if (size > kTextLen)
        return false;

    // Digit of r at position 10^q.
    auto digit = [&r](long long q) {
        const long long i = r.len - 1 - (q - r.exp);
        return (i >= 0 && i < r.len) ? r.n[i] : '0';
    };
    char* o = out;
    if (r.neg)
        *o++ = '-';
    for (long long q = high; q >= 0; --q)
        *o++ = digit(q);
    if (frac > 0) {
        *o++ = '.';
        for (long long q = -1; q >= -frac; --q)
            *o++ = digit(q);
    }
    *o = '\0';
    return true;
}

// Plain text of value rounded at 10^-frac, halves away from zero.
bool fixed_text(double value, int frac, char* out) {
    if (frac > kTextLen)
        return false;
    return plain_text(round_at(digits_of(value), -static_cast<long long>(frac), Tie::AwayFromZero), frac, out);
}

int clamp_digits(int digits) { return digits < 1 ? 1 : digits > kSig ? kSig : digits; }

bool valid_text(double value, int digits, char* out) {
    const Digits x = digits_of(value);
    Decimal r = round_at(x, static_cast<long long>(x.exp) - clamp_digits(digits) + 1, Tie::AwayFromZero);
    trim_zeros(r);
    if (r.len == 0)
        r.exp = 0;
    return plain_text(r, r.exp < 0 ? -r.exp : 0, out);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void copy_cut(const char* text, char* out) {
    std::size_t len = std::strlen(text);
    if (len > kTextLen)
        len = kTextLen;
    std::memmove(out, text, len);
    out[len] = '\0';
}

// Layout of AdjustPointStr into a buffer of NUMFMT_TEXT_MAX bytes that is
// not text.
void layout(const char* text, int width, int n, char* out) {
    if (width < 1 || width > kTextLen || n < 0 || n > width) {
        copy_cut(text, out);
        return;
    }
    const char* begin = text;
    while (is_blank(*begin))
        ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && is_blank(end[-1]))
        --end;
    const char* point = begin;
    while (point < end && *point != '.')
        ++point;
    const long long int_len = point - begin;
    const long long frac_len = end - point;             // point included
    if (int_len > width - n || frac_len > n) {
        copy_cut(text, out);
        return;
    }
    char* o = out;
    for (long long i = int_len; i < width - n; ++i)
        *o++ = ' ';
    std::memcpy(o, begin, static_cast<std::size_t>(end - begin));
    o += end - begin;
    for (long long i = frac_len; i < n; ++i)
        *o++ = ' ';
    *o = '\0';
}

}  // namespace

extern "C" {

double f8_45(double value, double unit) { return round_unit(value, unit, Tie::AwayFromZero); }

double RoundJIS(double value, double unit) { return round_unit(value, unit, Tie::ToEven); }

double NumToValidNum(double value, int digits) {
    if (!std::isfinite(value))
        return value;
    const Digits x = digits_of(value);
    double out;
    const Decimal r = round_at(x, static_cast<long long>(x.exp) - clamp_digits(digits) + 1, Tie::AwayFromZero);
    return to_double(r, out) ? out : value;
}

void NumToValidStr(double value, int digits, char* out) {
    if (!out)
        return;
    if (!std::isfinite(value) || !valid_text(value, digits, out))
        out[0] = '\0';
}

void NumToStr(double value, double unit, char* out) {
    if (!out)
        return;
    out[0] = '\0';
    if (!std::isfinite(value))
        return;
    double u;
    if (!valid_unit(unit) || !normalised(unit, u) || u <= 0) {
        if (!valid_text(value, kSig, out))
            out[0] = '\0';
        return;
    }
    const Digits ud = digits_of(u);
    int p;
    bool ok;
    if (power_of_ten(ud, p)) {
        ok = p >= 0 ? plain_text(round_at(digits_of(value), p, Tie::AwayFromZero), 0, out)
                    : fixed_text(value, -p, out);
    } else {
        // As many fraction digits as the unit's own text has; the rounded
        // multiple never has more, so this only writes it out.
        Decimal unit_dec = round_at(ud, static_cast<long long>(ud.exp) - (kSig - 1), Tie::AwayFromZero);
        trim_zeros(unit_dec);
        const long long frac = unit_dec.exp < 0 ? -static_cast<long long>(unit_dec.exp) : 0;
        ok = frac <= kTextLen && fixed_text(f8_45(value, u), static_cast<int>(frac), out);
    }
    if (!ok)
        out[0] = '\0';
}

void AdjustPointStr(const char* text, int width, int n, char* out) {
    if (!out)
        return;
    // Laid out aside first: text may be out.
    char result[NUMFMT_TEXT_MAX];
    layout(text ? text : "", width, n, result);
    std::memcpy(out, result, std::strlen(result) + 1);
}

void AdjustPointNum(double value, int width, int n, char* out) {
    if (!out)
        return;
    char text[NUMFMT_TEXT_MAX];
    if (!std::isfinite(value) || !fixed_text(value, n > 1 ? n - 1 : 0, text)) {
        out[0] = '\0';
        return;
    }
    layout(text, width, n, out);
}

}  // extern "C"
