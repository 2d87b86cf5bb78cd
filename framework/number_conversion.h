#pragma once
// Conversions of the numbers a table holds. Doubles read from files can be
// anything; every double that becomes an int goes through SaturatingToInt,
// because a plain cast of an out-of-range value is undefined.
#include <climits>
#include <cmath>

#include "numfmt.h"

// Truncates toward zero like a cast, saturates to the int range, 0 for NaN.
inline int SaturatingToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// A table value in the host's units: value × scale as the decimal number it
// stands for. The binary product leaves noise in the last bit (26.67 × 100 is
// 2667.0000000000005, 0.29 × 100 is 28.999999999999996, which a host that
// truncates reads as 28); taken at 15 significant digits it is exact again.
inline double ScaledExactly(double value, double scale) { return NumToValidNum(value * scale, 15); }
